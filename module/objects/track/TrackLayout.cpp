// What the track's drawing, gestures and sheet need of its layout: depth
// range and scale, moving and resizing, the title band, the head band and
// the depth column, adding and removing children, minimum sizes and the
// children's notifications. The arrangement and alignment of the heads
// inside their areas comes with the arrangement routines.
#include <algorithm>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/core/MessageBox.h"
#include "suite/drawres/PlotDepthDialog.h"
#include "module/res/ModuleResources.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// Change hints of the document.
constexpr int kHintMoved = 2;
constexpr int kHintResized = 3;
constexpr int kHintRemoved = 4;
// Floors of the minimum sizes.
constexpr int kMinSize = 20;
constexpr int kMinTitleHeight = 10;
constexpr int kMinDepthWidth = 10;

bool LaidOut(const CDrawObj* obj) { return obj->GetParentType() == PARENT_TYPE_LAYOUT; }

std::vector<CVokDrawObj*> VokChildren(CQndObList& list, int direction) {
  std::vector<CVokDrawObj*> found;
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    auto* vok = dynamic_cast<CVokDrawObj*>(list.GetNextObj(pos));
    if (vok && LaidOut(vok) && vok->GetDrawDirect() == direction) found.push_back(vok);
  }
  return found;
}

std::vector<CTrackObj*> TrackChildren(CQndObList& list) {
  std::vector<CTrackObj*> found;
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    auto* track = dynamic_cast<CTrackObj*>(list.GetNextObj(pos));
    if (track && LaidOut(track)) found.push_back(track);
  }
  return found;
}

CRect HeadUnion(const std::vector<CVokDrawObj*>& objects) {
  CRect u(0, 0, 0, 0);
  bool first = true;
  for (CVokDrawObj* vok : objects) {
    const CRect head = vok->GetHeadRect();
    if (first) u = head;
    else u.UnionRect(u, head);
    first = false;
  }
  return u;
}

int TotalWidth(const std::vector<CVokDrawObj*>& objects) {
  int total = 0;
  for (CVokDrawObj* vok : objects) total += vok->GetHeadRect().Width();
  return total;
}

int TotalHeight(const std::vector<CVokDrawObj*>& objects) {
  int total = 0;
  for (CVokDrawObj* vok : objects) total += vok->GetHeadRect().Height();
  return total;
}

int TallestHead(const std::vector<CVokDrawObj*>& objects) {
  int tallest = 0;
  for (CVokDrawObj* vok : objects) tallest = std::max<int>(tallest, vok->GetHeadRect().Height());
  return tallest;
}

int LargestMinHeight(const std::vector<CVokDrawObj*>& objects) {
  int largest = 0;
  for (CVokDrawObj* vok : objects) largest = std::max(largest, vok->GetMinHeight());
  return largest;
}

// Head height of a child track: its head bottom less its top.
int TrackHeadHeight(CTrackObj* track) { return track->GetHeadRect().bottom - track->GetRect().top; }

// Heads of one kind by their alignment code: 0 their union's height, 3 the
// largest minimum height, any other code the tallest head.
int HeadsMinHeight(const std::vector<CVokDrawObj*>& objects, int alignCode) {
  if (alignCode == 0) return HeadUnion(objects).Height();
  if (alignCode == 3) return LargestMinHeight(objects);
  return TallestHead(objects);
}

void MoveBy(CDrawObj* obj, int dx, int dy) {
  CRect r = obj->GetRect();
  r.OffsetRect(dx, dy);
  obj->SetRect(r);
}

// Laid-out children, heads first for depth-indexed ones.
void MoveChild(CDrawObj* child, int dx, int dy) {
  if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) {
    CRect head = vok->m_HeadRect;
    head.OffsetRect(dx, dy);
    vok->m_HeadRect = head;
  }
  MoveBy(child, dx, dy);
}

