// The plot view's mouse handling on top of the view base's gestures: the
// cursor and tooltip of the point under the mouse, the rubber band, the text
// drag of a tip's value into edit boxes and property grids, and the context
// menu where no object is hit.
#include "module/res/ModuleResources.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "module/shell/view/ViewIds.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/ui/BCGPPropList.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/TextClipboard.h"

namespace {
// The tool's place until the first tip moves it.
const CRect kInitialToolRect(100, 100, 150, 150);
// Around the tip's rectangle, in pixels, so that small moves keep the tip.
constexpr int kTipMargin = 10;
// Around the text of the drag image.
constexpr int kDragImagePadding = 3;
// The drag image hangs above the pointer.
const CPoint kDragHotSpot(0, 20);
constexpr COLORREF kWhite = 0xFFFFFF;

CString AfterFirstBlank(const CString& text) {
  const int blank = text.Find(' ');
  return blank < 0 ? text : text.Mid(blank + 1);
}

CString AfterLastBlank(const CString& text) {
  const int blank = text.ReverseFind(' ');
  return blank < 0 ? text : text.Mid(blank + 1);
}

// The enabled value item of the grid at a screen point, nullptr when there is none.
CBCGPProp* EditableValueAt(CBCGPPropList& grid, CPoint screen, CPoint& local) {
  local = screen;
  grid.ScreenToClient(&local);
  CBCGPProp::ClickArea area = CBCGPProp::ClickName;
  CBCGPProp* prop = grid.HitTest(local, &area);
  if (!prop || prop->IsGroup() || !prop->IsEnabled() || area != CBCGPProp::ClickValue) return nullptr;
  return prop;
}

void ShowCursor(HCURSOR cursor) { ::SetCursor(cursor ? cursor : AfxLoadSystemCursor(IDC_ARROW)); }
}  // namespace

// ---- set-up and relaying ---------------------------------------------------------------

BOOL CCorvaneView::PreTranslateMessage(MSG* pMsg) {
  if (m_ToolTip.GetSafeHwnd() && pMsg) m_ToolTip.RelayEvent(pMsg);
  return CSembrinView::PreTranslateMessage(pMsg);
}

void CCorvaneView::OnInitialUpdate() {
  CSembrinView::OnInitialUpdate();
  if (m_ToolTip.GetSafeHwnd()) return;
  m_ToolTip.Create(this);
  m_ToolTip.AddTool(this, "0.1234", &kInitialToolRect, ID_VIEW_TOOLTIP);
  m_ToolTip.Activate(FALSE);
}

// ---- button press ---------------------------------------------------------------------------

void CCorvaneView::OnLButtonDown(UINT nFlags, CPoint point) {
  CSembrinView::OnLButtonDown(nFlags, point);
  CCorvaneDoc* doc = PlotDocument();
  if (!m_bTracking || !doc || !(nFlags & MK_SHIFT)) return;
  const CPoint plot = ClientToPlot(point);
  CRect rect(plot, plot);
  CString text;
  if (!doc->OnToolTip(this, rect, text) || text.IsEmpty()) return;
  SetCapture();
  ShowCursor(AfxLoadSystemCursor(IDC_ARROW));
  m_bTextDrag = TRUE;
  // "GR 85.3" drags "85.3": the name before the first blank stays behind.
  const CString dragText = AfterFirstBlank(text);
  CreateTextImageDrag(dragText);
  CTextClipboard::SetText(AfterLastBlank(dragText), nullptr);
  CPoint screen = point;
  ClientToScreen(&screen);
  m_DragImage.BeginDrag(0, kDragHotSpot);
  CImageList::DragEnter(nullptr, screen);
}

BOOL CCorvaneView::CreateTextImageDrag(CString text) {
  CClientDC dc(this);
  CGdiObject* font = GetStockObject(DEFAULT_GUI_FONT);
  CGdiObject* oldFont = dc.SelectObject(font);
  const CSize extent = dc.GetTextExtent(text);
  dc.SelectObject(oldFont);
  const CSize size(extent.cx + 2 * kDragImagePadding, extent.cy + 2 * kDragImagePadding);

  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy);
  {
    std::unique_ptr<CDC> memory = dc.CreateCompatibleDC();
    CBitmap* oldBitmap = memory->SelectObject(&bitmap);
    CGdiObject* oldMemoryFont = memory->SelectObject(font);
    const CRect whole(0, 0, size.cx, size.cy);
    memory->FillSolidRect(whole, kWhite);
    memory->SetBkMode(TRANSPARENT);
    memory->SetTextColor(0);
    memory->TextOut(kDragImagePadding, kDragImagePadding, text);
    CBrush black(0);
    memory->FrameRect(whole, &black);
    memory->SelectObject(oldMemoryFont);
    memory->SelectObject(oldBitmap);
  }
  m_DragImage.DeleteImageList();
  m_DragImage.Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK, 1, 1);
  m_DragImage.Add(&bitmap, kWhite);
  return TRUE;
}

// ---- moves ------------------------------------------------------------------------------------

void CCorvaneView::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bTextDrag) {
    CPoint screen = point;
    ClientToScreen(&screen);
    CImageList::DragMove(screen);
    MoveTextDrag(screen);
    return;
  }
  CCorvaneDoc* doc = PlotDocument();
  if (!m_bTracking || !doc) return;
  const CPoint plot = ClientToPlot(point);
  if (GetCapture() != this) {
    TrackHover(nFlags, plot, point);
    return;
  }
  if (m_bTipActive) {
    m_ToolTip.Activate(FALSE);
    m_bTipActive = FALSE;
  }
  if (CDrawObj::m_SelectMode == SELECT_RUBBER_BAND) {
    DrawRubberBand(CDrawObj::c_down, CDrawObj::c_last);
    DrawRubberBand(CDrawObj::c_down, plot);
  }
  for (CDrawObj* obj : SelectedObjects()) obj->OnMouseMove(this, nFlags, plot);
  CDrawObj::c_last = plot;
}

