#pragma once
// The framework's message box, behind a host service. The GUI host shows a
// real box; tests install a CScriptedMessageBox that records every message
// and replays queued answers.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

// Buttons.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_TYPEMASK = 0x0000000F;
// Icons.
constexpr UINT MB_ICONSTOP = 0x00000010;
constexpr UINT MB_ICONHAND = MB_ICONSTOP;
constexpr UINT MB_ICONERROR = MB_ICONSTOP;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_ICONMASK = 0x000000F0;
// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
  std::string text;  // the text shown, after "%1" substitution
  UINT stringId = 0; // the string-table id, 0 for a literal text
  std::string argument;  // the "%1" argument, if any
  UINT flags = MB_OK;
  UINT Icon() const { return flags & MB_ICONMASK; }
  UINT Buttons() const { return flags & MB_TYPEMASK; }
};

class IMessageBoxHost {
 public:
  virtual ~IMessageBoxHost() = default;
  virtual int Show(const MessageBoxRequest& request) = 0;
};

// The service every caller goes through; with no host installed, a box
// answers its default button (OK, Yes) so that batch hosts never block.
class CMessageBoxService {
 public:
  static void SetHost(IMessageBoxHost* host);
  static IMessageBoxHost* GetHost();
  static int Show(const MessageBoxRequest& request);
};

int AfxMessageBox(const char* text, UINT flags = MB_OK);
int AfxMessageBox(UINT stringId, UINT flags = MB_OK, const char* argument = nullptr);

// Scripted host for tests: queued answers are used in order; with none left
// the default answer is given. Every request is recorded.
class CScriptedMessageBox : public IMessageBoxHost {
 public:
  CScriptedMessageBox();   // installs itself
  ~CScriptedMessageBox() override;  // restores the previous host
  CScriptedMessageBox(const CScriptedMessageBox&) = delete;
  CScriptedMessageBox& operator=(const CScriptedMessageBox&) = delete;

  void QueueAnswer(int answer) { m_answers.push_back(answer); }
  int Show(const MessageBoxRequest& request) override;
  const std::vector<MessageBoxRequest>& Shown() const { return m_shown; }
  void Clear() { m_shown.clear(); m_answers.clear(); }

 private:
  IMessageBoxHost* m_previous;
  std::deque<int> m_answers;
  std::vector<MessageBoxRequest> m_shown;
};

// The answer a box gives when nobody chooses: the first button.
int DefaultMessageBoxAnswer(UINT flags);
