#pragma once
// The command-line host: it starts the well-plot module on its application
// through the module's entry, opens files through the application, receives
// the module's host requests and delivers its posted data-update messages.
// Message boxes become lines on the error stream. One at a time per process.
#include <memory>
#include <ostream>
#include <string>

class CCliMessageBox;
class CCliRequestSink;
class CCorvaneApp;
class CCorvaneDoc;
class CCorvaneView;

class CCliHost {
 public:
  explicit CCliHost(std::ostream& err);
  ~CCliHost();
  CCliHost(const CCliHost&) = delete;
  CCliHost& operator=(const CCliHost&) = delete;

  // FALSE when the application did not start.
  bool Started() const { return m_started; }
  // Opens a plot or a well data file (W.vok opens W.cvf, built from the
  // templates when it does not exist); nullptr when nothing opened.
  CCorvaneDoc* Open(const std::string& path);
  static CCorvaneView* ViewOf(CCorvaneDoc* doc);
  // Delivers the posted messages (the data-update announcements) and runs idle time.
  void Pump();
  CCliMessageBox& Messages() { return *m_messages; }

 private:
  std::unique_ptr<CCliMessageBox> m_messages;
  std::unique_ptr<CCliRequestSink> m_requests;
  std::unique_ptr<CCorvaneApp> m_app;
  bool m_started = false;
};
