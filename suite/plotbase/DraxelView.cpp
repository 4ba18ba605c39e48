/*
 * Shows a plot document in a scrolling window, prints it page by page and carries out the
 * selection and clipboard commands. The selection is a list of pointers to objects that the
 * document owns, so an object must leave it before it is removed; OnUpdate does this for removals
 * reported by the document. Its last entry is the active object: it gets first call on commands
 * the view does not handle, its own tracker style and the choice of the clipboard format. Copying
 * and pasting share one archive layout, a count followed by the objects.
 */
#include "suite/plotbase/DraxelView.h"

#include <algorithm>

#include "platform/core/MemFile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/OleDataSource.h"
#include "platform/gdi/DC.h"
#include "platform/os/Printer.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/OleObj.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNCREATE(CDraxelView, CScrollView)

BEGIN_MESSAGE_MAP(CDraxelView, CScrollView)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_SETCURSOR()
  ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateEditSelection)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditSelection)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditSelection)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
  ON_COMMAND(ID_ASSIGN_PARENT, OnAssignParent)
  ON_UPDATE_COMMAND_UI(ID_ASSIGN_PARENT, OnUpdateAssignParent)
  ON_COMMAND(ID_OBJECT_PROPERTIES, OnObjectProperties)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_PROPERTIES, OnUpdateSingleObject)
  ON_COMMAND(ID_OBJECT_INFO, OnObjectInfo)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_INFO, OnUpdateSingleObject)
  ON_COMMAND_RANGE(ID_OBJECT_TO_FRONT, ID_OBJECT_BACKWARD, OnObjectOrder)
  ON_UPDATE_COMMAND_UI_RANGE(ID_OBJECT_TO_FRONT, ID_OBJECT_BACKWARD, OnUpdateObjectOrder)
END_MESSAGE_MAP()

CDraxelView::CDraxelView() = default;
CDraxelView::~CDraxelView() = default;

// Null when no document is attached or it is of another class, which is why the callers test the
// result.
CDraxelDoc* CDraxelView::GetDocument() const { return dynamic_cast<CDraxelDoc*>(m_pDocument); }

BOOL CDraxelView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // Calling the CCmdTarget version tries only this view's own message maps. The last selected
  // object comes next, and the usual view routing follows only when both have declined.
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CDrawObj* obj = GetLastSelected(); obj && obj->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CScrollView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- selection ----------------------------------------------------------

void CDraxelView::SelectObj(CDrawObj* obj, BOOL add) {
  m_pCurrentObj = obj;
  if (!add) DeSelectObj(nullptr);
  if (!obj) return;
  // With add set, selecting an object again takes it out, so a repeated click toggles it. Without
  // add the list has just been emptied, so the object is always appended here.
  if (!m_selection.Contains(obj)) {
    m_selection.AddTail(obj);
    obj->SetSelect(this, TRUE);
  } else if (add) {
    m_selection.RemoveObj(obj);
    obj->SetSelect(this, FALSE);
  }
  if (CDrawObj::c_ToolShape == TOOL_SELECT) obj->InvalObj(this);
}

void CDraxelView::DeSelectObj(CDrawObj* obj) {
  if (obj) {
    if (m_pCurrentObj == obj) m_pCurrentObj = nullptr;
    // An object that was not selected needs no notice and no repaint.
    if (!m_selection.RemoveObj(obj)) return;
    obj->SetSelect(this, FALSE);
    obj->Invalidate(this);
    return;
  }
  while (!m_selection.IsEmpty()) {
    // Each object leaves the list before it is told, so IsSelected already answers FALSE inside
    // SetSelect.
    auto* selected = static_cast<CDrawObj*>(m_selection.RemoveTail());
    selected->SetSelect(this, FALSE);
    selected->Invalidate(this);
  }
  m_pCurrentObj = nullptr;
}

