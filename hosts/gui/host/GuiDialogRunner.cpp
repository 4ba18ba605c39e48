/*
 * Joins the framework's modal state to the toolkit's modal loop. RunModal and RunSheet open the
 * model, get its peer window and hand it to RunWindow with a test for whether the model has ended;
 * RunWindow then blocks in ShowModal. CloseEndedDialogs, called from idle time, applies those
 * tests to the stack of runs and leaves the loops that are done.
 */
#include "hosts/gui/host/GuiDialogRunner.h"

#include <wx/dialog.h>

#include "hosts/gui/host/DialogWindow.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/SheetWindow.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"

namespace {
CGuiDialogRunner* g_runner = nullptr;
}

CGuiDialogRunner::CGuiDialogRunner() { g_runner = this; }
CGuiDialogRunner::~CGuiDialogRunner() {
  if (g_runner == this) g_runner = nullptr;
}
CGuiDialogRunner* CGuiDialogRunner::Instance() { return g_runner; }

wxDialog* CGuiDialogRunner::Running() const { return m_runs.empty() ? nullptr : m_runs.back().window; }

void CGuiDialogRunner::RunWindow(wxDialog* window, std::function<bool()> ended) {
  if (ended()) return;  // OnInitDialog ended it already
  // What OnInitDialog put in the controls shows from the first frame.
  CGuiWindowHost::Instance()->SyncAll();
  window->CentreOnParent();
  // Pushed before ShowModal so that idle time inside the modal loop finds this run, and popped
  // once the loop returns.
  m_runs.push_back(Run{window, std::move(ended)});
  window->ShowModal();
  m_runs.pop_back();
}

void CGuiDialogRunner::CloseEndedDialogs() {
  for (auto it = m_runs.rbegin(); it != m_runs.rend(); ++it) {
    // EndModal is valid just for a window in its modal loop, and the run is on the stack shortly
    // before and after that.
    if (it->ended() && it->window->IsModal()) it->window->EndModal(wxID_OK);
  }
}

INT_PTR CGuiDialogRunner::RunModal(CDialog& dialog) {
  if (!dialog.BeginModalWindow()) return -1;
  auto* window = dynamic_cast<CDialogWindow*>(CGuiWindowHost::Instance()->EnsurePeer(&dialog));
  if (window) {
    window->SetModalRun(true);
    RunWindow(window, [&dialog] { return !dialog.IsModalOpen(); });
  } else if (dialog.IsModalOpen()) {
    dialog.EndDialog(IDCANCEL);  // nothing to show it in
  }
  // The result is read before EndModalWindow takes the dialog down.
  const INT_PTR result = dialog.GetModalResult();
  dialog.EndModalWindow();
  return result;
}

INT_PTR CGuiDialogRunner::RunSheet(CPropertySheet& sheet) {
  if (!sheet.BeginModalWindow()) return -1;
  auto* window = dynamic_cast<CSheetWindow*>(CGuiWindowHost::Instance()->EnsurePeer(&sheet));
  if (window) {
    window->SyncFromModel();
    RunWindow(window, [&sheet] { return !sheet.IsModalOpen(); });
  } else if (sheet.IsModalOpen()) {
    sheet.EndDialog(IDCANCEL);
  }
  const INT_PTR result = sheet.GetModalResult();
  sheet.EndModalWindow();
  return result;
}
