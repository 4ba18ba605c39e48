// Well templates (".hxt"): one well record written in template mode. A load
// is a transaction: the file is first read into a trial well, and only when
// that succeeds is it read into this well, the old tracks and grid kept
// until the reload has succeeded.
#include <memory>
#include <vector>

#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/LastError.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "suite/plotbase/BXFileDialog.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

namespace {
// Buffer size given to the archive for both reading and writing template records.
constexpr int kArchiveBuffer = 4096;
constexpr DWORD kTemplateDialogFlags = 0x1006;
const char kTemplateExtension[] = "hxt";
const char kDefaultTemplateFolder[] = "logplot";

// The document's mode for the time of a template operation; back to 1 on every exit.
class TemplateModeScope {
 public:
  // A null document makes the scope do nothing, so callers need no check of their own.
  explicit TemplateModeScope(CDraxelDoc* doc) : m_doc(doc) {
    if (m_doc) m_doc->m_bDocMode = 0;
  }
  ~TemplateModeScope() {
    if (m_doc) m_doc->m_bDocMode = 1;
  }
  TemplateModeScope(const TemplateModeScope&) = delete;
  TemplateModeScope& operator=(const TemplateModeScope&) = delete;

 private:
  CDraxelDoc* m_doc;
};

// The document's layout notifications off for a scope.
class LayoutNotifyOff {
 public:
  // Unlike the mode scope, this one puts back the value it found, so a scope opened while
  // notifications are already off leaves them off when it ends.
  explicit LayoutNotifyOff(CDraxelDoc* doc) : m_doc(doc), m_saved(doc ? doc->m_bLayoutNotify : 0) {
    if (m_doc) m_doc->m_bLayoutNotify = 0;
  }
  ~LayoutNotifyOff() {
    if (m_doc) m_doc->m_bLayoutNotify = m_saved;
  }
  LayoutNotifyOff(const LayoutNotifyOff&) = delete;
  LayoutNotifyOff& operator=(const LayoutNotifyOff&) = delete;

 private:
  CDraxelDoc* m_doc;
  int m_saved;
};

// The exception is shown only when the thread's last error is set; a record that fails to parse
// without one ends in a plain false from ReadTemplateRecord.
void ReportIfLastError(const CException& e) {
  if (GetLastError() != 0) e.ReportError();
}

// Empties the list without deleting anything: the caller now owns the returned objects and must
// delete them or put them back. LoadTemplate does one or the other on each of its paths.
std::vector<CDrawObj*> TakeChildren(CQndObList& list) {
  std::vector<CDrawObj*> children;
  POSITION pos = list.GetHeadPosition();
  while (pos) children.push_back(list.GetNextObj(pos));
  list.RemoveAll();
  return children;
}
}  // namespace

CString CWellObj::TemplateFolder() const { return TemplateFolderOf(m_pDocument); }

// Builds the folder path with a trailing slash, so callers can append a file name directly. With a
// base of "C:/base" and no folder set for the method, the result is "C:/base/logplot/". An empty
// result means that no base folder was found, and callers then stop.
CString CWellObj::TemplateFolderOf(CDraxelDoc* doc) {
  CString dir;
  if (!GetOstranTemplateDir(dir)) return CString();
  CString folder = doc ? doc->GetMethodInfor().m_TemplateFolder : CString();
  if (folder.IsEmpty()) folder = kDefaultTemplateFolder;
  return CString(corvane::WithTrailingSeparator(dir.str()) + folder.str() + "/");
}

// Fills obj, which may be this well or a trial one, with this well's document attached to the
// archive. An empty file counts as success and leaves obj untouched. After false, obj may be
// partly filled and the caller has to discard or repair it.
bool CWellObj::ReadTemplateRecord(CObject& obj, const char* path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
  if (file.GetLength() == 0) return true;
  CArchive ar(&file, CArchive::load, kArchiveBuffer);
  ar.m_pDocument = m_pDocument;
  try {
    obj.Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const CException& e) {
    ar.Abort();
    file.Abort();
    ReportIfLastError(e);
    return false;
  }
  return true;
}

