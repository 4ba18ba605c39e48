/*
 * Holds the application-wide state: the one current application object, its document templates,
 * the recent-file list and the profile. Opening a file asks the templates for the best match,
 * while recent files travel through the profile functions into the settings store. RunCommand
 * sends a command down the normal message route and then lets posted messages and idle updates
 * catch up.
 */
#include "platform/ui/WinApp.h"

#include <algorithm>

#include "platform/core/PathUtil.h"
#include "platform/core/VectorPosition.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageQueue.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

namespace {

CWinApp* g_app = nullptr;
const char* const kRecentSection = "Recent File List";
}  // namespace

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

CWinApp::CWinApp(const char* lpszAppName) {
  m_pszAppName = lpszAppName ? lpszAppName : "Corvane";
  m_pszExeName = m_pszAppName;
  m_pszProfileName = m_pszAppName;
  // The object constructed last is the one AfxGetApp returns.
  g_app = this;
}

CWinApp::~CWinApp() {
  for (CDocTemplate* t : m_templates) {
    // Documents are closed before their template is deleted, and g_app still points here while
    // they close.
    t->CloseAllDocuments(TRUE);
    delete t;
  }
  // A newer application object may have taken the place; it is left alone.
  if (g_app == this) g_app = nullptr;
}

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::OnIdle(LONG) {
  // The cast gives null for a missing main window or one that is no frame, and the update is
  // skipped.
  if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) frame->OnIdleUpdateCmdUI();
  return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  // Duplicates are dropped because the destructor deletes each entry; a template listed twice
  // would be deleted twice.
  if (pTemplate && std::find(m_templates.begin(), m_templates.end(), pTemplate) == m_templates.end()) {
    m_templates.push_back(pTemplate);
  }
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return corvane::FirstPosition(m_templates); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const { return corvane::NextAt(m_templates, pos); }

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
  CDocTemplate* best = nullptr;
  CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
  for (CDocTemplate* t : m_templates) {
    CDocument* open = nullptr;
    const auto match = t->MatchDocType(lpszFileName, open);
    if (match == CDocTemplate::yesAlreadyOpen) return open;
    // The strict comparison keeps the template added first on a tie, and one that answers
    // noAttempt is not chosen at all.
    if (match > bestMatch) {
      bestMatch = match;
      best = t;
    }
  }
  return best ? best->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::LoadRecentFiles() {
  // Read on first need rather than in the constructor, so SetRegistryKey can still choose the
  // place beforehand.
  if (m_recentLoaded) return;
  m_recentLoaded = true;
  for (UINT i = 1; i <= m_nMaxRecentFiles; ++i) {
    const CString path = GetProfileString(kRecentSection, corvane::Format("File%u", i).c_str(), "");
    // Blank slots are skipped, so gaps in the stored numbering close up.
    if (!path.IsEmpty()) m_recentFiles.push_back(path);
  }
}

void CWinApp::SaveRecentFiles() {
  for (UINT i = 1; i <= m_nMaxRecentFiles; ++i) {
    // Slots past the end are written blank so that old entries do not come back. With two files
    // and a maximum of four, File3 and File4 are cleared.
    const CString value = i <= m_recentFiles.size() ? m_recentFiles[i - 1] : CString();
    WriteProfileString(kRecentSection, corvane::Format("File%u", i).c_str(), value);
  }
}

void CWinApp::AddToRecentFileList(const char* lpszPathName) {
  if (!lpszPathName || !*lpszPathName) return;
  // Must come before the change, or the save below would overwrite stored entries that were not
  // yet read.
  LoadRecentFiles();
  // Removing the old entry first moves a reopened file to the front. With A, B, C, D and a maximum
  // of four, adding c gives c, A, B, D.
  std::erase_if(m_recentFiles, [&](const CString& p) { return corvane::PathEqualsNoCase(p.str(), lpszPathName); });
  m_recentFiles.insert(m_recentFiles.begin(), lpszPathName);
  if (m_recentFiles.size() > m_nMaxRecentFiles) m_recentFiles.resize(m_nMaxRecentFiles);
  SaveRecentFiles();
}

BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* t : m_templates) {
    // The first refusal stops the round; templates asked earlier have already done their saving.
    if (!t->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  for (CDocTemplate* t : m_templates) t->CloseAllDocuments(bEndSession);
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) { m_pszRegistryKey = lpszRegistryKey ? lpszRegistryKey : ""; }

CString CWinApp::GetProfileKey(const char* lpszSection) const {
  const CString vendor = m_pszRegistryKey.IsEmpty() ? CString("Corvane") : m_pszRegistryKey;
  // With registry key Vendor, profile name App and section View this gives
  // HKEY_CURRENT_USER\Software\Vendor\App\View.
  return "HKEY_CURRENT_USER\\Software\\" + vendor + "\\" + m_pszProfileName + "\\" + (lpszSection ? lpszSection : "");
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
  auto& store = CSettingsStore::Instance();
  // A null entry deletes the whole section and a null value deletes just that entry.
  if (!lpszEntry) return store.DeleteKey(GetProfileKey(lpszSection).str());
  if (!lpszValue) return store.DeleteValue(GetProfileKey(lpszSection).str(), lpszEntry);
  return store.WriteString(GetProfileKey(lpszSection).str(), lpszEntry, lpszValue);
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
  const auto value = CSettingsStore::Instance().ReadString(GetProfileKey(lpszSection).str(), lpszEntry ? lpszEntry : "");
  return value ? CString(*value) : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
  return CSettingsStore::Instance().WriteInt(GetProfileKey(lpszSection).str(), lpszEntry ? lpszEntry : "", nValue);
}

UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
  const auto value = CSettingsStore::Instance().ReadInt(GetProfileKey(lpszSection).str(), lpszEntry ? lpszEntry : "");
  // A stored negative number comes back wrapped: -1 reads as the largest UINT.
  return static_cast<UINT>(value.value_or(nDefault));
}

BOOL CWinApp::RunCommand(UINT nID) {
  // Without a main window the command goes straight to the application's own handlers.
  const BOOL handled = m_pMainWnd ? static_cast<BOOL>(m_pMainWnd->SendMessage(WM_COMMAND, nID)) : OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
  RunIdle();
  return handled;
}

void CWinApp::RunIdle() {
  AfxPumpPostedMessages();
  // The base OnIdle returns FALSE, which ends the loop after one call. An override that returns
  // TRUE is called again with a higher count, after another round of posted messages.
  for (LONG count = 0; OnIdle(count); ++count) AfxPumpPostedMessages();
}

void CWinApp::OnFileNew() {
  // The template added first serves File New; the null path stands for a new document.
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}