BOOL CDraxelView::IsSelected(const CDrawObj* obj) const { return m_selection.Contains(obj); }

// The result is a copy of the list, so a caller may change the selection while walking it. The
// pointers still belong to the document.
std::vector<CDrawObj*> CDraxelView::SelectedObjects() const {
  std::vector<CDrawObj*> objects;
  POSITION pos = m_selection.GetHeadPosition();
  while (pos) objects.push_back(m_selection.GetNextObj(pos));
  return objects;
}

// ---- coordinates --------------------------------------------------------

CPoint CDraxelView::ClientToPlot(CPoint client) {
  // The device mapping is undone first and the document's page offset second; PlotToClient takes
  // the same two steps in reverse order. A change to one needs the matching change in the other.
  CPoint point = DeviceToLogical(client);
  if (WNT == 0) {
    if (CDraxelDoc* doc = GetDocument()) doc->PPtoLP(&point);
  }
  return point;
}

CRect CDraxelView::PlotToClient(const CRect& plot) {
  CRect r = plot;
  r.NormalizeRect();
  if (WNT == 0) {
    if (CDraxelDoc* doc = GetDocument()) doc->LPtoPP(&r);
  }
  const CPoint topLeft = LogicalToDevice(r.TopLeft());
  const CPoint bottomRight = LogicalToDevice(r.BottomRight());
  return CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

std::unique_ptr<CClientDC> CDraxelView::GetPlotDC() {
  auto dc = std::make_unique<CClientDC>(this);
  // Gives the context the view's mapping and scroll position, so that drawing outside a paint uses
  // the same coordinates as OnDraw. The caller owns the context.
  OnPrepareDC(dc.get());
  return dc;
}

void CDraxelView::InvalidatePlotRect(const CRect& plot, BOOL erase) {
  CRect client = PlotToClient(plot);
  // One more pixel on each side takes up rounding in the conversion.
  client.InflateRect(1, 1);
  CWnd::InvalidateRect(&client, erase);
}

CRect CDraxelView::GetVisiblePlotRect() const {
  CRect client;
  GetClientRect(&client);
  const CPoint topLeft = DeviceToLogical(client.TopLeft());
  const CPoint bottomRight = DeviceToLogical(client.BottomRight());
  return CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

BOOL CDraxelView::DoScroll(const CPoint& plotPoint) {
  const CRect visible = GetVisiblePlotRect();
  if (visible.IsRectEmpty()) return FALSE;
  CSize by(0, 0);
  // The right and bottom edges lie outside the visible area, hence the extra 1. With 100 to 600
  // visible, x = 90 scrolls by -10, x = 599 by nothing and x = 600 by 1.
  if (plotPoint.x < visible.left) by.cx = plotPoint.x - visible.left;
  else if (plotPoint.x >= visible.right) by.cx = plotPoint.x - visible.right + 1;
  if (plotPoint.y < visible.top) by.cy = plotPoint.y - visible.top;
  else if (plotPoint.y >= visible.bottom) by.cy = plotPoint.y - visible.bottom + 1;
  if (by.cx == 0 && by.cy == 0) return FALSE;
  return OnScrollBy(by, TRUE);
}

CRect CDraxelView::GetInitialPosition() const {
  const CRect visible = GetVisiblePlotRect();
  const CPoint origin(visible.left + 20, visible.top + 20);
  return CRect(origin.x, origin.y, origin.x + 100, origin.y + 100);
}

// ---- painting and printing ----------------------------------------------

void CDraxelView::OnInitialUpdate() {
  // The scroll sizes come from the document's page and are set before the base class runs the
  // first update.
  ResetScrollSizes();
  CScrollView::OnInitialUpdate();
}

void CDraxelView::ResetScrollSizes() {
  CDraxelDoc* doc = GetDocument();
  // A view without a document gets a fixed page size. In both cases 50 units past the right and
  // bottom edges can still be scrolled to.
  const CRect page = doc ? doc->GetRect() : CRect(0, 0, 827, 1169);
  SetScrollSizes(MM_ANISOTROPIC, CSize(page.right + 50, page.bottom + 50));
}

void CDraxelView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A removed object must not stay selected.
  if (lHint == HINT_OBJECT_REMOVED && pHint) DeSelectObj(static_cast<CDrawObj*>(pHint));
  // Nor may it hold the mouse.
  if (lHint == HINT_OBJECT_REMOVED && pHint && pHint == m_pCaptureObj) SetCaptureObj(nullptr);
  CScrollView::OnUpdate(pSender, lHint, pHint);
}

void CDraxelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  CScrollView::OnPrepareDC(pDC, pInfo);
  if (!pDC || !pDC->IsPrinting() || !pInfo) return;
  // Each printed page shows the next page length of the plot.
  const int length = DefaultPrinterPageLength();
  // Moves the window origin down by the pages already printed: with a page length of 1000, page 3
  // starts at 2000. Pages count from 1.
  pDC->SetWindowOrg(0, static_cast<int>(pInfo->m_nCurPage - 1) * length);
  // Ends the print loop once the page count set in OnPreparePrinting is used up.
  if (pInfo->m_nCurPage > pInfo->GetMaxPage()) pInfo->m_bContinuePrinting = FALSE;
}

