/*
 * Gives a track its defaults and its first geometry, converts between plot y and depth, and
 * answers questions about its document, parents and children. CreateObj sets the depth range and
 * the client area, which both conversions rely on, so it has to run before their results mean
 * anything. SetWellName pushes the data-file path down the tree of children, and the depth
 * column's settings leave and return as one DEPTH_SCALE.
 */
#include "module/objects/track/TrackObj.h"

#include "module/objects/base/PlotContext.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/core/DrawingLimits.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_SERIAL(CTrackObj, CDrawObj, 0)

const char CTrackObj::kVersion[] = "3.06  ";

namespace {
// Light grey, dark grey and black, matching the default tick intervals 1, 5 and 10, so the
// coarsest ticks stand out most.
constexpr COLORREF kTickColours[3] = {0xC0C0C0, 0x808080, 0x000000};

LOGSYMBOL BandFill() { return MakeLogSymbol("SYSTEM", SYMBOL_PLAIN_FILL, 0xC0C0C0, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT); }

LOGFONT DownwardFont() {
  LOGFONT font = DefaultGuiFont();
  font.lfEscapement = kDownwardEscapement;
  return font;
}
}  // namespace

CTrackObj::CTrackObj()
    : m_TitleFont(DefaultGuiFont()),
      m_DepthTitleFont(DownwardFont()),
      m_DepthLabelFont(DownwardFont()),
      m_FramePen(SolidLogPen(0)),
      m_TitleFill(BandFill()),
      m_HeadFill(BandFill()),
      m_ClientFill(BandFill()),
      m_DepthFill(BandFill()) {
  m_ClassName = "CTrackObj";
  m_Version = kVersion;
  m_Title = LoadModuleString(IDS_TRACK_DEFAULT_TITLE);
  // A negative height asks for the character height instead of the cell height.
  m_DepthLabelFont.lfHeight = -10;
  for (int i = 0; i < 3; ++i) m_DepthTickPen[i] = SolidLogPen(kTickColours[i]);
}

// The two menus are released here because OnRButtonDown detaches them from each context menu it
// shows.
CTrackObj::~CTrackObj() {
  delete m_pGridObj;
  delete m_pFocusObj;
  m_CrossMenu.Destroy();
  m_ScriptMenu.Destroy();
}

int CTrackObj::CreateObj(const CRect& rect, CDrawObj* parent, CDraxelDoc* doc, double top, double bottom) {
  const int result = CDrawObj::CreateObj("", rect, parent, doc);
  m_TopDepth = top;
  m_BottomDepth = bottom;
  // Starts with no height, because DepthToYCoor in the next step reads this rectangle's top as
  // well as m_TopDepth.
  m_ClientRect = CRect(rect.left, rect.top, rect.right, rect.top);
  m_ClientRect.bottom = DepthToYCoor(bottom);
  // Lets CreateObj run again on the same track without leaking the earlier grid.
  delete m_pGridObj;
  m_pGridObj = new CGridObj(m_ClientRect, top, bottom, GRID_SCALE_LINEAR);
  m_pGridObj->m_pTrack = this;
  m_pGridObj->SetDepC(m_DepC);
  m_HeadRect = CRect(m_ClientRect.left, m_ClientRect.top - kHeadHeight, m_ClientRect.right, m_ClientRect.top);
  m_TitleRect = CRect(m_HeadRect.left, m_HeadRect.top - kTitleHeight, m_HeadRect.right, m_HeadRect.top);
  m_Rect = CRect(m_TitleRect.left, m_TitleRect.top, m_ClientRect.right, m_ClientRect.bottom);
  // Placed whether or not the column is shown.
  m_DepthRect = CRect(m_ClientRect.left, m_HeadRect.top, m_ClientRect.left + kDepthWidth, m_ClientRect.bottom);
  // The three head areas all start as the whole head band.
  m_VertVokRect = m_HoriVokRect = m_TrackRect = m_HeadRect;
  return result;
}

// A null path is stored as an empty string. Child tracks pass the name on to their own children;
// children of other kinds than the four tested here are skipped.
void CTrackObj::SetWellName(const char* path) {
  m_WellName = path ? path : "";
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (auto* track = dynamic_cast<CTrackObj*>(child)) track->SetWellName(m_WellName);
    else if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) vok->SetWellName(m_WellName);
    else if (auto* text = dynamic_cast<CTextObj*>(child)) text->SetWellName(m_WellName);
    else if (auto* table = dynamic_cast<CTableObj*>(child)) table->SetWellName(m_WellName);
  }
}

