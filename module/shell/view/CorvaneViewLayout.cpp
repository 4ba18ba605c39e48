// The plot view's well layout commands and their enabling.
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
struct CommandCode {
  UINT id;
  int code;
};
constexpr CommandCode kArrangeModes[] = {
    {ID_WELL_ARRANGE_NONE, HORI_ARRANGE_NONE},     {ID_WELL_ARRANGE_LEFT, HORI_ARRANGE_LEFT},
    {ID_WELL_ARRANGE_RIGHT, HORI_ARRANGE_RIGHT},   {ID_WELL_ARRANGE_BOTH, HORI_ARRANGE_BOTH},
    {ID_WELL_ARRANGE_CENTRE, HORI_ARRANGE_CENTRE}, {ID_WELL_ARRANGE_EVEN, HORI_ARRANGE_EVEN},
    {ID_WELL_ARRANGE_SPACED, HORI_ARRANGE_SPACED}, {ID_WELL_ARRANGE_STRETCH, HORI_ARRANGE_STRETCH},
};
constexpr CommandCode kAlignCodes[] = {
    {ID_WELL_ALIGN_NONE, VERT_ALIGN_NONE},
    {ID_WELL_ALIGN_DEPTH, VERT_ALIGN_DEPTH},
    {ID_WELL_ALIGN_HEAD, VERT_ALIGN_HEAD},
    {ID_WELL_ALIGN_ELEVATION, VERT_ALIGN_ELEVATION},
};

template <size_t N>
int CodeOf(const CommandCode (&table)[N], UINT id) {
  for (const CommandCode& c : table)
    if (c.id == id) return c.code;
  return -1;
}
}  // namespace

CCorvaneDoc* CCorvaneView::PlotDocument() const { return dynamic_cast<CCorvaneDoc*>(GetDocument()); }

// ---- horizontal arrangement -----------------------------------------------------------

BOOL CCorvaneView::OnWellArrange(UINT id) {
  CCorvaneDoc* doc = PlotDocument();
  const int mode = CodeOf(kArrangeModes, id);
  if (!doc || mode < 0) return FALSE;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->m_nHoriArrangle = static_cast<WORD>(mode);
  doc->DoHoriArrangle(mode);
  doc->UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
  step.Commit();
  return TRUE;
}

void CCorvaneView::OnUpdateWellArrange(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  const int mode = CodeOf(kArrangeModes, pCmdUI->m_nID);
  // The even and proportional rows change the wells' widths: template editing.
  const bool needsTemplate = mode == HORI_ARRANGE_EVEN || mode == HORI_ARRANGE_STRETCH;
  pCmdUI->Enable(doc && doc->m_bEditEnable && (!needsTemplate || doc->m_bEditTemplate));
  pCmdUI->SetCheck(doc && doc->m_nHoriArrangle == mode ? 1 : 0);
}

// ---- vertical alignment -----------------------------------------------------------------

BOOL CCorvaneView::OnWellAlign(UINT id) {
  CCorvaneDoc* doc = PlotDocument();
  const int align = CodeOf(kAlignCodes, id);
  if (!doc || align < 0) return FALSE;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->m_nVertAlign = align;
  if (align != VERT_ALIGN_NONE) {
    if (align == VERT_ALIGN_HEAD) doc->DoVertAlignHead();
    else doc->DoVertAlignDepth();
    doc->SetSize();
    doc->UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
  }
  step.Commit();
  return TRUE;
}

void CCorvaneView::OnUpdateWellAlign(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable);
  pCmdUI->SetCheck(doc && doc->m_nVertAlign == CodeOf(kAlignCodes, pCmdUI->m_nID) ? 1 : 0);
}

// ---- widths -------------------------------------------------------------------------------