BOOL CDraxelView::OnPreparePrinting(CPrintInfo* pInfo) {
  if (!pInfo) return FALSE;
  CDraxelDoc* doc = GetDocument();
  const int length = std::max(1, DefaultPrinterPageLength());
  const int bottom = doc ? doc->GetRect().bottom : length;
  // Rounds up so that a partly filled last page is printed. With a length of 1000, a bottom of
  // 2000 gives 2 pages and 2001 gives 3; an empty page rectangle still gives 1.
  pInfo->SetMaxPage(static_cast<UINT>(std::max(1, (bottom + length - 1) / length)));
  return TRUE;
}

void CDraxelView::OnPrint(CDC* pDC, CPrintInfo*) { DrawDocument(pDC); }

void CDraxelView::OnDraw(CDC* pDC) { DrawDocument(pDC); }

namespace {

// What an object draws may stand this far beyond its largest rectangle, as
// far as its own invalidation reaches (CDrawObj::Invalidate).
constexpr int kDrawingSlack = 4;

// Whether the object can show in the context: its rectangle meets the clip
// box. A metafile keeps everything, whatever its nominal size.
bool MeetsClip(CDC* pDC, CDraxelDoc* doc, CDrawObj* obj) {
  if (pDC->IsMetafile()) return true;
  CRect r = obj->GetMaxRect();
  // A rectangle with swapped edges would shrink under InflateRect instead of growing, so it is put
  // in order first.
  r.NormalizeRect();
  r.InflateRect(kDrawingSlack, kDrawingSlack);
  // The clip box is in page units, so the object's rectangle has to be converted before the two
  // are compared.
  if (WNT == 0) doc->LPtoPP(&r);
  return pDC->RectVisible(r) != FALSE;
}

}  // namespace

void CDraxelView::DrawDocument(CDC* pDC) {
  CDraxelDoc* doc = GetDocument();
  if (!doc || !pDC) return;
  const CQndObList& objects = doc->GetObjList();
  POSITION pos = objects.GetHeadPosition();
  // List order is drawing order: a later object covers an earlier one, and the objects skipped by
  // MeetsClip do not change that order.
  while (pos) {
    CDrawObj* obj = objects.GetNextObj(pos);
    if (MeetsClip(pDC, doc, obj)) obj->Draw(this, pDC);
  }
  // Selection marks belong to the screen only. They are drawn after all objects so that none of
  // these covers them, with the last selected object marked as active.
  if (pDC->IsPrinting()) return;
  for (CDrawObj* obj : SelectedObjects())
    obj->DrawTracker(this, pDC, obj == GetLastSelected() ? CDrawObj::active : CDrawObj::selected);
}

