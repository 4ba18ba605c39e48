/*
 * Stands in for the user of modal dialogs and property sheets. The DialogScript methods only queue
 * closures; nothing happens until RunModal or RunSheet opens the window, snapshots its controls,
 * takes the next script queued for its id and hands it to Play. Play runs the steps with an idle
 * kick after each, then presses buttons until the window closes. What was shown and its result end
 * up in m_shown, which LastShown searches.
 */
#include "platform/ui/headless/ScriptedDialogRunner.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"

namespace {

IDialogRunner* g_runner = nullptr;

CWnd* Item(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id)); }

// A sheet owns its buttons, so for a sheet only sheetButton counts and the page passed as dialog
// is ignored; otherwise dialogButton is pressed on the dialog itself.
void Press(CWnd& dialog, CWnd& outer, int dialogButton, int sheetButton) {
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&outer)) sheet->PressButton(sheetButton);
  else if (auto* dlg = dynamic_cast<CDialog*>(&dialog)) dlg->PressButton(static_cast<UINT>(dialogButton));
}

// A window that is neither a sheet nor a dialog counts as closed, so Play runs no steps on it.
bool StillOpen(CWnd& outer) {
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&outer)) return sheet->IsModalOpen();
  auto* dialog = dynamic_cast<CDialog*>(&outer);
  return dialog && dialog->IsModalOpen();
}

// The window a step acts on: the sheet's active page or the dialog.
CWnd* ActiveWindow(CWnd& outer) {
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&outer)) return sheet->GetActivePage();
  return &outer;
}

// Idle time between steps: dialog toolbars update through these.
void KickIdle(CWnd& window) {
  // A step may have left the window without a handle, and then there is nothing to send to.
  if (!window.m_hWnd) return;
  window.SendMessage(WM_KICKIDLE);
  window.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

}  // namespace

// With no runner set, the scripted one answers, so AfxSetDialogRunner(nullptr) returns to it. The
// pointer is only borrowed: a runner must stay alive while it is set.
IDialogRunner& AfxDialogRunner() { return g_runner ? *g_runner : AfxScriptedDialogRunner(); }
void AfxSetDialogRunner(IDialogRunner* runner) { g_runner = runner; }

CScriptedDialogRunner& AfxScriptedDialogRunner() {
  static CScriptedDialogRunner runner;
  return runner;
}

const ControlSnapshot* ShownDialog::Control(UINT controlId) const {
  for (const auto& c : controls) {
    if (c.id == controlId) return &c;
  }
  return nullptr;
}

std::vector<ControlSnapshot> AfxSnapshotControls(CWnd& dialog) {
  std::vector<ControlSnapshot> snapshots;
  for (CWnd* child : dialog.Children()) {
    ControlSnapshot s;
    s.id = static_cast<UINT>(child->GetDlgCtrlID());
    s.className = child->GetClassName().str();
    CString text;
    child->GetWindowText(text);
    s.text = text.str();
    s.enabled = child->IsWindowEnabled() != FALSE;
    s.visible = (child->GetStyle() & WS_VISIBLE) != 0;
    // Fields that don't apply to a control keep their defaults, so a check of -1 means that the
    // child is no button.
    if (auto* button = dynamic_cast<CButton*>(child)) s.check = button->GetCheck();
    if (auto* combo = dynamic_cast<CComboBox*>(child)) {
      s.selection = combo->GetCurSel();
      for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        s.items.push_back(item.str());
      }
    }
    if (auto* list = dynamic_cast<CListBox*>(child)) {
      s.selection = list->GetCurSel();
      for (int i = 0; i < list->GetCount(); ++i) s.items.push_back(list->GetItemText(i).str());
    }
    if (auto* tab = dynamic_cast<CTabCtrl*>(child)) s.selection = tab->GetCurSel();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(child)) {
      spin->GetRange(s.rangeMin, s.rangeMax);
      s.pos = spin->GetPos();
    }
    if (auto* slider = dynamic_cast<CSliderCtrl*>(child)) {
      slider->GetRange(s.rangeMin, s.rangeMax);
      s.pos = slider->GetPos();
    }
    snapshots.push_back(std::move(s));
  }
  return snapshots;
}

DialogScript& DialogScript::Text(UINT id, const std::string& text) {
  // Steps run later, inside a modal run, so id and text are captured by value. An edit has all its
  // text selected first, so that typing replaces the old text instead of adding to it. A missing
  // control makes the step do nothing.
  steps.push_back([id, text](CWnd& d, CWnd&) {
    CWnd* control = Item(d, id);
    if (auto* edit = dynamic_cast<CEdit*>(control)) {
      edit->SetFocus();
      edit->SetSel(0, -1);
      edit->TypeText(text.c_str());
    } else if (auto* combo = dynamic_cast<CComboBox*>(control)) {
      combo->TypeText(text.c_str());
    } else if (control) {
      control->SetWindowText(text.c_str());
    }
  });
  return *this;
}

