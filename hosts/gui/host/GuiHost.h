#pragma once
// Installs the framework's host services on wxWidgets for the life of the
// object: windows, cursors, message boxes, file dialogs, modal dialogs and
// property sheets, popup menus, the clipboard and host requests; runs posted messages and
// idle updates from the toolkit's idle time. Needs a running wxApp.
#include <memory>
#include "platform/core/Size.h"

class CGuiClipboard;
class CGuiCursorHost;
class CGuiDialogRunner;
class CGuiFileDialog;
class CGuiMessageBox;
class CGuiPopupMenu;
class CGuiRequestSink;
class CGuiWindowHost;
class IMessageBoxHost;
class wxIdleEvent;

class CGuiHost {
 public:
  CGuiHost();
  ~CGuiHost();
  CGuiHost(const CGuiHost&) = delete;
  CGuiHost& operator=(const CGuiHost&) = delete;

  static CGuiHost* Instance();
  CGuiWindowHost& Windows() { return *m_windows; }

  // Posted messages, then the application's idle updates, then the peers
  // follow their windows; what the toolkit's idle time runs.
  void RunIdle();

 private:
  void InstallPeerFactories();
  void OnIdle(wxIdleEvent& event);

  std::unique_ptr<CGuiWindowHost> m_windows;
  std::unique_ptr<CGuiCursorHost> m_cursors;
  std::unique_ptr<CGuiMessageBox> m_messageBox;
  std::unique_ptr<CGuiFileDialog> m_fileDialog;
  std::unique_ptr<CGuiDialogRunner> m_dialogs;
  std::unique_ptr<CGuiPopupMenu> m_popups;
  std::unique_ptr<CGuiClipboard> m_clipboard;
  std::unique_ptr<CGuiRequestSink> m_requests;
  CSize m_previousBaseUnits;
  IMessageBoxHost* m_previousMessageBox = nullptr;
};
