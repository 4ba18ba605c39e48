// corvane-gui [FILE]: the desktop host. It starts the module with its main
// frame and opens FILE (a plot or a well data file) through the application.
#include <wx/app.h>
#include <wx/cmdline.h>

#include <memory>
#include <string>

#include "hosts/common/ProgramFolders.h"
#include "hosts/gui/host/GuiHost.h"
#include "hosts/gui/host/HostApplication.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/FrameworkIds.h"

class CDesktopApp : public wxApp {
 public:
  bool OnInit() override {
    if (!wxApp::OnInit()) return false;
    CProgramFolders::Find();
    m_host = std::make_unique<CGuiHost>();
    m_application = std::make_unique<CHostApplication>();
    if (!m_application->InitInstance()) return false;
    if (!m_file.empty()) m_application->OpenFileForUser(m_file);
    return true;
  }

  int OnExit() override {
    // The application ends the module as it goes.
    m_application.reset();
    m_host.reset();
    return wxApp::OnExit();
  }

  void OnInitCmdLine(wxCmdLineParser& parser) override {
    wxApp::OnInitCmdLine(parser);
    parser.AddParam("FILE", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
  }

  bool OnCmdLineParsed(wxCmdLineParser& parser) override {
    if (parser.GetParamCount() > 0) m_file = parser.GetParam(0).utf8_string();
    return wxApp::OnCmdLineParsed(parser);
  }

 private:
  std::unique_ptr<CGuiHost> m_host;
  std::unique_ptr<CHostApplication> m_application;
  std::string m_file;
};

wxIMPLEMENT_APP(CDesktopApp);