// ---- clipboard ----------------------------------------------------------

UINT CDraxelView::CurveFormat() { return RegisterClipboardFormat("Curve"); }
// Registering the same name again yields the same number, so these functions need not keep it.
UINT CDraxelView::TrackFormat() { return RegisterClipboardFormat("Track"); }
UINT CDraxelView::QuendarFormat() { return RegisterClipboardFormat("Quendar"); }

// Writes the count and then the objects in selection order, the layout ReadClipboardObjects
// expects. The archive is closed and gone before the memory is detached, so nothing is left in its
// buffer.
std::vector<BYTE> CDraxelView::CopySelection() const {
  if (m_selection.IsEmpty()) return {};
  CMemFile file(4096);
  {
    CQndArchive ar(&file, CArchive::store);
    ar.m_pDocument = GetDocument();
    ar.WriteCount(static_cast<DWORD>(m_selection.GetCount()));
    POSITION pos = m_selection.GetHeadPosition();
    while (pos) ar.WriteObject(m_selection.GetNextObj(pos));
    ar.Close();
  }
  return file.Detach();
}

UINT CDraxelView::CopyFormat() const {
  const CDrawObj* last = GetLastSelected();
  // The last selected object decides for the whole selection. A well is tested first and so always
  // travels in QuendarFormat, the one format that DoPasteItem accepts here.
  if (!last || last->IsWell()) return QuendarFormat();
  if (last->IsTrack()) return TrackFormat();
  if (last->IsVokObject()) return CurveFormat();
  return QuendarFormat();
}

BOOL CDraxelView::CopyToClipboard() {
  if (m_selection.IsEmpty()) return FALSE;
  const std::vector<BYTE> bytes = CopySelection();
  COleDataSource source;
  source.CacheData(CopyFormat(), bytes.data(), bytes.size());
  // An active OLE object also offers its own clipboard formats beside the archive bytes.
  if (auto* item = dynamic_cast<COleObj*>(GetLastSelected())) {
    for (const auto& [name, data] : item->GetClipboardData())
      source.CacheData(RegisterClipboardFormat(name.c_str()), data.data(), data.size());
  }
  source.SetClipboard();
  return TRUE;
}

// On success the caller owns the objects. When reading throws, everything in the vector is deleted
// and the error passed on, so the vector must be empty on entry or hold only objects that may be
// deleted. FALSE means the format was not there.
BOOL CDraxelView::ReadClipboardObjects(COleDataObject& data, UINT format, std::vector<CDrawObj*>& objects) {
  std::unique_ptr<CFile> file(data.GetFileData(format));
  if (!file) return FALSE;
  CQndArchive ar(file.get(), CArchive::load);
  ar.m_pDocument = GetDocument();
  try {
    // Each object is at least an empty class name.
    const DWORD count = ar.ReadCount(1);
    for (DWORD i = 0; i < count; ++i) {
      CDrawObj* obj = nullptr;
      ar >> obj;
      if (obj) objects.push_back(obj);
    }
  } catch (...) {
    // Abort closes the archive without throwing, so the first error is the one that reaches the
    // caller.
    ar.Abort();
    for (CDrawObj* obj : objects) delete obj;
    objects.clear();
    throw;
  }
  return TRUE;
}