// Batch operations keep the children's notifications from re-entering the layout.
class NotifyOff {
 public:
  explicit NotifyOff(CDrawObj& obj) : m_obj(obj), m_saved(obj.GetNotify()) { obj.SetNotify(0); }
  ~NotifyOff() { m_obj.SetNotify(m_saved); }
  NotifyOff(const NotifyOff&) = delete;
  NotifyOff& operator=(const NotifyOff&) = delete;

 private:
  CDrawObj& m_obj;
  int m_saved;
};
}  // namespace

// ---- depth range and scale ------------------------------------------------------

void CTrackObj::SetDepth(double top, double bottom) {
  const int shift = m_ClientRect.top - DepthToYCoor(top);
  m_TopDepth = top;
  m_BottomDepth = bottom;
  const int y = DepthToYCoor(bottom);
  m_Rect.bottom = m_ClientRect.bottom = m_DepthRect.bottom = y;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (auto* track = dynamic_cast<CTrackObj*>(child); track && LaidOut(track)) track->SetDepth(top, bottom);
    else if (auto* vok = dynamic_cast<CVokDrawObj*>(child); vok && LaidOut(vok)) vok->SetDepth(top, bottom);
    else MoveBy(child, 0, shift);
  }
  if (m_pGridObj) {
    m_pGridObj->SetDepth(top, bottom);
    CRect grid = m_pGridObj->GetRect();
    grid.bottom = y;
    m_pGridObj->SetRect(grid);
  }
  if (m_pDocument) m_pDocument->OnChildHeightChange(this);
}

void CTrackObj::OnChangeDepC(double depC, int) {
  const double saved = m_DepC;
  m_DepC = depC;
  const int y = DepthToYCoor(m_BottomDepth);
  m_DepC = saved;
  m_Rect.bottom = m_ClientRect.bottom = m_DepthRect.bottom = y;
  if (m_pGridObj) {
    m_pGridObj->SetDepC(depC);
    CRect grid = m_pGridObj->GetRect();
    grid.bottom = y;
    m_pGridObj->SetRect(grid);
  }
  CDrawObj::OnChangeDepC(depC, m_HeadRect.bottom);
  m_DepC = depC;
}

void CTrackObj::OnSetDepth() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CPlotDepthDialog dialog(m_TopDepth, m_BottomDepth);
  if (dialog.DoModal() != IDOK) return;
  SetDepth(dialog.m_TopDepth, dialog.m_BottomDepth);
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
}

// ---- moving and resizing -----------------------------------------------------------

void CTrackObj::MoveLaidOutChildren(int dx, int dy) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (LaidOut(child)) MoveChild(child, dx, dy);
  }
}

void CTrackObj::MoveChildHeads(int dx, int dy) {
  for (CRect* area : {&m_VertVokRect, &m_HoriVokRect, &m_TrackRect, &m_ClientRect}) area->OffsetRect(dx, dy);
}

