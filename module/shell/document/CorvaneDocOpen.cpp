// Opening a plot, or building one from the templates of the document's
// method, and the wells that come with it.
#include "module/objects/well/WellObj.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/document/LayoutNotifyOff.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/BXFileDialog.h"
#include "suite/wellbase/WellBase.h"

namespace {
constexpr DWORD kOpenFlags = 0x1006;
const char kWellTemplateExt[] = ".hxt";
const char kDefaultWellTemplate[] = "default.hxt";
}  // namespace

// ---- paths ----------------------------------------------------------------------------

CString CCorvaneDoc::DataPathOf(const char* plotPath) {
  // A null path is treated as an empty one, because a std::string must not be built from a null
  // pointer.
  return CString(corvane::DataPathFromPlotPath(plotPath ? plotPath : ""));
}

namespace {
// The template folder of the document's method, empty when the template directory cannot be had.
std::string TemplateFolderOf(CMethodInfor& method) {
  CString dir;
  // Callers must test for the empty result before joining a name to it.
  if (!GetOstranTemplateDir(dir)) return {};
  return corvane::JoinPath(dir.str(), method.m_TemplateFolder.str());
}

// Gives an empty path, not the bare file name, when there is no folder; a bare name would be
// looked up in the current directory.
CString InTemplateFolder(CMethodInfor& method, const std::string& name) {
  const std::string folder = TemplateFolderOf(method);
  return folder.empty() ? CString() : CString(corvane::JoinPath(folder, name));
}
}  // namespace

CString CCorvaneDoc::GetPlotTemplatePath() {
  // A method named "abc" with the extension "cvt" gives "abc.cvt" in the method's folder. The
  // extension must be set by then, which is why the callers fill in a default first.
  return InTemplateFolder(m_MethodInfor, m_MethodInfor.m_MethodName.str() + "." + m_MethodInfor.m_TemplateExt.str());
}

CString CCorvaneDoc::GetMethodWellTemplatePath() {
  return InTemplateFolder(m_MethodInfor, m_MethodInfor.m_MethodName.str() + kWellTemplateExt);
}

CString CCorvaneDoc::GetDefaultWellTemplatePath() { return InTemplateFolder(m_MethodInfor, kDefaultWellTemplate); }

// ---- opening ----------------------------------------------------------------------------

BOOL CCorvaneDoc::OnOpenDocument(const char* lpszPathName) {
  if (!lpszPathName) return FALSE;
  CString dataPath = lpszPathName;
  // In document mode 1 the data file is derived from the plot's path. A restore file keeps its own
  // path here, and OpenExistingPlot derives the data path for it later.
  if (m_bDocMode == 1 && !IsRestoreFile(lpszPathName)) dataPath = DataPathOf(lpszPathName);
  // Whether the file exists decides between loading and building: a path with no file behind it is
  // a request for a new plot.
  if (FileExist(lpszPathName)) return OpenExistingPlot(lpszPathName, dataPath);
  return BuildNewPlot(lpszPathName, dataPath);
}