void CCorvaneView::OnWellSetWidth() {
  CCorvaneDoc* doc = PlotDocument();
  auto* track = dynamic_cast<CTrackObj*>(GetLastSelected());
  if (!doc || !track) return;
  CEditStep step(doc, IDS_UNDO_WIDTH);
  track->OnSetWidth(this);
  step.Commit();
}

void CCorvaneView::OnUpdateWellSetWidth(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  CDrawObj* last = GetLastSelected();
  const bool track = dynamic_cast<CTrackObj*>(last) != nullptr;
  // An evenly arranged well has the width the row gives it.
  const bool evenWell = dynamic_cast<CWellObj*>(last) && doc && doc->m_nHoriArrangle == HORI_ARRANGE_EVEN;
  pCmdUI->Enable(doc && last && doc->GetWellCount() > 0 && track && !evenWell);
}

void CCorvaneView::OnUpdateTrackSetWidth(CCmdUI* pCmdUI) {
  CDrawObj* last = GetLastSelected();
  auto* parent = last ? dynamic_cast<CTrackObj*>(last->GetParentObj()) : nullptr;
  pCmdUI->Enable(parent && parent->m_TrackHoriArrangle != 5);
}

// ---- depth range and top ---------------------------------------------------------------------

void CCorvaneView::OnWellUnionDepth() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->DoVertUnionDepth();
  doc->SetSize();
  doc->UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
  doc->m_bUnionDepth = !doc->m_bUnionDepth;
  step.Commit();
}

void CCorvaneView::OnUpdateWellUnionDepth(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable);
  pCmdUI->SetCheck(doc && doc->m_bUnionDepth ? 1 : 0);
}

void CCorvaneView::OnWellBeginTop() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->DoVertBeginTop();
  doc->SetSize();
  doc->UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
  doc->m_bBeginTop = !doc->m_bBeginTop;
  step.Commit();
}

void CCorvaneView::OnUpdateWellBeginTop(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable);
  pCmdUI->SetCheck(doc && doc->m_bBeginTop ? 1 : 0);
}

// ---- titles and heads -----------------------------------------------------------------------

void CCorvaneView::OnWellShowTitle() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->m_bShowWellTitle = !doc->m_bShowWellTitle;
  doc->DrawWellTitle(doc->m_bShowWellTitle);
  step.Commit();
}

void CCorvaneView::OnUpdateWellShowTitle(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable && doc->GetWellCount() > 0);
  pCmdUI->SetCheck(doc && doc->m_bShowWellTitle ? 1 : 0);
}

void CCorvaneView::OnWellTitleHeight() {
  CCorvaneDoc* doc = PlotDocument();
  auto* track = dynamic_cast<CTrackObj*>(GetLastSelected());
  if (!doc || !track) return;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  track->OnSetTitleHeight(this);
  step.Commit();
}

void CCorvaneView::OnUpdateWellTitleHeight(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable && doc->GetWellCount() > 0 &&
                 dynamic_cast<CTrackObj*>(GetLastSelected()) != nullptr);
}

void CCorvaneView::OnWellHeadAuto() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->SetWellHeadHeightAuto(!doc->m_bWellHeadHeightAuto);
  step.Commit();
}

void CCorvaneView::OnUpdateWellHeadAuto(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable);
  pCmdUI->SetCheck(doc && doc->m_bWellHeadHeightAuto ? 1 : 0);
}

void CCorvaneView::OnWellHeadAlignMax() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  CEditStep step(doc, IDS_UNDO_LAYOUT);
  doc->m_bWellHeadHeightAlignMax = !doc->m_bWellHeadHeightAlignMax;
  if (doc->m_bWellHeadHeightAlignMax) {
    doc->AlignWellHeadHeight();
    doc->SetModifiedFlag(TRUE);
    doc->UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
  }
  step.Commit();
}

void CCorvaneView::OnUpdateWellHeadAlignMax(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable);
  pCmdUI->SetCheck(doc && doc->m_bWellHeadHeightAlignMax ? 1 : 0);
}
