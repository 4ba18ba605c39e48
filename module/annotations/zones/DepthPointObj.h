#pragma once
// CDepthPointObj: a depth-indexed object holding a list of single depths,
// its points, in depth order. The user selects points (a click, a
// Shift-click, a band), moves the selected points together, adds a point at
// a right-clicked depth and deletes points; the sidewall cores build on it
// and store and draw their points. A bare point list draws no marks of its
// own and keeps its points in memory only; it takes no part in the
// document's zone selection.
//
// Sources by concern: DepthPointObj.cpp (members, record, edits),
// DepthPointInput.cpp (hit codes, gestures, menus, tool tips, status texts).
#include <memory>
#include <vector>

#include "module/annotations/zones/PointDepth.h"
#include "module/objects/base/VokDrawObj.h"
#include "platform/core/WordArray.h"

// Hit codes of a point list, after the object base's.
constexpr int POINT_HIT_POINT = 5;   // a point: a click selects it
constexpr int POINT_HIT_GROUP = 6;   // a selected point or the band of the selection: a move
constexpr int POINT_HIT_BODY = 7;    // the body of a selected list: band selection

class CDepthPointObj : public CVokDrawObj {
  DECLARE_SERIAL(CDepthPointObj)
  DECLARE_MESSAGE_MAP()

 public:
  CDepthPointObj();
  ~CDepthPointObj() override;

  // ---- operations added after the object base's, in their fixed order
  // Sorts the points by depth (equal depths keep their order) and numbers
  // them 1 to n; the selected and current points stay on their points.
  virtual void CorrectOrder();
  // Adds a point at the right-click depth.
  virtual void OnInsertZone();
  // Deletes the selected points, or the current one.
  virtual void OnDeleteZone();
  // Edits the current point (the sidewall cores do); nothing here.
  virtual void OnEditPointData();
  // Opens the data file and sets the data flags.
  virtual void ReadZoneData();
  // Announces the change of the object's table.
  virtual void WriteZoneData();
  // Frees every point.
  virtual void RemoveData();

  // Sets the point's depth to the snapped right-click depth.
  void GetInsertZoneData(DEPTH_POINT* point);
  // A depth as the status bar and the tool tips show it (six decimals at most).
  static CString dtos(double depth);

  // ---- object-base operations it overrides (creation, tracker and sheet are the base's)
  void Serialize(CArchive& ar) override;
  int GetHandleCount() override;
  HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonDblClk(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void DrawFocus(CDraxelView* view) override;
  BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  void SetSelect(CDraxelView* view, BOOL select) override;
  void InitVokObject() override;

  // ---- command handlers (the object's message map)
  void OnAddDepthPoint();
  void OnUpdateAddDepthPoint(CCmdUI* pCmdUI);
  void OnDeleteDepthPoint();
  void OnUpdateDeleteDepthPoint(CCmdUI* pCmdUI);
  void OnEditDepthPoint();
  void OnUpdateEditDepthPoint(CCmdUI* pCmdUI);

  // ---- data, in declaration order
  int m_nClickY = 0;                   // plot Y of the last right-click: where Add acts
  std::vector<DEPTH_POINT*> m_Points;  // owned, ascending by depth
  CRect m_DragRect;                    // the band of the selected points, or a rubber band
  int m_nCurPoint = -1;                // the point the last hit test found
  CWordArray m_SelPointIndex;          // the selected points, ascending

  static constexpr double kDefaultStep = 0.125;

 protected:
  DEPTH_POINT* Point(int index) const;
  int PointCount() const { return static_cast<int>(m_Points.size()); }
  int PointY(int index) { return DepthToYCoor(Point(index)->fDepth); }
  // The displacement releasing a move would apply: whole steps from the first selected point.
  double MoveDelta();
  // A new point (of the list's own record kind) at the right-click depth,
  // sorted into its place, the selection carried along; then written.
  void InsertPoint(std::unique_ptr<DEPTH_POINT> point);
  // Frees one point record; a subclass whose records are larger frees its own.
  virtual void FreePoint(DEPTH_POINT* point);
  // The code of a hit on point index: a move of the selection when it is
  // one of several selected points (or the one with a band), else a click.
  int PointHitCode(int index) const;
  // Whether y lies in the band of the selected points, widened by the reach.
  bool InSelectionBand(const CPoint& point) const;

 private:
  void BeginPointDrag(CDraxelView* view, UINT flags, const CPoint& point, int code);
  // The band around the selected points, one unit beyond them.
  void BandAroundSelection();
};
