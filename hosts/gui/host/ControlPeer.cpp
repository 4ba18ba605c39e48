/*
 * Keeps a control's widget in step with its model and picks the widget class for a model. A sync
 * places the widget, lets the base peer do its part, then updates the content unless a user action
 * is running. Actions are counted on the peer; when the outermost one ends, the host syncs its
 * windows and the runner closes ended dialogs.
 */
#include "hosts/gui/host/ControlPeer.h"

#include <algorithm>

#include <wx/window.h>

#include "hosts/gui/host/CheckBoxPeer.h"
#include "hosts/gui/host/CheckListBoxPeer.h"
#include "hosts/gui/host/ComboBoxPeer.h"
#include "hosts/gui/host/EditPeer.h"
#include "hosts/gui/host/FrameStaticPeer.h"
#include "hosts/gui/host/GroupBoxPeer.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/ListBoxPeer.h"
#include "hosts/gui/host/OwnerDrawPeer.h"
#include "hosts/gui/host/PushButtonPeer.h"
#include "hosts/gui/host/RadioButtonPeer.h"
#include "hosts/gui/host/SliderPeer.h"
#include "hosts/gui/host/SpinButtonPeer.h"
#include "hosts/gui/host/StaticPeer.h"
#include "hosts/gui/host/TabCtrlPeer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WinMessages.h"

wxPoint ModelPosition(const CWnd* model) { return wxPoint(model->GetPlacement().left, model->GetPlacement().top); }

// At least one pixel each way: a model of 0 by 20 gets a widget of 1 by 20.
wxSize ModelSize(const CWnd* model) {
  return wxSize(std::max<int>(1, model->GetPlacement().Width()), std::max<int>(1, model->GetPlacement().Height()));
}

void PlaceAtModel(wxWindow* widget, const CWnd* model) {
  const wxRect wanted(ModelPosition(model), ModelSize(model));
  if (widget->GetRect() != wanted) widget->SetSize(wanted);
}

void CControlPeer::SyncFromModel() {
  PlaceAtModel(Widget(), Model());
  CWindowPeer::SyncFromModel();
  // A handler may cause a sync in the middle of the user's action; the content waits for the sync
  // that follows the action.
  if (!InUserAction()) SyncContent();
}

void CControlPeer::TrackFocus(wxWindow* widget) {
  widget->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    // A model that already has the focus is not told again, so its focus handling does not run
    // twice.
    if (Model()->m_hWnd && CWnd::GetFocus() != Model()) Model()->SetFocus();
  });
}

void CControlPeer::AfterUserAction() {
  if (CGuiWindowHost* host = CGuiWindowHost::Instance()) host->SyncAll();
  if (CGuiDialogRunner* runner = CGuiDialogRunner::Instance()) runner->CloseEndedDialogs();
}

CControlPeer::UserAction::~UserAction() {
  // With two actions nested, the inner end takes the count from 2 to 1 and does nothing more; the
  // outer one reaches 0 and syncs. The count must drop first, or SyncFromModel would still hold
  // back the content.
  if (--m_peer.m_userAction == 0) m_peer.AfterUserAction();
}

namespace {

// A control class of the module's with its own WM_PAINT handler draws
// itself: a canvas shows it instead of the toolkit's widget.
bool PaintsItself(const CWnd* model) { return model->FindMessageEntry(WM_PAINT) != nullptr; }

}  // namespace

CWindowPeer* CControlPeer::Make(CWnd* model, wxWindow* parent) {
  // The order of the tests decides. A frame static is also a CStatic, so it must be caught before
  // the plain static at the end.
  if (COwnerDrawPeer::Shows(model)) return new COwnerDrawPeer(parent, model);
  if (CFrameStaticPeer::Shows(model)) return new CFrameStaticPeer(parent, model);
  if (auto* button = dynamic_cast<CButton*>(model)) {
    if (button->IsCheckBox()) return new CCheckBoxPeer(parent, button);
    if (button->IsRadio()) return new CRadioButtonPeer(parent, button);
    if (button->GetButtonStyle() == BS_GROUPBOX) return new CGroupBoxPeer(parent, button);
    return new CPushButtonPeer(parent, button);
  }
  if (auto* edit = dynamic_cast<CEdit*>(model)) return new CEditPeer(parent, edit);
  // Stands before the plain list box, whose cast would also accept a class derived from it.
  if (auto* checks = dynamic_cast<CCheckListBox*>(model)) return new CCheckListBoxPeer(parent, checks);
  if (auto* list = dynamic_cast<CListBox*>(model)) return new CListBoxPeer(parent, list);
  if (auto* combo = dynamic_cast<CComboBox*>(model)) return new CComboBoxPeer(parent, combo);
  if (auto* slider = dynamic_cast<CSliderCtrl*>(model))
    return PaintsItself(slider) ? nullptr : new CSliderPeer(parent, slider);
  if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(model)) return new CSpinButtonPeer(parent, spin);
  if (auto* tabs = dynamic_cast<CTabCtrl*>(model)) return new CTabCtrlPeer(parent, tabs);
  if (dynamic_cast<CStatic*>(model)) return new CStaticPeer(parent, model);
  return nullptr;
}
