// The standard commands of the host application.
#include "hosts/gui/host/HostApplication.h"

#include <filesystem>
#include <memory>
#include <set>

#include <wx/app.h>
#include <wx/choicdlg.h>

#include "hosts/common/PlotExporter.h"
#include "hosts/gui/host/OpenProblem.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/PrintPreviewDialog.h"
#include "hosts/gui/host/WindowPeer.h"
#include "module/objects/well/WellObj.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/os/Printer.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/wellbase/WellBase.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {

// Opens the file as the application does; what stands in its way, or a
// failure of the opening itself, is told with the file's name.
void OpenOrExplain(CWinApp* app, const std::string& path) {
  // An empty reason means no obstacle was found, and only then is the file opened. If that yields
  // no document, the general text below stands in for the missing reason.
  std::string reason = OpenProblem(path);
  if (reason.empty() && app->OpenDocumentFile(path.c_str())) return;
  if (reason.empty()) reason = "文件已损坏, 或不能从它做出绘图";
  AfxMessageBox(OpenFailureText(path, reason).c_str(), MB_ICONEXCLAMATION);
}

// The page that printing and the automatic page length use.
void ChoosePrinterPage() {
  struct Paper {
    const char* name;
    int width, height;  // hundredths of an inch
  };
  // Sizes are upright: A4 is 8.27 by 11.69 inches. The order matters, since the chosen paper is
  // found by its index.
  static const Paper kPapers[] = {{"A4", 827, 1169}, {"A3", 1169, 1654}, {"Letter", 850, 1100}};
  wxArrayString choices;
  // Each paper adds two choices, upright then sideways, so the selection encodes both: 3 gives 3 /
  // 2 = 1, the A3 entry, and 3 % 2 = 1, landscape. Another paper can be added to the table without
  // touching this arithmetic.
  for (const Paper& paper : kPapers) {
    choices.Add(wxString::FromUTF8(paper.name) + wxString::FromUTF8(" 纵向"));
    choices.Add(wxString::FromUTF8(paper.name) + wxString::FromUTF8(" 横向"));
  }
  wxSingleChoiceDialog dialog(wxTheApp->GetTopWindow(), wxString::FromUTF8("打印页面:"),
                              wxString::FromUTF8("打印设置"), choices);
  dialog.CentreOnParent();
  if (dialog.ShowModal() != wxID_OK) return;
  const Paper& paper = kPapers[static_cast<size_t>(dialog.GetSelection() / 2)];
  PrinterPage page;
  // At 100 pixels per inch the table's hundredths of an inch serve directly as pixel counts. Width
  // and height stay upright for landscape too; only the flag tells the difference.
  page.pixelsPerInchY = 100;
  page.physicalWidth = paper.width;
  page.physicalHeight = paper.height;
  page.landscape = dialog.GetSelection() % 2 == 1;
  // Static, so the printer outlives this call until the next choice. The reset comes first because
  // assignment alone would build the new printer before destroying the old one, whose destructor
  // would then run last.
  static std::unique_ptr<CFixedPrinter> chosen;
  chosen.reset();
  chosen = std::make_unique<CFixedPrinter>(page);
  // The page length of open plots can depend on the page just chosen, so every open plot document
  // is sized again and redrawn; documents of other types are passed over.
  for (POSITION pos = AfxGetApp()->GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* docTemplate = AfxGetApp()->GetNextDocTemplate(pos);
    for (POSITION d = docTemplate->GetFirstDocPosition(); d;) {
      if (auto* plot = dynamic_cast<CCorvaneDoc*>(docTemplate->GetNextDoc(d))) {
        plot->SetSize();
        plot->UpdateAllViews(nullptr);
      }
    }
  }
}