int CTrackObj::InsertObj(CDrawObj*, CRect) { return 0; }

// Depth grows downwards by m_DepC per unit: with the client top at 100, a top depth of 1000 and
// 0.5 per unit, y 300 gives 1100. DepthToYCoor is the inverse, but it rounds to whole units, so a
// depth sent there and back can differ slightly.
double CTrackObj::YCoorToDepth(int y) { return (y - m_ClientRect.top) * m_DepC + m_TopDepth; }

// Depths far off the plot (or a depth per unit of 0) land at the drawing range's edge.
int CTrackObj::DepthToYCoor(double depth) {
  return corvane::ClampToDrawingRange(Round((depth - m_TopDepth) / m_DepC + m_ClientRect.top));
}

CDrawObj* CTrackObj::GetParentWell() { return ParentWell(); }

// The search starts at the track itself and climbs the parents, so the nearest well wins.
CWellObj* CTrackObj::ParentWell() {
  for (CDrawObj* p = this; p; p = p->GetParentObj())
    if (auto* well = dynamic_cast<CWellObj*>(p)) return well;
  return nullptr;
}

bool CTrackObj::EditingEnabled() const { return !m_pDocument || m_pDocument->m_bEditEnable; }

bool CTrackObj::TemplateEditing() const {
  const CPlotContext* plot = PlotContextOf(m_pDocument);
  return !plot || plot->IsEditTemplate();
}

bool CTrackObj::SymmetricHead() const {
  const CPlotContext* plot = PlotContextOf(m_pDocument);
  return plot && plot->IsSymmetricHead();
}

CRect CTrackObj::PageRect() const {
  if (m_pDocument) return m_pDocument->GetRect();
  return CRect(0, 0, 2147483647, 2147483647);
}

// Works on a copy, so the caller's rectangle keeps its plot coordinates.
CRect CTrackObj::ToDrawing(CRect r) const {
  if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(&r);
  return r;
}

// Takes the depth at the bottom of the whole track rectangle, since the well's offset varies with
// depth.
int CTrackObj::BottomOffsetX() {
  CWellObj* well = ParentWell();
  return well ? well->GetOffsetX(YCoorToDepth(m_Rect.bottom)) : 0;
}

CRect CTrackObj::ParentRect() const { return m_pParentObj ? m_pParentObj->GetRect() : PageRect(); }

bool CTrackObj::HasVokChildren() const {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos)
    if (dynamic_cast<CVokDrawObj*>(m_ObjList.GetNextObj(pos))) return true;
  return false;
}

bool CTrackObj::HasVerticalVok() const {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    const auto* vok = dynamic_cast<CVokDrawObj*>(m_ObjList.GetNextObj(pos));
    if (vok && vok->GetDrawDirect() == VOK_DRAW_VERTICAL) return true;
  }
  return false;
}

// Copies field by field, and SetDepthScale mirrors it: a setting added to one must be added to the
// other, or it is lost when the page is confirmed. The column's title, position and visibility are
// not part of it.
DEPTH_SCALE CTrackObj::GetDepthScale() const {
  DEPTH_SCALE scale;
  scale.crLabelColor = m_DepthLabelColor;
  scale.lfLabelFont = m_DepthLabelFont;
  scale.nLabelPos = m_nDepthLabelPos;
  scale.nDepthType = m_nDepthType;
  for (int i = 0; i < 3; ++i) {
    scale.nTick[i] = m_nDepthTick[i];
    scale.nTickLen[i] = m_nDepthTickLen[i];
    scale.TickPen[i] = m_DepthTickPen[i];
  }
  scale.bRealDepth = m_bRealDepth;
  return scale;
}

void CTrackObj::SetDepthScale(const DEPTH_SCALE& scale) {
  m_DepthLabelColor = scale.crLabelColor;
  m_DepthLabelFont = scale.lfLabelFont;
  m_nDepthLabelPos = static_cast<WORD>(scale.nLabelPos);
  m_nDepthType = scale.nDepthType;
  for (int i = 0; i < 3; ++i) {
    m_nDepthTick[i] = scale.nTick[i];
    m_nDepthTickLen[i] = scale.nTickLen[i];
    m_DepthTickPen[i] = scale.TickPen[i];
  }
  m_bRealDepth = scale.bRealDepth;
}
