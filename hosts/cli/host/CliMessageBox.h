#pragma once
// The message boxes of a command-line host: each text goes to the error
// stream as one "corvane: ..." line and the box answers its default button,
// so a batch run never waits for anybody.
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/MessageBox.h"

class CCliMessageBox : public IMessageBoxHost {
 public:
  explicit CCliMessageBox(std::ostream& err);  // installs itself
  ~CCliMessageBox() override;
  CCliMessageBox(const CCliMessageBox&) = delete;
  CCliMessageBox& operator=(const CCliMessageBox&) = delete;

  int Show(const MessageBoxRequest& request) override;
  // The texts shown so far.
  const std::vector<std::string>& Shown() const { return m_shown; }

 private:
  std::ostream& m_err;
  IMessageBoxHost* m_previous;
  std::vector<std::string> m_shown;
};
