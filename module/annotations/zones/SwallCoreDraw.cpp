// Drawing the sidewall cores beside their depths, each an oil/gas-show
// symbol over a lithology symbol, cores that would overlap set side by
// side; and finding them again under the mouse.
#include "module/annotations/zones/ListDrag.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "platform/gdi/SaveDcGuard.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/SymbolLib.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

namespace {
// A core stands this far right of the body's left edge, and cores that
// would overlap step aside by the symbol's width and this gap.
constexpr int kCoreGap = 4;
constexpr COLORREF kSelectedColour = 0x0000FF;
constexpr COLORREF kColour = 0x000000;
constexpr COLORREF kBackColour = 0xFFFFFF;
// The scale factor at which symbols are drawn whole, one cell a device unit.
constexpr int kNaturalScale = 100;
// The hit code of the body of an unselected list off its cores: no gesture, no menu.
constexpr int kHitOffCores = 8;

// Each row of the symbol from (x, top) down, one plot unit a row.
void DrawRows(CDC* dc, CBitmapBrush& brush, int x, int top) {
  const SymbolBitmap* bitmap = brush.GetSymbol();
  if (!bitmap) return;
  for (int r = 0; r < bitmap->Height(); ++r) DrawHorLine(x, x + bitmap->Width(), top + r, &brush, dc);
}

// " label:name" when the group names the symbol.
void AppendSymbolName(CString& text, const char* group, int index, UINT labelId) {
  const CSymbolLib* lib = GetSymbolLib();
  if (lib->GetSymbolCount(group) < 1) return;
  const CString name = lib->GetSymbolName(group, index);
  if (name.IsEmpty()) return;
  text += " " + LoadModuleString(labelId) + ":" + name;
}
}  // namespace

bool CSwallCoreObj::DrawsWholeSymbols(CDC* dc) const {
  return dc->IsPrinting() || !m_pDocument || m_pDocument->m_nScaleFactor == kNaturalScale;
}

CSize CSwallCoreObj::SymbolSize(CDC* dc) const {
  const SymbolBitmap* bitmap = GetSymbolLib()->GetSymbolBitmap(kShowGroup, 0);
  CSize size = bitmap ? bitmap->Size() : CSize(0, 0);
  if (DrawsWholeSymbols(dc)) dc->DPtoLP(&size);
  return size;
}

void CSwallCoreObj::DrawClient(CDC* dc) {
  if (!dc) return;
  const CRect area = AreaAlongHole(m_Rect);
  if (!dc->RectVisible(area)) return;
  CSaveDcGuard saved(*dc);
  CRect clip = area;
  if (!dc->IsPrintPreview()) {
    CRect box;
    dc->GetClipBox(&box);
    clip.IntersectRect(clip, box);
  }
  dc->LPtoDP(&clip);
  CRgn region;
  region.CreateRectRgnIndirect(&clip);
  dc->SelectClipRgn(&region);

  CVokDrawObj::DrawClient(dc);
  m_CoreRects.clear();
  if (m_Points.empty()) return;
  const CSize symbol = SymbolSize(dc);
  for (int i = 0; i < PointCount(); ++i) {
    const int y = PointY(i);
    CRect rect(m_Rect.left + kCoreGap, y - symbol.cy, m_Rect.left + kCoreGap + symbol.cx + kCoreGap, y + symbol.cy + 2);
    for (const CRect& before : m_CoreRects) {
      CRect common;
      if (common.IntersectRect(rect, before)) rect.OffsetRect(symbol.cx + kCoreGap, 0);
    }
    m_CoreRects.push_back(rect);
    if (dc->RectVisible(AreaAlongHole(rect))) DrawCore(dc, i, rect, y, symbol);
  }
}

void CSwallCoreObj::DrawCore(CDC* dc, int index, const CRect& rect, int y, const CSize& symbol) {
  const SWALL_CORE_POINT* core = Core(index);
  CWellObj* well = ParentWell();
  const COLORREF colour = corvane::list_drag::Contains(m_SelPointIndex, index) ? kSelectedColour : kColour;
  const int x = rect.left + (well ? well->GetOffsetX(core->fDepth) : 0);
  CBitmapBrush show(MakeLogSymbol(kShowGroup, core->nOilGas, colour, kBackColour, SYMBOL_MODE_TRANSPARENT), dc);
  CBitmapBrush lithology(MakeLogSymbol(kLithologyGroup, core->nLith, colour, kBackColour, SYMBOL_MODE_TRANSPARENT),
                         dc);
  // Symbol corners and rows are placed in plot units, then drawn in page
  // units where the well-base flag asks for them.
  CPoint at[3] = {{x, rect.top}, {x, rect.top + symbol.cy - 1}, {x, y}};
  if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(at, 3);
  if (DrawsWholeSymbols(dc)) {
    DrawSymbol(dc, at[0].x, at[0].y, &show);
    DrawSymbol(dc, at[1].x, at[1].y, &lithology);
    return;
  }
  // Row by row, the patterns aligned on the core's depth.
  CPoint origin = at[2];
  dc->LPtoDP(&origin);
  dc->SetBrushOrg(origin);
  DrawRows(dc, show, at[2].x, at[2].y - symbol.cy);
  DrawRows(dc, lithology, at[2].x, at[2].y);
}

// ---- hit codes and tool tips ------------------------------------------------------------

int CSwallCoreObj::HitTest(CDraxelView* view, const CPoint& point) {
  const int code = CVokDrawObj::HitTest(view, point);
  if (code >= 0) return code;
  if (!m_Rect.PtInRect(point)) return -1;
  m_nCurPoint = -1;
  CWellObj* well = ParentWell();
  const int shift = well ? well->GetOffsetX(YCoorToDepth(point.y)) : 0;
  const int count = std::min(static_cast<int>(m_CoreRects.size()), PointCount());
  for (int i = 0; i < count; ++i) {
    CRect rect = m_CoreRects[static_cast<size_t>(i)];
    rect.OffsetRect(shift, 0);
    if (!rect.PtInRect(point)) continue;
    m_nCurPoint = i;
    return PointHitCode(i);
  }
  if (!m_bSelected) return kHitOffCores;
  return InSelectionBand(point) ? POINT_HIT_GROUP : POINT_HIT_BODY;
}

BOOL CSwallCoreObj::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  const int code = HitTest(view, rect.TopLeft());
  const SWALL_CORE_POINT* core = Core(m_nCurPoint);
  if ((code != POINT_HIT_POINT && code != POINT_HIT_GROUP) || !core) return CDepthPointObj::OnToolTip(view, rect, text);
  text = LoadModuleString(IDS_STATUS_DEPTH) + ":" + dtos(corvane::depth_step::RoundToStep(core->fDepth, m_Step));
  AppendSymbolName(text, kLithologyGroup, core->nLith, IDS_CORE_LITHOLOGY);
  AppendSymbolName(text, kShowGroup, core->nOilGas, IDS_CORE_SHOW);
  return TRUE;
}
