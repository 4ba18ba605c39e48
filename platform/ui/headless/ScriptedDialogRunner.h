#pragma once
// The scripted dialog runner: per dialog id (a sheet goes by its first page's
// id) a test queues scripts of what the user does; each run takes the next
// script of its id and records what was shown. A run whose script ends
// with the dialog still open presses the default answer (OK, unless set),
// then Cancel, so that a run always ends.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/DialogRunner.h"
#include "platform/ui/Wnd.h"

struct ControlSnapshot {
  UINT id = 0;
  std::string className;
  std::string text;
  bool enabled = true;
  bool visible = true;
  int check = -1;          // buttons
  int selection = -1;      // combo, list, tab
  std::vector<std::string> items;
  int rangeMin = 0, rangeMax = 0, pos = 0;  // spins and sliders
};

struct ShownDialog {
  UINT id = 0;            // template id (a sheet: its first page's)
  bool sheet = false;
  std::string caption;
  std::vector<ControlSnapshot> controls;  // after OnInitDialog (a sheet: its first page)
  std::vector<UINT> pagesShown;           // sheets: template ids of the pages shown, in order
  INT_PTR result = -1;
  const ControlSnapshot* Control(UINT controlId) const;
};

class DialogScript {
 public:
  DialogScript& Text(UINT id, const std::string& text);   // edit or drop-down combo, as typed
  DialogScript& Check(UINT id, int state = 1);            // check box set to a state (clicks it)
  DialogScript& Click(UINT id);                           // a button, check box or radio
  DialogScript& Choose(UINT id, int index);               // combo, list or tab item
  DialogScript& ChooseText(UINT id, const std::string& text);
  DialogScript& CheckItem(UINT id, int index);            // a check-list item's box
  DialogScript& Slide(UINT id, int pos);                  // slider moved to pos
  DialogScript& Spin(UINT id, int steps);                 // spin arrows, + up / - down
  DialogScript& Key(UINT vk);                             // to the control with the focus
  DialogScript& Focus(UINT id);
  DialogScript& Page(int index);                          // sheets: select a page
  DialogScript& Ok();
  DialogScript& Cancel();
  DialogScript& Apply();                                  // sheets
  // Anything else, with the dialog's (or the sheet's active page's) window.
  DialogScript& Do(std::function<void(CWnd& dialog)> action);

  using Step = std::function<void(CWnd& dialog, CWnd& sheetOrDialog)>;
  std::vector<Step> steps;
};

class CScriptedDialogRunner : public IDialogRunner {
 public:
  INT_PTR RunModal(CDialog& dialog) override;
  INT_PTR RunSheet(CPropertySheet& sheet) override;

  void Script(UINT dialogId, DialogScript script) { m_scripts[dialogId].push_back(std::move(script)); }
  // What an unscripted or finished run presses first: IDOK or IDCANCEL.
  void SetDefaultAnswer(int answer) { m_defaultAnswer = answer; }
  const std::vector<ShownDialog>& Shown() const { return m_shown; }
  const ShownDialog* LastShown(UINT dialogId) const;
  void Clear();

 private:
  DialogScript NextScript(UINT id);
  std::map<UINT, std::deque<DialogScript>> m_scripts;
  std::vector<ShownDialog> m_shown;
  int m_defaultAnswer = 1;
};

CScriptedDialogRunner& AfxScriptedDialogRunner();
std::vector<ControlSnapshot> AfxSnapshotControls(CWnd& dialog);
