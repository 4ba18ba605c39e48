#include <cmath>

#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

void CDrawObj::Draw(CDraxelView* view, CDC* dc) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->Draw(view, dc);
}

void CDrawObj::DrawFill(CDraxelView* view, CDC* dc) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->DrawFill(view, dc);
}

void CDrawObj::DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) {
  if (state == normal || !dc) return;
  CBrush black(RGB(0, 0, 0));
  const int count = GetHandleCount();
  for (int handle = 1; handle <= count; ++handle) {
    CRect r = GetHandleRect(view, handle);
    if (state == active) dc->FillRect(&r, &black);
    else dc->FrameRect(&r, &black);
  }
}

void CDrawObj::DrawFocus(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view || nDragHandle < 0) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  CPen pen(PS_DOT, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> penGuard(*dc, &pen);
  CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  const int rop = dc->SetROP2(R2_XORPEN);
  CRect r = GetMaxRect();
  dc->Rectangle(&r);
  dc->SetROP2(rop);
}

void CDrawObj::DrawFocusObj(CDraxelView* view) { DrawFocus(view); }

void CDrawObj::InvalObj(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view) return;
  CRect r = GetMaxRect();
  r.InflateRect(4, 4);
  view->InvalidatePlotRect(r, FALSE);
  view->UpdateWindow();
}

void CDrawObj::InvalidateRect(const CRect& rect, CDraxelView* view) {
  if (view) {
    view->InvalidatePlotRect(rect, TRUE);
    return;
  }
  if (!m_pDocument) return;
  POSITION pos = m_pDocument->GetFirstViewPosition();
  while (pos) {
    if (auto* plotView = dynamic_cast<CDraxelView*>(m_pDocument->GetNextView(pos)))
      plotView->InvalidatePlotRect(rect, TRUE);
  }
}

void CDrawObj::Invalidate(CDraxelView* view) {
  CRect r = GetMaxRect();
  r.InflateRect(4, 4);
  InvalidateRect(r, view);
}

CDraxelView* CDrawObj::ActiveView() {
  CWnd* main = AfxGetMainWnd();
  auto* frame = dynamic_cast<CFrameWnd*>(main);
  if (!frame) return nullptr;
  CFrameWnd* active = frame->GetActiveFrame();
  return active ? dynamic_cast<CDraxelView*>(active->GetActiveView()) : nullptr;
}

// ---- helpers ------------------------------------------------------------

CString dtos(double value) {
  if (!std::isfinite(value)) return CString(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
  CString text;
  text.Format("%.6f", value);
  int end = text.GetLength();
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') --end;
  text = text.Left(end);
  if (text == "-0") text = "0";
  return text;
}

void PlotText(CDC* dc, const CString& text, const CRect& rect, const LOGFONT& font, COLORREF color) {
  if (!dc || text.IsEmpty()) return;
  CFont f;
  f.CreateFontIndirect(&font);
  CSelectGuard<CFont> fontGuard(*dc, &f);
  const COLORREF oldColor = dc->SetTextColor(color);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect r = rect;
  r.NormalizeRect();
  if (text.Find('\n') < 0) {
    dc->DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    // Several lines: centred as a block.
    CRect measure = r;
    dc->DrawText(text, &measure, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    const int offset = (r.Height() - measure.Height()) / 2;
    CRect lines = r;
    if (offset > 0) lines.top += offset;
    dc->DrawText(text, &lines, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
}

CRect LPtoHIMM(const CRect& rect) {
  // One plot unit is 0.254 mm, i.e. 25.4 hundredths of a millimetre.
  auto convert = [](LONG v) { return static_cast<LONG>(CDrawObj::Round(v * 25.4)); };
  return CRect(convert(rect.left), convert(rect.top), convert(rect.right), convert(rect.bottom));
}