// Returns 1 when the template was applied and 0 otherwise. Everything up to the end of the trial
// read leaves this well's own data alone, so an early return needs no undoing.
int CWellObj::LoadTemplate(const char* pathArg) {
  // Reading the record replaces m_TemplateName, which callers may pass here.
  const CString ownPath(pathArg);
  const char* path = ownPath.c_str();
  CWaitCursor wait;
  {
    CFile probe;
    if (!probe.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
      AfxMessageBox(CString(path) + "\r\n" + LoadModuleString(AFX_IDP_FAILED_TO_OPEN), MB_OK);
      return 0;
    }
    // Neither pass reads an empty file; the well keeps what it has.
    if (probe.GetLength() == 0) return 0;
  }
  CDraxelDoc* doc = m_pDocument;
  // Covers both reads, the trial one and the real one, and ends with the function on each return
  // path.
  TemplateModeScope mode(doc);
  {
    // The trial is made from the runtime class, so a derived well is tried as its own type. It is
    // destroyed at the end of this block, before this well changes.
    std::unique_ptr<CObject> trial(GetRuntimeClass()->CreateObject());
    auto* trialWell = dynamic_cast<CWellObj*>(trial.get());
    if (!trialWell) return 0;
    trialWell->m_pDocument = doc;
    trialWell->m_TemplateName = path;
    if (!ReadTemplateRecord(*trialWell, path)) return 0;
  }

  const CRect rect = m_Rect;
  // With no offsets DrawsAlongTrace is false, so anything drawn during the reload comes out
  // straight until InitWellTrace reads them again.
  m_TraceOffsets.clear();
  if (doc) {
    doc->DeselectInAllViews();
    doc->OnChildRemove(this);
  }
  std::vector<CDrawObj*> backup = TakeChildren(m_ObjList);
  CGridObj* oldGrid = m_pGridObj;
  // Cleared so that the read cannot touch the old grid. Whatever the pointer holds after a failed
  // read was made by that read and can be deleted.
  m_pGridObj = nullptr;
  const CString title = m_Title;
  const CString wellName = m_WellName;
  const CString templateName = m_TemplateName;
  const double depC = m_DepC;
  const double top = m_TopDepth;
  const double bottom = m_BottomDepth;
  const DWORD uniqueId = m_nUniqueVID;

  // The file is opened a second time here, so this read can fail even though the trial passed.
  // Children and grid from the partial read are deleted, and the old ones go back in their former
  // order.
  if (!ReadTemplateRecord(*this, path)) {
    LayoutNotifyOff off(doc);
    for (CDrawObj* child : TakeChildren(m_ObjList)) delete child;
    for (CDrawObj* child : backup) m_ObjList.AddTail(child);
    delete m_pGridObj;
    m_pGridObj = oldGrid;
    return 0;
  }

  {
  LayoutNotifyOff off(doc);
  // The old children and grid can go only now, since the failure path above still needs them.
  for (CDrawObj* child : backup) delete child;
  delete oldGrid;
  // The record describes the well it was saved from; id, title and data file must stay those of
  // this well.
  m_nUniqueVID = uniqueId;
  m_Title = title;
  m_WellName = wellName;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    // The children, unlike the well, get new ids in place of whatever the record brought, so that
    // one template loaded into two wells does not give both the same ids.
    child->ResetUniqueVID();
    child->CreateUniqueVID();
  }
  m_TemplateName = path;
  SetChildWellName(this, m_WellName);
  // A depth range in the template wins if either end is above kUnsetTop; otherwise the well goes
  // back to the range it had before the load.
  if (m_TopDepth > kUnsetTop || m_BottomDepth > kUnsetTop) {
    InitDepth();
    SetDepth(m_TopDepth, m_BottomDepth);
  } else {
    SetDepth(top, bottom);
  }
  // Needs m_WellName restored above, because the trajectory curve is read from that data file.
  InitWellTrace();
  AttachCard();
  // Another template keeps the document's scale; the same one brings its own back.
  if (!corvane::PathEqualsNoCase(path, templateName.str())) {
    const bool feet = doc && doc->m_nDepthUnit == DEPTH_UNIT_FEET;
    // The scale is recomputed from the m_DepC saved before the read: 0.5 gives 600 in feet and
    // about 1968.5 otherwise.
    m_DepthScale = depC * (feet ? 1200 : 3937.007874015748);
    OnChangeDepC(depC, 0);
  }
  // The old position with the template's size: a well at (100, 200) loading one 500 wide and 800
  // high ends at (600, 1000).
  SetRect(CRect(rect.TopLeft(), CSize(m_Rect.Width(), m_Rect.Height())));
  if (doc) {
    // Set ahead of the scope's end so that the views select the well with the document already
    // back in mode 1.
    doc->m_bDocMode = 1;
    if (!doc->m_bNoReselectOnTemplateLoad) doc->SelectInAllViews(this, FALSE);
  }
  }
  // Sent after the block has ended, when the notification flag has its former value again; inside
  // the block it would still be 0.
  if (doc) doc->OnChildPosChange(this);
  return 1;
}

