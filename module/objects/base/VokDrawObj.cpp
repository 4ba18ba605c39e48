/*
 * Keeps a plot object's head, body, depth range and data-file binding consistent with one another.
 * The body's top edge stands for m_TopDepth and m_DepC is the depth per plot unit; a new depth
 * range or scale therefore moves the bottom edge while the top stays. Changes of rectangle, depth
 * or file set m_bReload to mark the data as stale. Children are adjusted from the old geometry, so
 * they are handled before the object's own fields change.
 */
#include "module/objects/base/VokDrawObj.h"

#include "module/objects/well/WellObj.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/String.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"

IMPLEMENT_SERIAL(CVokDrawObj, CDrawObj, 0)

const char CVokDrawObj::kVersion[] = "3.01  ";
const char kNoWellName[] = "########";

CVokDrawObj::CVokDrawObj()
    : m_HeadFont(DefaultGuiFont()),
      m_HeadFill(MakeLogSymbol("SYSTEM", SYMBOL_PLAIN_FILL, 0xC0C0C0, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT)) {
  m_ClassName = "CVokDrawObj";
  m_Version = kVersion;
  m_HeadPen.lopnStyle = PS_SOLID;
  m_HeadPen.lopnWidth = CPoint(1, 0);
  m_HeadPen.lopnColor = 0;
}

CVokDrawObj::~CVokDrawObj() {
  // The focus copy is owned here, so whoever deletes it earlier must also clear the pointer.
  delete m_pFocusObj;
  m_CrossMenu.Destroy();
  m_ScriptMenu.Destroy();
}

bool CVokDrawObj::HasNoWellName(const char* path) {
  return !path || !*path || corvane::EqualsNoCase(path, kNoWellName);
}

// ---- creation and binding -------------------------------------------------

int CVokDrawObj::CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent,
                           CDraxelDoc* doc) {
  const int result = CDrawObj::CreateObj(name, rect, parent, doc);
  // Only the path is stored; the data flags wait for InitVokObject. The rectangle gives just its
  // corner: at (100, 200) the head spans 100..160 by 200..240 and the body is an empty strip at y
  // 240.
  m_WellName = path ? path : "";
  if (name && *name) m_AliasName = name;
  PlaceHead(rect.TopLeft(), kHeadWidth, kHeadHeight);
  return result;
}

void CVokDrawObj::PlaceHead(const CPoint& corner, int width, int height) {
  m_HeadRect = CRect(corner.x, corner.y, corner.x + width, corner.y + height);
  // An empty body under the head; the depth scale gives it its height.
  m_Rect = CRect(m_HeadRect.left, m_HeadRect.bottom, m_HeadRect.right, m_HeadRect.bottom);
}

// Children get the path before the comparison, so they are brought into line even when this object
// already has it.
void CVokDrawObj::SetWellName(const char* path) {
  const char* newPath = path ? path : "";
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) vok->SetWellName(newPath);
    else if (auto* text = dynamic_cast<CTextObj*>(child)) text->SetWellName(newPath);
    else if (auto* table = dynamic_cast<CTableObj*>(child)) table->SetWellName(newPath);
  }
  if (corvane::EqualsNoCase(newPath, m_WellName.str())) return;
  m_WellName = newPath;
  InitVokObject();
}

int CVokDrawObj::IsDepthUnitOK(const char* unit) {
  const bool feet = m_pDocument && m_pDocument->m_nDepthUnit == DEPTH_UNIT_FEET;
  return corvane::EqualsNoCase(unit ? unit : "", feet ? "FEET" : "M") ? 1 : 0;
}

int CVokDrawObj::MatchVokObject(const char* file, const char* object, int kind) {
  return corvane::EqualsNoCase(object ? object : "", m_VokObjName.str()) &&
                 corvane::EqualsNoCase(file ? file : "", m_WellName.str()) && kind == m_nObjType
             ? 1
             : 0;
}

int CVokDrawObj::MatchWell(const char* file) {
  return corvane::EqualsNoCase(file ? file : "", m_WellName.str()) ? 1 : 0;
}

// The step follows the enclosing well even for an object without a file, because it is taken
// before the name check.
void CVokDrawObj::InitVokObject() {
  if (CWellObj* well = ParentWell()) m_Step = well->m_ZoneStep;
  m_bReload = 1;
  m_bNoData = 0;
  if (HasNoWellName(m_WellName)) return;
  ReadDataFlags();
}

void CVokDrawObj::ReadDataFlags() {
  if (m_VokObjName.IsEmpty()) return;
  CVokIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READ, 1024, 512, 0)) return;
  m_bFileOpen = 1;
  const int handle = file.OpenTable(m_VokObjName);
  if (handle > 0) {
    m_bObjFound = 1;
    file.CloseTable(handle);
  }
  file.Close();
}

CDrawObj* CVokDrawObj::GetParentWell() { return ParentWell(); }

CWellObj* CVokDrawObj::ParentWell() {
  for (CDrawObj* p = this; p; p = p->GetParentObj())
    if (auto* well = dynamic_cast<CWellObj*>(p)) return well;
  return nullptr;
}

// ---- head and body ----------------------------------------------------------

CRect CVokDrawObj::GetHeadRect() {
  if (m_bShowHead) return m_HeadRect;
  // A hidden head is a line of zero height on the body's top; m_HeadRect keeps the real size for
  // when it is shown again.
  return CRect(m_HeadRect.left, m_Rect.top, m_HeadRect.right, m_Rect.top);
}