DialogScript& DialogScript::Check(UINT id, int state) {
  steps.push_back([id, state](CWnd& d, CWnd&) {
    auto* button = dynamic_cast<CButton*>(Item(d, id));
    // A click moves a box to its next state, so reaching the wanted one can take several: a
    // three-state box going 1, 2, 0 needs two clicks. The limit of three ends the loop for a
    // button that never reaches the state.
    for (int tries = 0; button && button->GetCheck() != state && tries < 3; ++tries) button->Click();
  });
  return *this;
}

DialogScript& DialogScript::Click(UINT id) {
  steps.push_back([id](CWnd& d, CWnd&) {
    if (auto* dialog = dynamic_cast<CDialog*>(&d)) dialog->PressButton(id);
  });
  return *this;
}

DialogScript& DialogScript::Choose(UINT id, int index) {
  steps.push_back([id, index](CWnd& d, CWnd&) {
    CWnd* control = Item(d, id);
    if (auto* combo = dynamic_cast<CComboBox*>(control)) combo->ChooseItem(index);
    else if (auto* list = dynamic_cast<CListBox*>(control)) list->ClickItem(index);
    else if (auto* tab = dynamic_cast<CTabCtrl*>(control)) tab->ChooseItem(index);
  });
  return *this;
}

DialogScript& DialogScript::ChooseText(UINT id, const std::string& text) {
  steps.push_back([id, text](CWnd& d, CWnd&) {
    CWnd* control = Item(d, id);
    // Starting at -1 makes the search begin with the first item; the whole string has to match,
    // not just a prefix.
    if (auto* combo = dynamic_cast<CComboBox*>(control)) combo->ChooseItem(combo->FindStringExact(-1, text.c_str()));
    else if (auto* list = dynamic_cast<CListBox*>(control)) list->ClickItem(list->FindStringExact(-1, text.c_str()));
  });
  return *this;
}

DialogScript& DialogScript::CheckItem(UINT id, int index) {
  steps.push_back([id, index](CWnd& d, CWnd&) {
    if (auto* list = dynamic_cast<CCheckListBox*>(Item(d, id))) list->ClickCheck(index);
  });
  return *this;
}

DialogScript& DialogScript::Slide(UINT id, int pos) {
  steps.push_back([id, pos](CWnd& d, CWnd&) {
    if (auto* slider = dynamic_cast<CSliderCtrl*>(Item(d, id))) slider->Move(TB_THUMBPOSITION, pos);
  });
  return *this;
}

DialogScript& DialogScript::Spin(UINT id, int steps_) {
  steps.push_back([id, steps_](CWnd& d, CWnd&) {
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(Item(d, id));
    // The sign gives the direction and the size the number of single steps: -3 makes three calls
    // of Step(-1).
    for (int i = 0; spin && i < (steps_ < 0 ? -steps_ : steps_); ++i) spin->Step(steps_ < 0 ? -1 : 1);
  });
  return *this;
}

DialogScript& DialogScript::Key(UINT vk) {
  steps.push_back([vk](CWnd& d, CWnd&) {
    if (auto* dialog = dynamic_cast<CDialog*>(&d)) dialog->PressKey(vk);
  });
  return *this;
}

DialogScript& DialogScript::Focus(UINT id) {
  steps.push_back([id](CWnd& d, CWnd&) {
    if (CWnd* control = Item(d, id)) control->SetFocus();
  });
  return *this;
}

DialogScript& DialogScript::Page(int index) {
  steps.push_back([index](CWnd&, CWnd& outer) {
    // Later steps act on the newly selected page, because Play looks up the active page again
    // before each step.
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&outer)) sheet->SetActivePage(index);
  });
  return *this;
}

DialogScript& DialogScript::Ok() {
  steps.push_back([](CWnd& d, CWnd& outer) { Press(d, outer, IDOK, PSBTN_OK); });
  return *this;
}

DialogScript& DialogScript::Cancel() {
  steps.push_back([](CWnd& d, CWnd& outer) { Press(d, outer, IDCANCEL, PSBTN_CANCEL); });
  return *this;
}

DialogScript& DialogScript::Apply() {
  steps.push_back([](CWnd& d, CWnd& outer) { Press(d, outer, ID_APPLY_NOW, PSBTN_APPLYNOW); });
  return *this;
}