BOOL CCorvaneDoc::OpenExistingPlot(const char* path, CString dataPath) {
  // The wells resolve their stored data-file paths against the document's.
  SetPathName(path, FALSE);
  if (!CSembrinDoc::OnOpenDocument(path)) return FALSE;
  // Only a plot that came without well names is bound to the data file; names loaded with the plot
  // are left alone.
  if (m_WellNames.empty()) {
    const bool restore = IsRestoreFile(path);
    if (restore) {
      m_strRestorePath = path;
      dataPath = DataPathOf(path);
    }
    CSembrinDoc::AddWellName(dataPath, nullptr);
    // The wells of a restore file are pointed at the derived data file as well, not just the
    // document's name list.
    if (restore)
      for (CWellObj* well : Wells()) well->SetWellName(dataPath);
  }
  SetSize();
  // Binding the wells and sizing the page are part of opening, so the plot must not look edited
  // afterwards.
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CCorvaneDoc::BuildNewPlot(const char* path, const CString& dataPath) {
  if (!CSembrinDoc::OnNewDocument()) return FALSE;
  SetPathName(path, FALSE);
  // Restore files, and plots in document mode 0, stay out of the recent file list.
  if (!IsRestoreFile(path) && m_bDocMode != 0)
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(path);
  // Must precede GetPlotTemplatePath, which builds the file name from this extension.
  if (m_MethodInfor.m_TemplateExt.IsEmpty()) m_MethodInfor.m_TemplateExt = "cvt";
  CString templateDir;
  if (!GetOstranTemplateDir(templateDir)) return FALSE;

  // Three sources are tried in turn: the method's plot template, a well made from the data file
  // when the method has a well template, and the default template. A plot template that exists but
  // fails to load also falls through to the next.
  const CString plotTemplate = GetPlotTemplatePath();
  if (FileExist(plotTemplate) && LoadTemplateFile(plotTemplate, 1)) {
    CSembrinDoc::AddWellName(dataPath, nullptr);
    SetWellZoneInfor();
  } else if (FileExist(GetMethodWellTemplatePath()) && ImportVokFile(dataPath)) {
    CSembrinDoc::AddWellName(dataPath, nullptr);
  } else {
    // The last resort: if this fails too, there is nothing to show and the opening fails.
    if (!LoadDefaultTemplate()) return FALSE;
    CSembrinDoc::AddWellName(dataPath, nullptr);
    SetWellZoneInfor();
  }
  SetModifiedFlag(FALSE);
  // Check point 0: the built plot is where the undo history starts.
  ResetHistory();
  return TRUE;
}

BOOL CCorvaneDoc::OnSaveDocument(const char* lpszPathName) { return CSembrinDoc::OnSaveDocument(lpszPathName); }

int CCorvaneDoc::SetWellZoneInfor() {
  CSembrinDoc::SetWellZoneInfor();
  if (m_WellNames.empty()) return 1;
  // The first name in the list is given to every well in the plot. With no names the wells keep
  // what they have.
  const CString path = m_WellNames.front()->m_WellName;
  for (CWellObj* well : Wells()) well->SetWellName(path);
  return 1;
}

// ---- wells ------------------------------------------------------------------------------

BOOL CCorvaneDoc::ImportVokFile(const char* file) {
  POSITION pos = GetFirstViewPosition();
  auto* view = pos ? dynamic_cast<CCorvaneView*>(GetNextView(pos)) : nullptr;
  // The view creates the well, so without one the import fails, and BuildNewPlot then goes on to
  // the default template.
  if (!view) return FALSE;
  return view->AddWellObject(file ? file : "") != nullptr;
}

void CCorvaneDoc::OnFileImportWell() {
  CString vokLabel, allLabel;
  vokLabel.LoadString(IDS_VOK_FILE_FILTER);
  allLabel.LoadString(AFX_IDS_ALLFILTER);
  const CString filter = BXFileDialog::MakeFilter({{vokLabel, "*.vok"}, {allLabel, "*.*"}});
  BXFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, filter);
  CString workspace;
  // Without a workspace folder the dialog opens wherever it does by default.
  if (GetWorkspaceDir(workspace)) dialog.SetInitialDir(workspace);
  dialog.m_ofn.nFilterIndex = 1;
  if (dialog.DoModal() != IDOK) return;
  ImportVokFile(dialog.GetPathName());
}

BOOL CCorvaneDoc::OpenWellTemplate(const char* path) {
  // Anything but a ".hxt" file is opened as a plot. The null test comes first so that a null path
  // never reaches SplitPath; OnOpenDocument then refuses it.
  if (!path || !corvane::EqualsNoCase(corvane::SplitPath(path).extension, kWellTemplateExt))
    return OnOpenDocument(path);
  CRect rect = m_PageRect;
  // The new well takes the page's rectangle, with its top lowered by the offset the view defines
  // for new wells.
  rect.top += CCorvaneView::kNewWellTopOffset;
  auto* well = new CWellObj;
  well->CreateObj("", rect, nullptr, this);
  well->SetWellName("");
  if (!well->LoadTemplate(path)) {
    // The well has not been added to the document yet, so it must be deleted here.
    delete well;
    return FALSE;
  }
  AddObj(well);
  return TRUE;
}

// ---- method ---------------------------------------------------------------------------

void CCorvaneDoc::OnMethodChange(const CMethodInfor& method) {
  CSembrinDoc::OnMethodChange(method);
  if (m_MethodInfor.m_TemplateExt.IsEmpty()) m_MethodInfor.m_TemplateExt = "cvt";
  CString templateDir;
  // Without a template directory the plot keeps its objects and the views are not refreshed; only
  // the method itself has changed.
  if (!GetOstranTemplateDir(templateDir)) return;
  {
    CLayoutNotifyOff off(*this);
    const CString plotTemplate = GetPlotTemplatePath();
    // The wells bound to the data file take its depths: with the notifications off
    // they are laid out here, as building a plot lays them out.
    if (FileExist(plotTemplate) && LoadTemplateFile(plotTemplate, 1)) {
      SetWellZoneInfor();
      RunWellLayout();
      SetSize();
    } else if (FileExist(GetMethodWellTemplatePath())) {
      // Selections must go before the objects do, or a view could be left holding a pointer to a
      // deleted one.
      DeselectInAllViews();
      POSITION pos = m_ObjList.GetTailPosition();
      while (pos) {
        // Steps pos to the previous object before the current one is removed, so the walk survives
        // the deletion.
        CDrawObj* obj = m_ObjList.GetPrevObj(pos);
        // Wells stay and get their new template below; every other object is removed and deleted.
        if (dynamic_cast<CWellObj*>(obj)) continue;
        m_ObjList.RemoveObj(obj);
        delete obj;
      }
      for (CWellObj* well : Wells()) {
        well->SaveModified();
        well->SetParaBar(nullptr);
        well->LoadDefaultTemplate();
      }
      // The layout has to be asked for here, because the template changes were made with
      // notifications off.
      RunWellLayout();
      SetSize();
    } else if (LoadDefaultTemplate()) {
      SetWellZoneInfor();
      RunWellLayout();
      SetSize();
    }
  }
  SetModifiedFlag(FALSE);
  UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}
