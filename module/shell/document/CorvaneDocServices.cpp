// Document services: refreshing objects when their data file changed
// elsewhere, the depth unit, the editing toggles, page-size changes and the
// processing requests to the host.
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/document/LayoutNotifyOff.h"
#include "module/shell/services/HostRequest.h"
#include "module/shell/services/SiblingTool.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"

namespace {
// Reads an object's data from its data file again.
void Reread(CDrawObj* obj) {
  // Each kind has its own way of reading again; an object of any other kind is left untouched.
  if (auto* vok = dynamic_cast<CVokDrawObj*>(obj)) vok->InitVokObject();
  else if (auto* text = dynamic_cast<CTextObj*>(obj)) text->RefreshData();
  else if (auto* table = dynamic_cast<CTableObj*>(obj)) table->RefreshData();
}
}  // namespace

CCorvaneView* CCorvaneDoc::ActivePlotView() {
  // Every step may come up empty, for instance with no open child window or with a view of another
  // class, and each case ends in nullptr.
  auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
  return child ? dynamic_cast<CCorvaneView*>(child->GetActiveView()) : nullptr;
}

// ---- data refresh ---------------------------------------------------------------------

void CCorvaneDoc::OnWellDataUpdate(const char* file) {
  if (!file) return;
  CQndObList found;
  FindWell(found, file);
  // When no object uses the file, the views are not redrawn.
  if (found.IsEmpty()) return;
  POSITION pos = found.GetHeadPosition();
  while (pos) Reread(found.GetNextObj(pos));
  UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
  found.RemoveAll();
}

void CCorvaneDoc::OnVokObjectUpdate(const char* file, const char* object, int kind) {
  if (m_bDocMode != 1 || !file) return;
  CQndObList found;
  FindVokObject(found, file, object, kind);
  POSITION viewPos = GetFirstViewPosition();
  // Stays null when the document has no view; the objects are still read again, only the repaint
  // is skipped.
  auto* firstView = viewPos ? dynamic_cast<CDraxelView*>(GetNextView(viewPos)) : nullptr;
  POSITION pos = found.GetHeadPosition();
  while (pos) {
    CDrawObj* obj = found.GetNextObj(pos);
    Reread(obj);
    if (firstView) obj->Invalidate(firstView);
    // Announced after the object has been read again, so that handlers work with the new data.
    OnObjectChange(obj, HINT_DATA_REREAD);
  }
  found.RemoveAll();
}

// ---- depth scale ----------------------------------------------------------------------

void CCorvaneDoc::SetDepC(double depC, int all) {
  // The y position handed to every object's OnChangeDepC. With aligned heads or a plot that begins
  // at the page top it is the head bottom of the well with the tallest head, or the document's top
  // if there is no such well; otherwise it stays 0.
  int anchor = 0;
  if (m_nVertAlign == VERT_ALIGN_HEAD || m_bBeginTop) {
    CWellObj* tallest = GetMaxHeightWellObj();
    anchor = tallest ? tallest->GetHeadRect().bottom : GetRect().top;
  }
  auto apply = [&](CDrawObj* obj) {
    if (auto* well = dynamic_cast<CWellObj*>(obj)) {
      // The well's copy of the scale is brought up to date first, so that OnChangeDepC finds it
      // matching the document's.
      well->m_DepthScale = m_DepthScale;
      well->m_nDepthScaleIndex = m_nDepthScaleIndex;
    }
    obj->OnChangeDepC(depC, anchor);
    OnChildScaleChange(obj);
  };
  // Nonzero applies the change to every object in the plot. Zero applies it only to the last
  // selected object, and only if the active view shows this document.
  if (all) {
    POSITION pos = m_ObjList.GetTailPosition();
    while (pos) apply(m_ObjList.GetPrevObj(pos));
  } else if (CCorvaneView* view = ActivePlotView(); view && view->GetDocument() == this) {
    if (CDrawObj* last = view->GetLastSelected()) apply(last);
  }
  SetSize();
}