void CTrackObj::SetRect(const CRect& r) {
  if (r == m_Rect) return;
  if (m_pGridObj) {
    CRect grid = m_pGridObj->GetRect();
    grid.top = r.top + (m_ClientRect.top - m_Rect.top);
    grid.bottom = r.bottom;
    m_pGridObj->SetRect(grid);
  }
  const CRect old = m_Rect;
  const int dx = r.left - old.left;
  const int dy = r.top - old.top;
  int depthWidth = m_bShowDepth ? m_DepthRect.Width() : 0;
  m_DepthRect.OffsetRect(dx, dy);
  if (m_nDepthTrackPos == DEPTH_TRACK_CENTRE) {
    const int width = m_DepthRect.Width();
    m_DepthRect.left = (r.right + r.left - width) / 2;
    m_DepthRect.right = m_DepthRect.left + width;
    depthWidth = 0;
  } else if (m_nDepthTrackPos == DEPTH_TRACK_RIGHT) {
    const int width = m_DepthRect.Width();
    m_DepthRect.right = r.right;
    m_DepthRect.left = r.right - width;
  }
  const int headWidth = r.Width() - depthWidth;
  const int oldClientWidth = m_ClientRect.Width();
  m_TitleRect.OffsetRect(dx, dy);
  m_HeadRect.OffsetRect(dx, dy);
  m_HeadRect.right = m_HeadRect.left + headWidth;
  m_TitleRect.right = r.right;
  const int carryX = dx + (headWidth - oldClientWidth) / 2;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (LaidOut(child)) continue;
    if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) vok->m_HeadRect.OffsetRect(carryX, dy);
    if (child->GetParentType() == PARENT_TYPE_PROPORTIONAL) child->MoveHandle(nullptr, 0, CPoint(carryX, dy));
  }
  const bool sameWidth = r.Width() == old.Width();
  if (sameWidth || dy > 0) {
    const int moveX = sameWidth ? dx : 0;
    MoveLaidOutChildren(moveX, dy);
    MoveChildHeads(moveX, dy);
  }
  if (!sameWidth) {
    CRect client = m_ClientRect;
    if (dy <= 0) client.OffsetRect(dx, dy);
    else client.OffsetRect(dx, 0);
    client.right = client.left + headWidth;
    client.bottom = r.bottom;
    SetClientRect(client);
  }
  m_Rect = r;
}

void CTrackObj::SetClientRect(const CRect& c) {
  // Children keep their relative place in the head band while it is resized.
  const CRect u = GetUnionRect();
  const CRect oldArea = m_bAutoArrangle ? m_VertVokRect : m_ClientRect;
  const std::vector<CVokDrawObj*> vertical = VokChildren(m_ObjList, VOK_DRAW_VERTICAL);
  const bool moveAll = !m_bAutoArrangle;
  const CRect block = moveAll ? u : HeadUnion(vertical);
  if (moveAll || !vertical.empty()) {
    int h = 0;
    if (oldArea.Width() != block.Width()) {
      h = Round(static_cast<double>(c.Width() - block.Width()) / (oldArea.Width() - block.Width()) *
                (block.left - oldArea.left));
    }
    if (c.Width() < block.Width() + h) h = c.Width() - block.Width();
    const int shift = c.left + h - block.left;
    POSITION pos = m_ObjList.GetHeadPosition();
    while (pos) {
      CDrawObj* child = m_ObjList.GetNextObj(pos);
      if (!LaidOut(child)) continue;
      auto* vok = dynamic_cast<CVokDrawObj*>(child);
      if (!moveAll && !(vok && vok->GetDrawDirect() == VOK_DRAW_VERTICAL)) continue;
      MoveChild(child, shift, 0);
    }
  }
  if (moveAll) {
    m_VertVokRect = m_HoriVokRect = m_TrackRect = CRect(c.left, m_HeadRect.top, c.right, m_HeadRect.bottom);
  } else {
    // Horizontal heads are stretched onto the new width.
    const CRect old = m_HoriVokRect;
    if (old.Width() != 0) {
      for (CVokDrawObj* vok : VokChildren(m_ObjList, VOK_DRAW_HORIZONTAL)) {
        const CRect body = vok->GetRect();
        const double scale = static_cast<double>(c.Width()) / old.Width();
        vok->SetRect(CRect(Round(scale * (body.left - old.left)) + c.left, body.top,
                           Round(scale * (body.right - old.left)) + c.left, body.bottom));
      }
    }
    for (CRect* area : {&m_VertVokRect, &m_HoriVokRect, &m_TrackRect}) {
      area->left = c.left;
      area->right = c.right;
    }
  }
  m_ClientRect = c;
  m_HeadRect.left = c.left;
  m_HeadRect.right = c.right;
}

// ---- head band -----------------------------------------------------------------------