int CWellObj::SaveTemplate(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE, MB_OK);
    return 0;
  }
  TemplateModeScope mode(m_pDocument);
  CWaitCursor wait;
  CArchive ar(&file, CArchive::store, kArchiveBuffer);
  ar.m_pDocument = m_pDocument;
  try {
    Serialize(ar);
    // Closing the archive writes out what is still buffered, so it must come before the file is
    // closed, and inside the try so that a failed write is reported too.
    ar.Close();
    file.Close();
  } catch (const CException&) {
    ar.Abort();
    file.Abort();
    AfxMessageBox(AFX_IDP_FAILED_TO_SAVE, MB_OK);
    return 0;
  }
  return 1;
}

// Looks for a file named after the method, so a method "Sand" gives "Sand.hxt" in the template
// folder, and asks the user only when there is none.
int CWellObj::LoadDefaultTemplate() {
  if (m_pDocument && m_pDocument->GetMethodInfor().m_TemplateExt.IsEmpty())
    m_pDocument->GetMethodInfor().m_TemplateExt = kTemplateExtension;
  const CString folder = TemplateFolder();
  if (folder.IsEmpty()) return 0;
  const CString method = m_pDocument ? m_pDocument->GetMethodInfor().m_MethodName : CString();
  const CString path = folder + method + "." + kTemplateExtension;
  if (FileExist(path)) {
    // Set before the call on purpose: LoadTemplate compares the path with this name, finds them
    // equal and so keeps the scale stored in the template. OnLoadTemplate leaves the name alone,
    // so a different file there keeps the current scale.
    m_TemplateName = path;
    return LoadTemplate(path);
  }
  const CString chosen = ChooseTemplate(false, m_TemplateName);
  if (chosen.IsEmpty()) return 0;
  m_TemplateName = chosen;
  return LoadTemplate(chosen);
}

// Returns an empty string both when there is no template folder and when the user cancels; callers
// treat either as nothing to do.
CString CWellObj::ChooseTemplate(bool forSaving, const CString& preset) {
  const CString folder = TemplateFolder();
  if (folder.IsEmpty()) return CString();
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  const CString filter = BXFileDialog::MakeFilter({{LoadModuleString(IDS_TEMPLATE_FILTER) + " (*.hxt)", "*.hxt"}});
  DWORD flags = kTemplateDialogFlags;
  if (forSaving) flags |= OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  BXFileDialog dialog(forSaving ? FALSE : TRUE, forSaving ? kTemplateExtension : nullptr, preset, flags,
                      filter);
  dialog.SetTitle(LoadModuleString(forSaving ? IDS_TEMPLATE_SAVE_TITLE : IDS_TEMPLATE_OPEN_TITLE));
  dialog.SetInitialDir(folder);
  if (dialog.DoModal() != IDOK) return CString();
  return dialog.GetPathName();
}

void CWellObj::OnLoadTemplate() {
  const CString chosen = ChooseTemplate(false, m_TemplateName);
  if (!chosen.IsEmpty()) LoadTemplate(chosen);
}

void CWellObj::OnUpdateLoadTemplate(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_pDocument || m_pDocument->m_bEditEnable); }

void CWellObj::OnSaveTemplate() {
  CString chosen = ChooseTemplate(true, m_TemplateName);
  if (chosen.IsEmpty()) return;
  // An extension the user typed is kept: "deep.bak" stays as it is, while "deep" becomes
  // "deep.hxt" unless the document's method has an empty extension.
  const bool hasExtension = !corvane::SplitPath(chosen.str()).extension.empty();
  const bool documentUsesExtension = !m_pDocument || !m_pDocument->GetMethodInfor().m_TemplateExt.IsEmpty();
  if (!hasExtension && documentUsesExtension) chosen += ".hxt";
  SaveTemplate(chosen);
}