void CCorvaneDoc::SetDepthUnit(int unit) {
  // Choosing the current unit again neither rescales the plot nor marks it as modified.
  if (m_nDepthUnit == unit) return;
  m_nDepthUnit = unit;
  // The scale ratio stays the same; only the factor derived from it is worked out again for the
  // new unit and applied to all objects.
  SetDepC(DepCFor(m_DepthScale, unit), 1);
  SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnDepthUnitM() { SetDepthUnit(DEPTH_UNIT_METRE); }
void CCorvaneDoc::OnDepthUnitFeet() { SetDepthUnit(DEPTH_UNIT_FEET); }

void CCorvaneDoc::OnUpdateDepthUnitM(CCmdUI* pCmdUI) {
  // The current unit is ticked and greyed, so only the other one can be chosen.
  pCmdUI->SetCheck(m_nDepthUnit == DEPTH_UNIT_METRE ? 1 : 0);
  pCmdUI->Enable(m_nDepthUnit != DEPTH_UNIT_METRE);
}

void CCorvaneDoc::OnUpdateDepthUnitFeet(CCmdUI* pCmdUI) {
  pCmdUI->SetCheck(m_nDepthUnit == DEPTH_UNIT_FEET ? 1 : 0);
  pCmdUI->Enable(m_nDepthUnit != DEPTH_UNIT_FEET);
}

// ---- editing toggles ------------------------------------------------------------------

void CCorvaneDoc::OnEnableEdittemplate() {
  // Leaving template editing clears the selection in each plot view of this document, while the
  // flag still says editing is on.
  if (m_bEditTemplate) {
    POSITION pos = GetFirstViewPosition();
    while (pos) {
      if (auto* view = dynamic_cast<CCorvaneView*>(GetNextView(pos))) view->DeSelectObj();
    }
  }
  m_bEditTemplate = !m_bEditTemplate;
}

void CCorvaneDoc::OnUpdateEnableEdittemplate(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bEditEnable);
  pCmdUI->SetCheck(m_bEditTemplate ? 1 : 0);
}

// ---- page -----------------------------------------------------------------------------