void CTrackObj::DoVertArrangle() {
  const int headTop = m_HeadRect.top;
  if (m_bHeadHeightAuto && GetMinHeadHeight() != m_HeadRect.Height()) {
    m_HeadRect.top = m_HeadRect.bottom - GetMinHeadHeight();
  }
  const std::vector<CTrackObj*> tracks = TrackChildren(m_ObjList);
  CTrackObj* tallest = nullptr;
  for (CTrackObj* track : tracks)
    if (!tallest || TrackHeadHeight(track) > TrackHeadHeight(tallest)) tallest = track;
  m_TrackRect.top = tallest ? tallest->GetRect().top : m_TrackRect.bottom;
  const int excess = GetMinHeadHeight() - m_HeadRect.Height();
  if (excess > 0) m_HeadRect.top -= excess;
  // The title sits on the head; the track's top, the depth column and the head areas follow.
  m_TitleRect.OffsetRect(0, m_HeadRect.top - m_TitleRect.bottom);
  m_Rect.top = m_bShowTitle ? m_TitleRect.top : m_HeadRect.top;
  m_DepthRect.top = m_HeadRect.top;
  m_VertVokRect.top = m_HoriVokRect.top = m_HeadRect.top;
  m_HoriVokRect.bottom = m_TrackRect.top;
  if (m_bSettingHeadHeight || headTop == m_HeadRect.top) return;
  if (!m_pParentObj) {
    if (m_pDocument) m_pDocument->OnChildHeightChange(this);
  } else if (auto* parent = dynamic_cast<CTrackObj*>(m_pParentObj); parent && LaidOut(this)) {
    parent->OnChildTrackHeadHeightChange(this);
  }
}

void CTrackObj::SetHeadRectHeight(int h) {
  if (h == m_HeadRect.Height()) return;
  const int headTop = m_HeadRect.top;
  m_HeadRect.top = m_HeadRect.bottom - h;
  m_TitleRect.OffsetRect(0, m_HeadRect.top - m_TitleRect.bottom);
  m_Rect.top = m_bShowTitle ? m_TitleRect.top : m_HeadRect.top;
  m_DepthRect.top = m_VertVokRect.top = m_HoriVokRect.top = m_HeadRect.top;
  m_bSettingHeadHeight = 1;
  DoVertArrangle();
  m_bSettingHeadHeight = 0;
  if (headTop == m_HeadRect.top) return;
  if (!m_pParentObj) {
    if (m_pDocument) m_pDocument->OnChildHeightChange(this);
  } else if (auto* parent = dynamic_cast<CTrackObj*>(m_pParentObj); parent && LaidOut(this)) {
    parent->OnChildTrackHeadHeightChange(this);
  }
}

void CTrackObj::SetTitleRectHeight(int h) {
  const int top = m_Rect.top;
  if (h != 0) {
    m_bShowTitle = 1;
    m_TitleRect.top = m_TitleRect.bottom - h;
    m_Rect.top = m_TitleRect.top;
  } else {
    m_bShowTitle = 0;
    m_Rect.top = m_HeadRect.top;
    m_DepthRect.top = m_HeadRect.top;
  }
  if (m_Rect.top == top) return;
  if (m_pParentObj) m_pParentObj->OnChildHeightChange(this);
  else if (m_pDocument) m_pDocument->OnChildHeightChange(this);
}

void CTrackObj::OnShowTitle(int show) {
  if ((show != 0) == (m_bShowTitle != 0)) return;
  SetTitleRectHeight(show ? std::max<int>(m_TitleRect.Height(), kMinTitleHeight) : 0);
}

// ---- depth column ------------------------------------------------------------------------