void CVokDrawObj::SetHeadRect(const CRect& r) {
  if (r == m_HeadRect) return;
  m_HeadRect.left = r.left;
  m_HeadRect.right = r.right;
  if (r.Height() != 0) {
    m_HeadRect.top = r.top;
    m_HeadRect.bottom = r.bottom;
  } else if (!m_bShowHead && r.bottom != m_HeadRect.bottom) {
    // A flat rectangle is what GetHeadRect gives for a hidden head, so the stored height is kept
    // and only the position follows. A head at 200..240 given a line at 300 moves to 260..300.
    m_HeadRect.OffsetRect(0, r.bottom - m_HeadRect.bottom);
  }
  SetRect(CRect(r.left, m_Rect.top, r.right, m_Rect.bottom));
}

namespace {
// A proportional child keeps its place relative to the body; an axis whose
// old extent is zero gives no proportion and stays as it was.
LONG ScaledEdge(LONG edge, LONG oldStart, LONG oldExtent, LONG newStart, LONG newExtent) {
  if (oldExtent == 0) return edge;
  // The product is widened to 64 bits before dividing. Edge 150 in a body starting at 100 with
  // extent 200 lands at 200 when the extent grows to 400.
  const long long scaled = static_cast<long long>(edge - oldStart) * newExtent / oldExtent;
  return static_cast<LONG>(scaled + newStart);
}
}  // namespace

void CVokDrawObj::SetRect(const CRect& rect) {
  if (rect == m_Rect) return;
  m_bReload = 1;
  m_HeadRect.left = rect.left;
  m_HeadRect.right = rect.right;
  CRect r = rect;
  r.NormalizeRect();
  const CRect old = m_Rect;
  // Half the width change keeps a laid-out child centred as before: a body going from 100..200 to
  // 120..260 shifts it by 20 + 20 = 40, as its centre goes from 150 to 190.
  const int shiftX = (r.left - old.left) + (r.Width() - old.Width()) / 2;
  const int shiftY = r.top - old.top;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    const CRect c = child->GetRect();
    if (child->GetParentType() == PARENT_TYPE_LAYOUT) {
      child->SetRect(CRect(c.left + shiftX, c.top + shiftY, c.right + shiftX, c.bottom + shiftY));
    } else if (child->GetParentType() == PARENT_TYPE_PROPORTIONAL) {
      const LONG left = ScaledEdge(c.left, old.left, old.Width(), r.left, r.Width());
      const LONG top = ScaledEdge(c.top, old.top, old.Height(), r.top, r.Height());
      // Only the top-left corner is scaled; its displacement is passed on as an offset, and the
      // child's size is not scaled here.
      child->MoveHandle(nullptr, 0, CPoint(left - c.left, top - c.top));
    }
  }
  m_Rect = r;
}

// Unlike SetRect, this leaves the children and m_bReload alone.
void CVokDrawObj::Move(const CPoint& offset) {
  m_Rect.OffsetRect(offset.x, offset.y);
  m_HeadRect.OffsetRect(offset.x, offset.y);
}

int CVokDrawObj::GetMinHeight() { return m_nDrawDirect == VOK_DRAW_HORIZONTAL ? 0 : 20; }

int CVokDrawObj::GetMinWidth() { return m_nDrawDirect == VOK_DRAW_HORIZONTAL ? 20 : 0; }

// ---- depth --------------------------------------------------------------------

// Depths far off the plot (or a depth per unit of 0) land at the drawing range's edge.
int CVokDrawObj::DepthToYCoor(double depth) {
  // With top depth 1000 at y 200 and 0.5 per unit, depth 1010 gives 20 + 200 = 220. YCoorToDepth
  // inverts this, except for what rounding and clamping lose.
  return corvane::ClampToDrawingRange(Round((depth - m_TopDepth) / m_DepC + m_Rect.top));
}

double CVokDrawObj::YCoorToDepth(int y) { return (y - m_Rect.top) * m_DepC + m_TopDepth; }

void CVokDrawObj::SetDepth(double top, double bottom) {
  // This uses the old top depth, so it must run before m_TopDepth changes. Children keep their
  // depths: moving the top from 1000 to 1010 at 0.5 per unit shifts them up by 20.
  const int dy = m_Rect.top - DepthToYCoor(top);
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    CRect c = child->GetRect();
    c.OffsetRect(0, dy);
    child->SetRect(c);
  }
  if (top == m_TopDepth && bottom == m_BottomDepth) return;
  m_TopDepth = top;
  m_BottomDepth = bottom;
  // DepthToYCoor measures from m_TopDepth, so the new top must already be stored.
  m_Rect.bottom = DepthToYCoor(bottom);
  m_bReload = 1;
  InitVokObject();
}

void CVokDrawObj::OnChangeDepC(double depC, int) {
  // Uses the argument because DepthToYCoor would divide by m_DepC, which has not been set here.
  // The caller's anchor is ignored; the base call gets the head's bottom instead.
  m_Rect.bottom = Round((m_BottomDepth - m_TopDepth) / depC + m_Rect.top);
  m_bNoData = 0;
  m_bReload = 1;
  CDrawObj::OnChangeDepC(depC, GetHeadRect().bottom);
}