BOOL CDraxelView::DoPasteItem(COleDataObject& data) {
  CDraxelDoc* doc = GetDocument();
  if (!doc || !data.IsDataAvailable(QuendarFormat())) return FALSE;
  std::vector<CDrawObj*> objects;
  if (!ReadClipboardObjects(data, QuendarFormat(), objects) || objects.empty()) return FALSE;
  // The old selection goes first, because the loop adds each pasted object to the selection and
  // should leave just those selected.
  DeSelectObj(nullptr);
  const CPoint target = GetInitialPosition().TopLeft();
  for (CDrawObj* obj : objects) {
    const CPoint from = obj->GetRect().TopLeft();
    // Handle 0 with an offset moves the whole object: from (300, 400) to a target of (120, 20) the
    // offset is (-180, -380).
    obj->MoveHandle(this, 0, CPoint(target.x - from.x, target.y - from.y));
    doc->AddObj(obj);
    // The object was read from a copy of its source, so its VID is reset and created anew, after
    // AddObj has given it this document.
    obj->ResetUniqueVID();
    obj->CreateUniqueVID();
    SelectObj(obj, TRUE);
    doc->OnChildPosChange(obj);
  }
  doc->SetModifiedFlag(TRUE);
  return TRUE;
}

// ---- commands -----------------------------------------------------------

void CDraxelView::DeleteSelection() {
  CDraxelDoc* doc = GetDocument();
  if (!doc) return;
  // A copy is needed because DeSelectObj shortens m_selection during the loop.
  const std::vector<CDrawObj*> objects = SelectedObjects();
  if (objects.empty()) return;
  // One step spans all the deletions up to Commit, so a single undo brings them back. It is opened
  // only after the empty selection has been ruled out.
  CEditStep step(doc, IDS_UNDO_DELETE);
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    CDrawObj* obj = *it;
    DeSelectObj(obj);
    if (CDrawObj* parent = obj->GetParentObj()) {
      // The parent, or the document for a top-level object, unlinks the object before it is
      // notified, so whatever it lays out in response no longer counts it.
      parent->RemoveObj(obj, 0);
      parent->OnChildRemove(obj);
    } else {
      doc->RemoveObj(obj);
      doc->OnChildRemove(obj);
    }
    // The repaint needs the object's rectangle, so it comes before Remove; the object is not
    // touched afterwards.
    obj->Invalidate(this);
    obj->Remove();
    doc->SetModifiedFlag(TRUE);
  }
  step.Commit();
}

void CDraxelView::OnEditClear() { DeleteSelection(); }

void CDraxelView::OnEditCopy() { CopyToClipboard(); }

void CDraxelView::OnEditCut() {
  // The copy has to come first, as DeleteSelection empties the selection it is made from.
  OnEditCopy();
  DeleteSelection();
}

void CDraxelView::OnEditPaste() {
  COleDataObject data;
  if (!data.AttachClipboard()) return;
  DoPasteItem(data);
  data.Release();
}

void CDraxelView::OnUpdateEditSelection(CCmdUI* pCmdUI) {
  CDraxelDoc* doc = GetDocument();
  pCmdUI->Enable(!m_selection.IsEmpty() && doc && doc->m_bEditEnable);
}

void CDraxelView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  CDraxelDoc* doc = GetDocument();
  COleDataObject data;
  data.AttachClipboard();
  const bool available = data.IsDataAvailable(QuendarFormat()) || data.CanCreateItem();
  pCmdUI->Enable(doc && doc->m_bEditEnable && available);
}

void CDraxelView::OnAssignParent() { m_nAssignParent = m_nAssignParent ? 0 : 1; }

void CDraxelView::OnUpdateAssignParent(CCmdUI* pCmdUI) {
  CDraxelDoc* doc = GetDocument();
  bool creating = false;
  // One selected object with the creating parent type is enough to offer the command, unless the
  // last selected object is a well.
  for (CDrawObj* obj : SelectedObjects()) creating = creating || obj->GetParentType() == PARENT_TYPE_CREATING;
  const CDrawObj* last = GetLastSelected();
  const bool lastIsWell = last && last->IsWell();
  pCmdUI->Enable(creating && doc && doc->m_bEditEnable && !lastIsWell);
  // The check mark follows the mode itself, even while the command is disabled.
  pCmdUI->SetCheck(m_nAssignParent == 1 ? 1 : 0);
}