void CCorvaneDoc::OnPageSizeChange() {
  CSembrinDoc::OnPageSizeChange();
  // With notifications off a batch is under way (the page length follows
  // its moves, and so does this call's own layout): the batch lays the
  // wells out itself, and doing it from here would re-enter it.
  if (!m_bLayoutNotify) return;
  {
    // The moves made below could change the page size again; the guard makes such a nested call
    // return at the test above.
    CLayoutNotifyOff off(*this);
    DoVertAlign();
    DoHoriArrangle(m_nHoriArrangle);
    // Taken after both layouts, so the objects are checked against the page as it now stands.
    const CRect page = GetRect();
    POSITION pos = m_ObjList.GetHeadPosition();
    while (pos) {
      CDrawObj* obj = m_ObjList.GetNextObj(pos);
      const CRect r = obj->GetRect();
      CPoint offset(0, 0);
      // Only objects lying wholly outside the page are brought back, to 10 units inside the edge
      // they passed. With a page bottom of 1000 and an object top of 1200 the offset is -210,
      // which puts the top at 990. An object that is partly on the page stays where it is.
      if (page.bottom < r.top) offset.y += page.bottom - r.top - 10;
      if (r.bottom < page.top) offset.y += page.top - r.bottom + 10;
      if (page.right < r.left) offset.x += page.right - r.left - 10;
      if (r.right < page.left) offset.x += page.left - r.right + 10;
      // Objects still on the page are neither moved nor repainted.
      if (offset == CPoint(0, 0)) continue;
      obj->Move(offset);
      obj->Invalidate();
    }
  }
  UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

// ---- processing requests --------------------------------------------------------------

BOOL CCorvaneDoc::GetCurrentProcessWell() {
  // Another plot's active view has nothing to say about this plot's wells.
  CCorvaneView* view = ActivePlotView();
  if (!view || view->GetDocument() != this) return FALSE;
  // A selected well takes precedence; the first one in the selection is used, and objects of other
  // kinds are passed over.
  POSITION pos = view->GetSelection().GetHeadPosition();
  while (pos) {
    if (auto* well = dynamic_cast<CWellObj*>(view->GetSelection().GetNextObj(pos))) {
      m_pProcessWell = well;
      return TRUE;
    }
  }
  // With no well selected, the one bound to the plot's own data file is used: for "a/b.cvt" that
  // is "a/b.vok", compared without regard to case.
  const std::string dataFile = corvane::ReplaceExtension(GetPathName().str(), ".vok");
  for (CWellObj* well : Wells()) {
    if (!corvane::PathEqualsNoCase(well->m_WellName.str(), dataFile)) continue;
    m_pProcessWell = well;
    // Selecting the well shows which one the request will use, and the next call then finds it in
    // the selection.
    view->SelectObj(well, FALSE);
    return TRUE;
  }
  // m_pProcessWell keeps its earlier value here, so callers must go by the result and not by the
  // pointer.
  return FALSE;
}

void CCorvaneDoc::SendProcessRequest(WPARAM code) {
  // Past this test the process well was set by this very call, so it can be used without a null
  // check.
  if (!GetCurrentProcessWell()) return;
  CHostRequest::SendMethod(code, m_MethodInfor, m_pProcessWell->m_WellName);
}

void CCorvaneDoc::OnMethodProcess() { SendProcessRequest(CHostRequest::kRunMethod); }
void CCorvaneDoc::OnMethodEditinp() { SendProcessRequest(CHostRequest::kEditMethodInput); }

void CCorvaneDoc::OnUpdateMethodProcess(CCmdUI* pCmdUI) {
  const std::string dataFile = corvane::ReplaceExtension(GetPathName().str(), ".vok");
  pCmdUI->Enable(CanRunMethod(dataFile.c_str(), m_MethodInfor.m_CardName));
}

BOOL CCorvaneDoc::SendMethodRequest(const char* dataFile) {
  return CHostRequest::SendMethod(CHostRequest::kRunMethod, m_MethodInfor, dataFile);
}

BOOL CCorvaneDoc::SendCardRequest() {
  // Cleared in the document's own method record, not in a copy, so the zero remains after the
  // request is sent.
  m_MethodInfor.m_Data = 0;
  return CHostRequest::Send(CHostRequest::kRunMethod, m_MethodInfor);
}

BOOL CCorvaneDoc::CanRunMethod(const char* dataFile, const char* cardName) {
  // The card stream is looked for in the data file only once the method's program is known to be
  // ready.
  return CHostRequest::IsMethodProgramReady(m_MethodInfor) && CHostRequest::HasCardStream(dataFile, cardName);
}

BOOL CCorvaneDoc::StartSiblingTool(const char* title, const char* program, const std::vector<std::string>& args) {
  const CSiblingTool::Result result = CSiblingTool::Start(title, program, args);
  // Bringing a running tool to the front counts as success just as starting it does.
  return result == CSiblingTool::RAISED || result == CSiblingTool::STARTED;
}

// ---- removal --------------------------------------------------------------------------

void CCorvaneDoc::RemoveObj(CDrawObj* obj) {
  // Done before the base class removes the object, while the ancestry can still be checked.
  // Without it a later request could follow a pointer to a well that is gone.
  if (obj && m_pProcessWell && obj->IsAncestorOf(m_pProcessWell)) m_pProcessWell = nullptr;
  CSembrinDoc::RemoveObj(obj);
}

void CCorvaneDoc::DeleteContents() {
  // The process well goes with the contents, so the pointer is dropped before they are deleted.
  m_pProcessWell = nullptr;
  CSembrinDoc::DeleteContents();
}

void CCorvaneDoc::UndoClear() {
  // Also dropped here, so that no pointer to a well outlives the clearing of the undo history.
  m_pProcessWell = nullptr;
  CUndo::UndoClear();
}