DialogScript& DialogScript::Do(std::function<void(CWnd& dialog)> action) {
  steps.push_back([action = std::move(action)](CWnd& d, CWnd&) { action(d); });
  return *this;
}

// Removes and returns the oldest script of the id. A used-up queue stays in the map, hence the
// test for empty as well as for missing; both give a script without steps, which leaves the run to
// the default answer. Returning by value keeps the script intact if one of its steps opens another
// dialog that takes scripts too.
DialogScript CScriptedDialogRunner::NextScript(UINT id) {
  auto it = m_scripts.find(id);
  if (it == m_scripts.end() || it->second.empty()) return {};
  DialogScript script = std::move(it->second.front());
  it->second.pop_front();
  return script;
}

namespace {

// Plays the steps on a running dialog or sheet, then makes sure it ends.
void Play(const DialogScript& script, CWnd& outer, int defaultAnswer) {
  KickIdle(outer);  // the modal loop goes idle before the user's first action
  for (const auto& step : script.steps) {
    // Once a step closes the window, the remaining steps are dropped.
    if (!StillOpen(outer)) break;
    CWnd* active = ActiveWindow(outer);
    if (!active) break;
    step(*active, outer);
    KickIdle(outer);
  }
  const bool sheet = dynamic_cast<CPropertySheet*>(&outer) != nullptr;
  // With the default IDOK, a dialog that refuses OK, for example because its data is not valid, is
  // still open on the second round and gets Cancel. If both are refused, EndDialog below closes it
  // without asking.
  for (int answer : {defaultAnswer, IDCANCEL}) {
    if (!StillOpen(outer)) return;
    CWnd* active = ActiveWindow(outer);
    if (active) Press(*active, outer, answer, answer == IDOK ? PSBTN_OK : PSBTN_CANCEL);
  }
  if (StillOpen(outer)) {
    if (sheet) static_cast<CPropertySheet&>(outer).EndDialog(IDCANCEL);
    else static_cast<CDialog&>(outer).EndDialog(IDCANCEL);
  }
}

}  // namespace

INT_PTR CScriptedDialogRunner::RunModal(CDialog& dialog) {
  // A window that can't be opened returns -1 before a script is taken or a record is added.
  if (!dialog.BeginModalWindow()) return -1;
  ShownDialog shown;
  shown.id = dialog.GetTemplateId();
  CString caption;
  dialog.GetWindowText(caption);
  shown.caption = caption.str();
  // Taken before Play, so the record holds the controls as first shown, not as the script left
  // them.
  shown.controls = AfxSnapshotControls(dialog);
  Play(NextScript(shown.id), dialog, m_defaultAnswer);
  shown.result = dialog.GetModalResult();
  dialog.EndModalWindow();
  // The record is added only when the run is over, so dialogs opened by the steps come before the
  // dialog that opened them. Until then it is a local, which nested runs can't move when m_shown
  // grows.
  m_shown.push_back(std::move(shown));
  return m_shown.back().result;
}

INT_PTR CScriptedDialogRunner::RunSheet(CPropertySheet& sheet) {
  if (!sheet.BeginModalWindow()) return -1;
  ShownDialog shown;
  shown.sheet = true;
  shown.id = sheet.GetPage(0)->GetTemplateId();
  shown.caption = sheet.GetTitle().str();
  if (CPropertyPage* page = sheet.GetActivePage()) shown.controls = AfxSnapshotControls(*page);
  Play(NextScript(shown.id), sheet, m_defaultAnswer);
  for (int i = 0; i < sheet.GetPageCount(); ++i) {
    // Lists the created pages by their place in the sheet, not by the order in which they were
    // visited. The loop runs after Play, so that pages first opened by a step are included.
    if (sheet.GetPage(i)->IsCreated()) shown.pagesShown.push_back(sheet.GetPage(i)->GetTemplateId());
  }
  shown.result = sheet.GetModalResult();
  sheet.EndModalWindow();
  m_shown.push_back(std::move(shown));
  return m_shown.back().result;
}

const ShownDialog* CScriptedDialogRunner::LastShown(UINT dialogId) const {
  // Searches backwards, so the latest run of the id wins. The pointer refers into m_shown and is
  // good only until the next run is recorded or Clear is called.
  for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it) {
    if (it->id == dialogId) return &*it;
  }
  return nullptr;
}

// Also puts the default answer back to IDOK, but leaves a runner set through AfxSetDialogRunner in
// place.
void CScriptedDialogRunner::Clear() {
  m_scripts.clear();
  m_shown.clear();
  m_defaultAnswer = IDOK;
}