void CTrackObj::OnShowDepth(int show) {
  if ((show != 0) == (m_bShowDepth != 0)) return;
  const int w = std::max<int>(m_DepthRect.Width(), kMinDepthWidth);
  const bool side = m_nDepthTrackPos == DEPTH_TRACK_LEFT || m_nDepthTrackPos == DEPTH_TRACK_RIGHT;
  if (show) {
    if (m_nDepthTrackPos == DEPTH_TRACK_CENTRE) {
      m_DepthRect.left = (m_Rect.right + m_Rect.left - w) / 2;
      m_DepthRect.right = m_DepthRect.left + w;
    } else if (m_ClientRect.Width() - w < GetMinHeadWidth()) {
      AfxMessageBox(IDS_DEPTH_SHOW_ERROR, MB_ICONSTOP);
      return;
    }
    if (side) {
      CRect client = m_ClientRect;
      if (m_nDepthTrackPos == DEPTH_TRACK_LEFT) {
        m_DepthRect.left = m_Rect.left;
        m_DepthRect.right = m_Rect.left + w;
        client.left += w;
      } else {
        m_DepthRect.right = m_Rect.right;
        m_DepthRect.left = m_Rect.right - w;
        client.right -= w;
      }
      m_DepthRect.top = m_HeadRect.top;
      m_DepthRect.bottom = m_ClientRect.bottom;
      SetClientRect(client);
    }
    m_bShowDepth = 1;
    return;
  }
  m_bShowDepth = 0;
  if (!side) return;
  CRect client = m_ClientRect;
  if (m_nDepthTrackPos == DEPTH_TRACK_LEFT) client.left -= m_DepthRect.Width();
  else client.right += m_DepthRect.Width();
  SetClientRect(client);
}

void CTrackObj::OnDepthTrackPosition(int pos) {
  if (!m_bShowDepth || pos == m_nDepthTrackPos) return;
  if (pos == DEPTH_TRACK_CENTRE || m_nDepthTrackPos == DEPTH_TRACK_CENTRE) {
    OnShowDepth(0);
    m_nDepthTrackPos = static_cast<WORD>(pos);
    OnShowDepth(1);
    return;
  }
  const int w = m_DepthRect.Width();
  const int shift = pos == DEPTH_TRACK_LEFT ? w : -w;
  if (pos == DEPTH_TRACK_LEFT) {
    m_DepthRect.left = m_Rect.left;
    m_DepthRect.right = m_Rect.left + w;
  } else {
    m_DepthRect.right = m_Rect.right;
    m_DepthRect.left = m_Rect.right - w;
  }
  POSITION p = m_ObjList.GetHeadPosition();
  while (p) {
    CDrawObj* child = m_ObjList.GetNextObj(p);
    const CRect body = child->GetRect();
    if (body.left >= m_ClientRect.left && body.right <= m_ClientRect.right) MoveChild(child, shift, 0);
  }
  for (CRect* area : {&m_HeadRect, &m_VertVokRect, &m_HoriVokRect, &m_TrackRect, &m_ClientRect})
    area->OffsetRect(shift, 0);
  m_nDepthTrackPos = static_cast<WORD>(pos);
}

void CTrackObj::OnDepthPosition(int pos) {
  if (pos != m_nDepthLabelPos) m_nDepthLabelPos = static_cast<WORD>(pos);
}

// ---- minimum sizes and union ---------------------------------------------------------------