// The processing methods are the names the template folder holds well or
// plot templates or card configurations for.
void ChooseMethod(CCorvaneDoc& doc) {
  CString templateDir;
  if (!GetOstranTemplateDir(templateDir)) return;
  // A document without a template folder uses "logplot"; OnSaveDefaultTemplate has the same
  // fallback, so both work in the same folder.
  const CString folder = doc.GetMethodInfor().m_TemplateFolder.IsEmpty() ? CString("logplot")
                                                                     : doc.GetMethodInfor().m_TemplateFolder;
  // A set lists each method once and in order: "gamma.hxt" and "gamma.cfg" both give "gamma".
  std::set<std::string> names;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing, and
  // ends in the message below.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(templateDir.str() + folder.str(), ec)) {
    const std::string ext = entry.path().extension().string();
    const std::string stem = entry.path().stem().string();
    // "default" is left out because default.hxt is the default template that OnSaveDefaultTemplate
    // writes, not a method. The extensions are compared in lower case only.
    if ((ext == ".hxt" || ext == ".cvt" || ext == ".cfg") && !stem.empty() && stem != "default") names.insert(stem);
  }
  if (names.empty()) {
    AfxMessageBox(("模板文件夹中没有处理方法:\n" + templateDir.str() + folder.str()).c_str(), MB_ICONINFORMATION);
    return;
  }
  wxArrayString choices;
  for (const std::string& name : names) choices.Add(wxString::FromUTF8(name));
  wxSingleChoiceDialog dialog(wxTheApp->GetTopWindow(), wxString::FromUTF8("处理方法:"),
                              wxString::FromUTF8("选择处理方法"), choices);
  // Index gives -1 when the document's method is not in the list; max turns that into the first
  // entry.
  dialog.SetSelection(std::max(0, choices.Index(wxString::FromUTF8(doc.GetMethodInfor().m_MethodName.str()))));
  dialog.CentreOnParent();
  if (dialog.ShowModal() != wxID_OK) return;
  // Works on a copy, so fields not set below, such as the template folder, carry over, and a
  // cancelled dialog leaves the document untouched.
  CMethodInfor method = doc.GetMethodInfor();
  const std::string name = dialog.GetStringSelection().utf8_string();
  method.m_MethodName = name.c_str();
  // The card stream the wells keep: the document's, else the one the command line reads by default.
  if (method.m_CardName.IsEmpty()) method.m_CardName = "PARA";
  method.m_nKind = 0;
  // The variable between the percent signs stays in the text unexpanded: "gamma" is stored as
  // "%QUENDARBIN%/gamma".
  method.m_ProgramPath = ("%QUENDARBIN%/" + name).c_str();
  doc.OnMethodChange(method);
  doc.UpdateAllViews(nullptr);
}

// The open dialog lists every document type the application knows.
void OpenFile(CWinApp* app) {
  FileDialogRequest request;
  request.open = true;
  request.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  for (POSITION pos = app->GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* docTemplate = app->GetNextDocTemplate(pos);
    CString filter, ext;
    // Types without a filter name or with an empty extension are not offered. The extension brings
    // its own dot, so ".abc" becomes "*.abc".
    if (docTemplate->GetDocString(filter, CDocTemplate::filterName) &&
        docTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) {
      request.filters.emplace_back(filter.str(), "*" + ext.str());
    }
  }
  // A well data file opens as its plot, so it is offered beside the plots,
  // and the first choice lists both kinds.
  CString vokName;
  if (!vokName.LoadString(IDS_VOK_FILE_FILTER)) vokName = "Well data";
  request.filters.emplace_back(vokName.str() + " (*.vok)", "*.vok");
  // Builds the combined first choice, cutting each label at " (". For example, "Plot (*.abc)" and
  // "Well data (*.vok)" give "Plot, Well data (*.abc;*.vok)" with the patterns "*.abc;*.vok". A
  // label without " (" is used whole.
  std::string names, patterns;
  for (const auto& [label, pattern] : request.filters) {
    names += (names.empty() ? "" : ", ") + label.substr(0, label.find(" ("));
    patterns += (patterns.empty() ? "" : ";") + pattern;
  }
  // With the well data filter alone, a combined entry would only repeat it. "All Files" is added
  // after this so that its "*" does not get into the combined pattern.
  if (request.filters.size() > 1) request.filters.insert(request.filters.begin(), {names + " (" + patterns + ")", patterns});
  request.filters.emplace_back("All Files (*.*)", "*");
  if (auto path = AfxFileDialogHost().Run(request)) {
    OpenOrExplain(app, *path);
  }
}

void PrintView(CView* view) {
  if (!view) return;
  FileDialogRequest request;
  request.open = false;
  request.title = "Print to PDF";
  request.defExt = "pdf";
  request.flags = OFN_OVERWRITEPROMPT;
  request.filters = {{"PDF (*.pdf)", "*.pdf"}};
  // Suggests the document's title as the file name; a view without a document leaves the name
  // unset.
  if (CDocument* doc = view->GetDocument()) request.fileName = corvane::FileTitle(doc->GetTitle().str()) + ".pdf";
  const auto path = AfxFileDialogHost().Run(request);
  if (!path) return;
  std::string error;
  ExportRequest pdf;
  pdf.path = *path;
  // A result of 0 counts as failure, and the text left in error is added to the message.
  if (CPlotExporter::Export(view, pdf, error) == 0) {
    AfxMessageBox(("Printing failed. " + error).c_str(), MB_ICONEXCLAMATION);
  }
}

