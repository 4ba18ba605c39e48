/*
 * Shows a dialog's model as a top-level window and hands closing and keys to that model. The model
 * decides whether the dialog ends; the runner is then asked to close those that ended.
 */
#include "hosts/gui/host/DialogWindow.h"

#include "hosts/gui/host/DialogKeys.h"
#include "hosts/gui/host/DialogStyle.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Dialog.h"

CDialogWindow::CDialogWindow(wxWindow* parent, CDialog* dialog)
    : wxDialog(parent, wxID_ANY, ModelText(dialog), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX),
      CWindowPeer(dialog) {
  SetFont(DialogFont());
  UseCompactDialogStyle(this);
  SetClientSize(std::max<int>(1, dialog->GetPlacement().Width()), std::max<int>(1, dialog->GetPlacement().Height()));
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    auto* model = static_cast<CDialog*>(Model());
    if (!model) {
      event.Skip();
      return;
    }
    // Vetoed before the model hears of it, so the window stays if the Cancel handler refuses to
    // end the dialog.
    if (event.CanVeto()) event.Veto();
    if (model->m_hWnd) model->PressButton(IDCANCEL);
    if (CGuiDialogRunner* runner = CGuiDialogRunner::Instance()) runner->CloseEndedDialogs();
  });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (!Model() || !PreTranslateDialogKey(event, Model())) {
      event.Skip();
      return;
    }
    if (CGuiDialogRunner* runner = CGuiDialogRunner::Instance()) runner->CloseEndedDialogs();
  });
}

void CDialogWindow::SyncFromModel() {
  SyncTextAndState();
  // Caption and state are synced even in a modal run; only the visibility is left to the runner.
  if (m_modal || !Model()) return;
  const bool visible = (Model()->GetStyle() & WS_VISIBLE) != 0;
  if (IsShown() != visible) Show(visible);
}