int CTrackObj::GetMinHeadWidth() {
  int width = 0;
  if (m_bAutoArrangle) {
    const std::vector<CVokDrawObj*> horizontal = VokChildren(m_ObjList, VOK_DRAW_HORIZONTAL);
    const std::vector<CVokDrawObj*> vertical = VokChildren(m_ObjList, VOK_DRAW_VERTICAL);
    int horiMin = 0;
    if (m_HoriVokHoriArrangle != 0 || m_HoriVokHoriAlign != 3) {
      double k = 0;
      for (CVokDrawObj* vok : horizontal) {
        const int w = vok->GetHeadRect().Width();
        if (w > 0) k = std::max(k, static_cast<double>(vok->GetMinWidth()) / w);
      }
      horiMin = Round(k * (m_HoriVokHoriArrangle != 0 ? TotalWidth(horizontal) : m_HoriVokRect.Width()));
    } else {
      int smallest = 0;
      bool first = true;
      for (CVokDrawObj* vok : horizontal) {
        smallest = first ? vok->GetMinWidth() : std::min(smallest, vok->GetMinWidth());
        first = false;
      }
      horiMin = smallest;
    }
    double k = 0;
    int total = 0;
    for (CTrackObj* track : TrackChildren(m_ObjList)) {
      const int w = track->GetRect().Width();
      total += w;
      const int depth = track->m_bShowDepth && track->m_nDepthTrackPos != DEPTH_TRACK_CENTRE ? track->m_DepthRect.Width() : 0;
      const int m = std::max(kMinSize, track->GetMinHeadWidth() + depth);
      if (w > 0 && static_cast<double>(m) / w < 1) k = std::max(k, static_cast<double>(m) / w);
    }
    const int trackMin = Round(k * (m_TrackHoriArrangle != 0 ? total : m_TrackRect.Width()));
    const int a = std::max(horiMin, trackMin);
    const int v = m_VertVokHoriArrangle != 0 ? TotalWidth(vertical) : HeadUnion(vertical).Width();
    width = m_VertVokHoriArrangle == 1 || m_VertVokHoriArrangle == 2 ? a + v : std::max(a, v);
  } else {
    width = GetUnionRect().Width();
  }
  if (!m_bShowDepth) width = std::max(width, kMinSize);
  return width;
}

int CTrackObj::GetMinWidth() {
  int width = GetMinHeadWidth();
  if (m_bShowDepth && m_nDepthTrackPos != DEPTH_TRACK_CENTRE) width += m_DepthRect.Width();
  return std::max(width, kMinSize);
}

int CTrackObj::GetMinHeadHeight() {
  int height = 0;
  if (m_bAutoArrangle) {
    const std::vector<CVokDrawObj*> horizontal = VokChildren(m_ObjList, VOK_DRAW_HORIZONTAL);
    const std::vector<CVokDrawObj*> vertical = VokChildren(m_ObjList, VOK_DRAW_VERTICAL);
    const int horiMin =
        m_HoriVokVertArrangle != 0 ? TotalHeight(horizontal) : HeadsMinHeight(horizontal, m_HoriVokVertAlign);
    int trackHead = 0;
    for (CTrackObj* track : TrackChildren(m_ObjList)) trackHead = std::max(trackHead, TrackHeadHeight(track));
    height = std::max(horiMin + trackHead, HeadsMinHeight(vertical, m_VertVokVertAlign));
  } else {
    height = GetUnionRect().Height();
  }
  return std::max(height, kMinSize);
}

CRect CTrackObj::GetUnionRect() {
  CRect u(0, 0, 0, 0);
  bool first = true;
  auto join = [&](const CRect& r) {
    if (first) u = r;
    else u.UnionRect(u, r);
    first = false;
  };
  const std::vector<CVokDrawObj*> vertical = VokChildren(m_ObjList, VOK_DRAW_VERTICAL);
  if (!vertical.empty()) join(HeadUnion(vertical));
  for (CTrackObj* track : TrackChildren(m_ObjList))
    join(CRect(track->GetRect().left, track->GetRect().top, track->GetRect().right, track->GetHeadRect().bottom));
  const std::vector<CVokDrawObj*> horizontal = VokChildren(m_ObjList, VOK_DRAW_HORIZONTAL);
  if (!horizontal.empty()) join(HeadUnion(horizontal));
  return u;
}

// ---- children ----------------------------------------------------------------------------------