void PreviewView(CView* view) {
  if (!view) return;
  // Over the main window the view lies in.
  CWnd* main = AfxGetMainWnd();
  // The peer is nullptr when there is no main window, no window host or no peer yet; the toolkit's
  // top window then becomes the dialog's parent.
  CWindowPeer* peer = main && CGuiWindowHost::Instance() ? CGuiWindowHost::Instance()->FindPeer(main) : nullptr;
  CPrintPreviewDialog preview(peer ? peer->Widget() : wxTheApp->GetTopWindow(), CPlotExporter::Preview(view));
  preview.ShowModal();
}

}  // namespace

void CHostApplication::OnFileOpen() { OpenFile(this); }

void CHostApplication::OpenFileForUser(const std::string& path) { OpenOrExplain(this, path); }

// The list may be shorter than the id range: with two recent files, ID_FILE_MRU_FILE1 + 2 gives
// index 2 and is ignored.
void CHostApplication::OnFileMru(UINT nID) {
  const auto& recent = GetRecentFiles();
  const size_t index = nID - ID_FILE_MRU_FILE1;
  if (index < recent.size()) OpenOrExplain(this, recent[index].str());
}

// Index 0 shows as "&1" and the path, the ampersand making the digit the item's access key. A slot
// without a file gets the neutral label and is disabled.
void CHostApplication::OnUpdateFileMru(CCmdUI* pCmdUI) {
  const auto& recent = GetRecentFiles();
  const size_t index = pCmdUI->m_nID - ID_FILE_MRU_FILE1;
  if (index < recent.size()) {
    pCmdUI->SetText(("&" + std::to_string(index + 1) + " " + recent[index].str()).c_str());
    pCmdUI->Enable(TRUE);
  } else {
    pCmdUI->SetText("最近的文件");
    pCmdUI->Enable(FALSE);
  }
}

void CHostApplication::OnFilePrintSetup() { ChoosePrinterPage(); }

// The menu item is enabled for any active view, but only a CCorvaneDoc has a method to choose;
// with another document nothing happens.
void CHostApplication::OnChooseMethod() {
  auto* doc = dynamic_cast<CCorvaneDoc*>(ActiveView() ? ActiveView()->GetDocument() : nullptr);
  if (doc) ChooseMethod(*doc);
}

// Acts on the last selected object, and only when that is a well in a plot view; otherwise it
// returns without a message.
void CHostApplication::OnSaveDefaultTemplate() {
  CView* view = ActiveView();
  auto* plotView = dynamic_cast<CCorvaneView*>(view);
  auto* well = plotView ? dynamic_cast<CWellObj*>(plotView->GetLastSelected()) : nullptr;
  auto* doc = plotView ? dynamic_cast<CCorvaneDoc*>(plotView->GetDocument()) : nullptr;
  CString templateDir;
  if (!well || !doc || !GetOstranTemplateDir(templateDir)) return;
  const CString folder = doc->GetMethodInfor().m_TemplateFolder.IsEmpty() ? CString("logplot")
                                                                      : doc->GetMethodInfor().m_TemplateFolder;
  const std::string path = templateDir.str() + folder.str() + "/default.hxt";
  // An existing template is removed only after the user agrees. The error code keeps a failed
  // removal from throwing, and saving goes ahead either way.
  if (FileExist(path.c_str())) {
    const std::string question = path + "\n已经存在. 要替换它吗?";
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  well->SaveTemplate(path.c_str());
}

// Tests the view and selection as OnSaveDefaultTemplate does, so the item is grey when no well is
// selected.
void CHostApplication::OnUpdateNeedsWell(CCmdUI* pCmdUI) {
  auto* plotView = dynamic_cast<CCorvaneView*>(ActiveView());
  pCmdUI->Enable(plotView && dynamic_cast<CWellObj*>(plotView->GetLastSelected()) != nullptr);
}

// Sends WM_CLOSE instead of destroying the child here, so the child's own close handling decides
// what happens.
void CHostApplication::OnFileClose() {
  auto* main = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
  if (CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr) child->SendMessage(WM_CLOSE);
}

void CHostApplication::OnFilePrint() { PrintView(ActiveView()); }
void CHostApplication::OnFilePrintPreview() { PreviewView(ActiveView()); }

// Leaving takes the same path as closing the main window, through its WM_CLOSE handling.
void CHostApplication::OnAppExit() {
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CHostApplication::OnUpdateNeedsView(CCmdUI* pCmdUI) { pCmdUI->Enable(ActiveView() != nullptr); }
