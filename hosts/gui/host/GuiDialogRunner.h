#pragma once
// Runs modal dialogs and property sheets in real windows: the framework
// builds the dialog (template, controls, OnInitDialog), the toolkit's modal
// loop runs until the model's EndDialog, then the framework takes it down.
// The same dialog classes and data exchange run as under the scripted runner.
#include <functional>
#include <vector>

#include "platform/ui/DialogRunner.h"

class wxDialog;

class CGuiDialogRunner : public IDialogRunner {
 public:
  CGuiDialogRunner();
  ~CGuiDialogRunner() override;
  CGuiDialogRunner(const CGuiDialogRunner&) = delete;
  CGuiDialogRunner& operator=(const CGuiDialogRunner&) = delete;
  static CGuiDialogRunner* Instance();

  INT_PTR RunModal(CDialog& dialog) override;
  INT_PTR RunSheet(CPropertySheet& sheet) override;

  // Ends the modal loops of the dialogs whose model has ended (innermost first).
  void CloseEndedDialogs();
  // The dialog window running now, innermost; nullptr when none.
  wxDialog* Running() const;

 private:
  struct Run {
    wxDialog* window;
    std::function<bool()> ended;
  };
  void RunWindow(wxDialog* window, std::function<bool()> ended);
  std::vector<Run> m_runs;
};