int CTrackObj::AddObj(CDrawObj* obj, WORD parentType) {
  if (!obj) return 0;
  if (parentType != PARENT_TYPE_LAYOUT) return CDrawObj::AddObj(obj, parentType);
  auto* vok = dynamic_cast<CVokDrawObj*>(obj);
  auto* track = dynamic_cast<CTrackObj*>(obj);
  if (!vok && !track) return 0;
  if (vok) {
    const bool horizontal = vok->GetDrawDirect() == VOK_DRAW_HORIZONTAL;
    const CRect area = horizontal ? m_HoriVokRect : m_HeadRect;
    CRect head = vok->m_HeadRect;
    if (horizontal && head.Width() > area.Width()) {
      head.left = area.left;
      head.right = area.right;
    } else if (head.left < area.left) {
      head.OffsetRect(area.left - head.left, 0);
    } else if (head.right > area.right) {
      head.OffsetRect(area.right - head.right, 0);
    }
    if (head.top < area.top) head.OffsetRect(0, area.top - head.top);
    else if (head.bottom > area.bottom) head.OffsetRect(0, area.bottom - head.bottom);
    vok->m_HeadRect = head;
    const CRect body = vok->GetRect();
    vok->SetRect(CRect(head.left, body.top, head.right, body.bottom));
    m_ObjList.AddTail(vok);
    vok->SetParentObj(this, PARENT_TYPE_LAYOUT);
    OrderObj();
    const CRect placed = vok->GetRect();
    vok->SetRect(CRect(placed.left, m_ClientRect.top, placed.right, m_ClientRect.top + placed.Height()));
    vok->SetDepth(m_TopDepth, m_BottomDepth);
    if (!horizontal || !corvane::EqualsNoCase(vok->m_WellName.str(), m_WellName.str())) vok->SetWellName(m_WellName);
    if (!horizontal && !m_bAutoArrangle) m_VertVokRect = m_HeadRect;
    DoVertArrangle();
    return 1;
  }
  m_ObjList.AddTail(track);
  track->SetParentObj(this, PARENT_TYPE_LAYOUT);
  OrderObj();
  {
    NotifyOff off(*this);
    track->m_bHeadHeightAuto = m_bChildTrackHeadHeightAuto;
    MoveBy(track, 0, m_TrackRect.bottom - track->GetHeadRect().bottom);
    DoVertArrangle();
  }
  track->SetDepth(m_TopDepth, m_BottomDepth);
  return 1;
}

int CTrackObj::RemoveObj(CDrawObj* obj, int) {
  CDrawObj::RemoveObj(obj, 0);
  return 1;
}

void CTrackObj::OrderObj() {
  std::vector<CDrawObj*> others, tracks, vertical, horizontal;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    auto* vok = dynamic_cast<CVokDrawObj*>(child);
    if (!LaidOut(child)) others.push_back(child);
    else if (dynamic_cast<CTrackObj*>(child)) tracks.push_back(child);
    else if (vok && vok->GetDrawDirect() == VOK_DRAW_VERTICAL) vertical.push_back(child);
    else if (vok) horizontal.push_back(child);
    else others.push_back(child);
  }
  m_ObjList.RemoveAll();
  for (const auto* group : {&others, &tracks, &vertical, &horizontal})
    for (CDrawObj* child : *group) m_ObjList.AddTail(child);
}

// ---- notifications from children -------------------------------------------------------------

void CTrackObj::OnChildWidthChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (m_bAutoArrangle && obj && LaidOut(obj)) SetClientRect(m_ClientRect);
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintResized);
}

void CTrackObj::OnChildHeightChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (obj && LaidOut(obj)) DoVertArrangle();
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintResized);
}

void CTrackObj::OnChildPosChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (obj && LaidOut(obj)) {
    OnChildWidthChange(obj);
    OnChildHeightChange(obj);
  }
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintMoved);
}

void CTrackObj::OnChildRemove(CDrawObj*) {
  if (!m_bNotify) return;
  if (m_bAutoArrangle) SetClientRect(m_ClientRect);
  DoVertArrangle();
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintRemoved);
}

void CTrackObj::OnChildTrackHeadHeightChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (obj && LaidOut(obj)) DoVertArrangle();
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintResized);
}
