#include "module/shell/view/CorvaneView.h"

#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/Cursor.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNCREATE(CCorvaneView, CSembrinView)

CCorvaneView::CCorvaneView() = default;

namespace {
// Window updates locked while a well is being built.
class CUpdateLock {
 public:
  explicit CUpdateLock(CWnd& wnd) : m_wnd(wnd) { m_wnd.LockWindowUpdate(); }
  ~CUpdateLock() { m_wnd.UnlockWindowUpdate(); }
  CUpdateLock(const CUpdateLock&) = delete;
  CUpdateLock& operator=(const CUpdateLock&) = delete;

 private:
  CWnd& m_wnd;
};
}  // namespace

CDrawObj* CCorvaneView::AddWellObject(CString file) {
  auto* doc = dynamic_cast<CCorvaneDoc*>(GetDocument());
  if (!doc) return nullptr;
  CWaitCursor wait;
  CUpdateLock lock(*this);

  CRect reference;
  if (CDrawObj* last = GetLastSelected()) reference = last->GetRect();
  else if (CWellObj* right = doc->GetRightWellObj()) reference = right->GetRect();
  else reference = CRect(doc->GetRect().left, doc->GetRect().top, doc->GetRect().left, doc->GetRect().bottom);
  const int left = reference.right;
  const CRect rect(left, doc->GetRect().top + kNewWellTopOffset, left + kNewWellWidth, reference.bottom);

  auto* well = new CWellObj;
  well->CreateObj(file, rect, nullptr, doc);
  well->SetParentType(PARENT_TYPE_LAYOUT);
  CString templatePath = doc->GetMethodWellTemplatePath();
  if (!FileExist(templatePath)) templatePath = doc->GetDefaultWellTemplatePath();
  if (!FileExist(templatePath)) templatePath.Empty();
  well->m_TemplateName = templatePath;
  if (!file.IsEmpty()) well->m_bShowSheet = 0;
  if (!well->Properties(this)) {
    delete well;
    return nullptr;
  }
  well->m_bShowSheet = 1;
  // A copy: loading rewrites the well's own template name while it reads.
  const CString chosen = well->m_TemplateName;
  if (!well->LoadTemplate(chosen)) {
    delete well;
    return nullptr;
  }
  doc->AddObj(well);
  well->SetObjName(corvane::FileTitle(file.str()).c_str());
  well->ResetUniqueVID();
  well->CreateUniqueVID();
  doc->OnChildCreate(well);
  doc->DoHoriArrangle();
  doc->DoVertAlign();
  if (doc->m_bEditEnable) {
    SelectObj(well, FALSE);
    doc->SetModifiedFlag(TRUE);
    doc->CheckPoint(IDS_UNDO_ADD_WELL);
  } else {
    doc->SetModifiedFlag(FALSE);
  }
  return well;
}