void CCorvaneView::TrackHover(UINT nFlags, const CPoint& plot, CPoint) {
  CCorvaneDoc* doc = PlotDocument();
  switch (CDrawObj::c_ToolShape) {
    case TOOL_SELECT:
    case TOOL_SELECT_ASK_DOCUMENT:
      if (!doc->OnSetCursor(this, nFlags, plot)) ShowCursor(AfxLoadSystemCursor(IDC_ARROW));
      break;
    case TOOL_UP_ARROW: ShowCursor(AfxLoadSystemCursor(IDC_UPARROW)); break;
    default: ShowCursor(AfxLoadSystemCursor(IDC_CROSS)); break;
  }
  if (!m_ToolTip.GetSafeHwnd()) return;

  CRect rect(plot, plot);
  CString text;
  CDrawObj* last = GetLastSelected();
  BOOL found = last && last->OnToolTip(this, rect, text);
  if (!found) {
    rect = CRect(plot, plot);
    text.Empty();
    found = doc->OnToolTip(this, rect, text);
  }
  if (!found || text.IsEmpty()) {
    m_ToolTip.SetTitle(TTI_NONE, "");
    m_ToolTip.Activate(FALSE);
    m_bTipActive = FALSE;
    m_strTipText.Empty();
    return;
  }
  m_strTipText = text;
  CRect tool = PlotToClient(rect);
  tool.InflateRect(kTipMargin, kTipMargin);
  m_ToolTip.SetToolRect(this, ID_VIEW_TOOLTIP, &tool);
  const int lineFeed = text.Find('\n');
  if (lineFeed >= 0) {
    m_ToolTip.SetTitle(TTI_NONE, text.Left(lineFeed));
    m_ToolTip.UpdateTipText(text.Mid(lineFeed + 1), this, ID_VIEW_TOOLTIP);
  } else {
    m_ToolTip.UpdateTipText(text, this, ID_VIEW_TOOLTIP);
  }
  m_ToolTip.Activate(TRUE);
  m_bTipActive = TRUE;
}

void CCorvaneView::MoveTextDrag(CPoint screen) {
  CWnd* under = CWnd::WindowFromPoint(screen);
  if (auto* edit = dynamic_cast<CEdit*>(under)) {
    edit->SetFocus();
    CPoint local = screen;
    edit->ScreenToClient(&local);
    const LRESULT hit = edit->SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(local.x, local.y));
    const WPARAM caret = LOWORD(static_cast<std::uintptr_t>(hit));
    edit->SendMessage(EM_SETSEL, caret, static_cast<LPARAM>(caret));
    edit->SendMessage(EM_SCROLLCARET);
    edit->Invalidate();
    ShowCursor(AfxLoadModuleCursor(IDC_TEXT_DROP));
    return;
  }
  if (auto* grid = dynamic_cast<CBCGPPropList*>(under)) {
    grid->SetFocus();
    CPoint local;
    if (CBCGPProp* prop = EditableValueAt(*grid, screen, local)) {
      grid->SetCurSel(prop);
      ShowCursor(AfxLoadModuleCursor(IDC_TEXT_DROP));
    } else {
      grid->SetCurSel(nullptr);
      ShowCursor(AfxLoadSystemCursor(IDC_ARROW));
    }
    return;
  }
  ShowCursor(AfxLoadSystemCursor(IDC_ARROW));
}

// ---- release -----------------------------------------------------------------------------------

void CCorvaneView::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bTextDrag) {
    ReleaseCapture();
    m_bTextDrag = FALSE;
    CImageList::EndDrag();
    m_DragImage.DeleteImageList();
    CPoint screen = point;
    ClientToScreen(&screen);
    DropText(screen);
  }
  CSembrinView::OnLButtonUp(nFlags, point);
}

void CCorvaneView::DropText(CPoint screen) {
  CWnd* under = CWnd::WindowFromPoint(screen);
  if (auto* edit = dynamic_cast<CEdit*>(under)) {
    edit->SendMessage(WM_PASTE);
    return;
  }
  auto* grid = dynamic_cast<CBCGPPropList*>(under);
  if (!grid) return;
  CPoint local;
  CBCGPProp* prop = EditableValueAt(*grid, screen, local);
  if (!prop || !grid->EditItem(prop, &local)) return;
  if (CEdit* inPlace = grid->GetInPlaceEdit()) inPlace->SendMessage(WM_PASTE);
}

// ---- right button --------------------------------------------------------------------------

void CCorvaneView::OnRButtonDown(UINT, CPoint) {}

void CCorvaneView::OnContextMenu(CWnd*, CPoint screen) {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  CPoint client = screen;
  ScreenToClient(&client);
  const CPoint plot = ClientToPlot(client);
  CDrawObj::m_SelectMode = SELECT_NONE;
  if (CDrawObj* hit = doc->ObjectAt(this, plot)) {
    if (!IsSelected(hit)) SelectObj(hit, FALSE);
    hit->OnRButtonDown(this, MK_RBUTTON, plot);
    return;
  }
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CMenu menu;
  if (!menu.LoadMenu(IDR_VIEW_CONTEXT_MENU)) return;
  if (CMenu* popup = menu.GetSubMenu(0))
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}
