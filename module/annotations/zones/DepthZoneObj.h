#pragma once
// CDepthZoneObj: a depth-indexed object holding an ordered list of depth
// intervals, its zones. The user selects zones with the mouse (a click, a
// Shift-click, a band), drags a zone's top or bottom edge, moves the selected
// zones together, inserts, splits, deletes and types zones, names a zone into
// a layering table and hands the selected zones to the cross-plot and script
// tools. It tells the document which of its zones are selected, under its
// layer-system id and each zone's key text.
//
// A bare zone list keeps its zones in memory only (its record carries none);
// every edit is still announced as a change of the table named after the
// object, so that subclasses that store their zones (results, depth bars)
// share the editing by overriding the virtual operations.
//
// Sources by concern: DepthZoneObj.cpp (members, record, look-ups, edits),
// DepthZoneInput.cpp (hit codes, gestures, tool tips, status texts),
// DepthZoneDraw.cpp (inverted zones, tracker, band) and DepthZoneMenu.cpp
// (context menu, layering, zone tools).
#include <vector>

#include "module/annotations/zones/GeoStratum.h"
#include "module/annotations/zones/ZoneInterval.h"
#include "module/objects/base/VokDrawObj.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"

class CEditStep;
class CView;
class CVokIO;

// Hit codes of a zone list, after the object base's.
constexpr int ZONE_HIT_TOP = 5;      // the current zone's top edge
constexpr int ZONE_HIT_BOTTOM = 6;   // its bottom edge
constexpr int ZONE_HIT_BODY = 7;     // inside the body (on a zone or not): band selection
constexpr int ZONE_HIT_GROUP = 8;    // on a selected zone that moves with the others
constexpr int ZONE_HIT_HEAD_VIEW = 10;  // the head while graphics editing is off (the base's)

class CDepthZoneObj : public CVokDrawObj {
  DECLARE_SERIAL(CDepthZoneObj)
  DECLARE_MESSAGE_MAP()

 public:
  CDepthZoneObj();
  ~CDepthZoneObj() override;

  // ---- operations added after the object base's, in their fixed order
  // The order number of each zone from index from on becomes base + index.
  virtual void CorrectOrder(int from, int base);
  // Deletes the selected zones, or the current one.
  virtual void OnDeleteZone();
  // Splits the current zone at the right-click depth.
  virtual void OnSplitZone();
  // The current zone's depths typed in the change-depth dialog.
  virtual void OnChangeZoneDepth();
  // A drag changed the current zone's top (bottom) to the value.
  virtual void OnChangleTopDepth(float top);
  virtual void OnChangleBottomDepth(float bottom);
  // Opens the data file and sets the data flags.
  virtual void ReadZoneData();
  // Announces the change of the object's table.
  virtual void WriteZoneData();
  // Inserts a zone at the right-click depth.
  virtual void OnInsertZone();
  // Defaults of a new layering record; nothing here.
  virtual void SetZoneDefault(CString name, GEOSTRATUM* layer);
  // The zone's key text: its order number.
  virtual void GetZoneName(int index, CString& name);
  // The first zone whose key equals the name ignoring case; -1 when none.
  virtual int GetZoneOrder(CString name);
  // The named zone's depths, its plot Ys inside the body, its lithology
  // symbol and colours; a name that names no zone leaves the values alone.
  virtual void GetZoneDepth(CString name, float& top, float& bottom);
  virtual void GetZoneYCorr(CString name, LONG& top, LONG& bottom);
  virtual void GetZoneLith(CString name, int& index, CString& group);
  virtual void GetZoneColor(CString name, DWORD& fore, DWORD& back);
  // This object when the id is its layer system and a zone has that key.
  virtual CDepthZoneObj* GetDepthZone(int id, CString name);
  // The zone value tables of the results; nothing here.
  virtual void GetZoneValueTable(CStringArray& rows, int flag);
  virtual void CreateZoneValueTable(CStringArray& rows);
  // Frees every zone.
  virtual void RemoveData();
  // Edits the current zone's data (results do); nothing here.
  virtual void EditZoneData(CView* view);

  // Fills a new zone for the right-click depth, between its neighbours and
  // inside the body's range; returns its insertion index.
  int GetInsertZoneData(DEPTH_ZONE* zone);
  // A depth as the status bar and the tool tips show it (four decimals at most).
  static CString dtos(double depth);

  // ---- object-base operations it overrides (creation and sheet are the base's)
  void Serialize(CArchive& ar) override;
  int GetHandleCount() override;
  HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonDblClk(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void DrawClient(CDC* dc) override;
  void DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) override;
  void DrawFocus(CDraxelView* view) override;
  BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  void SetSelect(CDraxelView* view, BOOL select) override;
  void InitVokObject() override;

  // ---- command handlers (the object's message map, in DepthZoneMenu.cpp)
  void OnAddDepthZone();
  void OnUpdateAddDepthZone(CCmdUI* pCmdUI);
  void OnDeleteDepthZone();
  void OnUpdateDeleteDepthZone(CCmdUI* pCmdUI);
  void OnSplitDepthZone();
  void OnUpdateSplitDepthZone(CCmdUI* pCmdUI);
  void OnChangeDepthZone();
  void OnUpdateChangeDepthZone(CCmdUI* pCmdUI);
  void OnSetZonename();
  void OnUpdateSetZonename(CCmdUI* pCmdUI);
  void OnZoneCross(UINT id);
  void OnZoneScript(UINT id);

  // ---- data, in declaration order
  int m_nLayerSystem = -1;             // key of the zones' selection in the document; -1 none
  int m_nClickY = 0;                   // plot Y of the last right-click: where Add and Split act
  std::vector<DEPTH_ZONE*> m_Zones;    // owned, ascending by top
  CRect m_DragRect;                    // the band of a drag: a zone, the selected group, a rubber band
  int m_nCurZone = -1;                 // the zone the last hit test found
  CWordArray m_SelZoneIndex;           // the selected zones, ascending

  static constexpr double kDefaultStep = 0.125;

 protected:
  DEPTH_ZONE* Zone(int index) const;
  int ZoneCount() const { return static_cast<int>(m_Zones.size()); }
  int TopY(int index) { return DepthToYCoor(Zone(index)->fTop); }
  int BottomY(int index) { return DepthToYCoor(Zone(index)->fBottom); }
  // The document's zone selection hears of one zone.
  void ReportSelected(int index, BOOL add);
  void ReportDeselected(int index);
  // Every selected zone reported deselected, the selection emptied.
  void ClearZoneSelection();
  // A selected zone leaves the selection, another joins it (with add mode 1).
  void ToggleZone(int index, bool shift);
  // The zone's depth snapped to the object's step.
  float Snap(double depth) const;
  // The steps that subclasses keeping larger zone records share. A new zone
  // placed at the right-click depth (false, and not taken, without room).
  bool PlaceNewZone(DEPTH_ZONE* zone);
  // The snapped right-click depth, when it lies strictly inside the zone.
  bool SplitDepth(const DEPTH_ZONE& zone, float& split);
  // The upper part of the current zone, split off already, goes in before it.
  void InsertUpperZone(DEPTH_ZONE* upper);
  // Deletes the selected zones, or the current one, each freed by free.
  void DeleteZones(void (*free)(DEPTH_ZONE*));
  // The change-depth dialog on an interval that must keep within low and
  // high, all four rounded to the step; true when OK changed top or bottom.
  bool ChangeDepthsInDialog(float& top, float& bottom, double low, double high);
  // The edge rule of the hit test: 5, 6 or 7 for a zone hit at y.
  int EdgeCode(int index, int y);
  // The limits (m_yMin, m_yMax), band and select mode of a drag starting with the hit code.
  virtual void SetDragLimits(int code, const CPoint& point);
  // The end of an edge drag: the current zone's edge snapped to the band's.
  virtual void EndEdgeDrag();
  // A dragged edge of zone index took its new value, before the zones are written.
  virtual void OnEdgeDragged(int index, bool top);
  // A zone of a group move goes by delta.
  virtual void MoveZone(int index, float delta);
  // The context menu id at the right-clicked point, its file lists rebuilt
  // unless it is the insert menu.
  void TrackZoneMenu(CDraxelView* view, const CPoint& point, UINT id);

 private:
  // The zone whose band (its Ys widened by 2) holds y, among the selected
  // zones first (sets m_nCurZone); -1 when none.
  int ZoneAt(int y, bool selectedOnly);
  void BeginZoneDrag(CDraxelView* view, UINT flags, const CPoint& point, int code);
  void EndBandSelection(UINT flags);
  void EndGroupMove();
  // The band around the selected zones, one unit beyond them.
  void BandAroundSelection();
  // The zones handed to a zone tool: one record per selected zone, ids 0 to n - 1.
  void CollectZoneRanges(CWordArray& ids, CPtrArray& zones);
  void RunZoneTool(bool cross, UINT id);
  // The steps of naming the current zone into the dialog's table; false with a message.
  bool NameZoneIntoTable(CVokIO& file, CEditStep& step, const CString& table, const CString& kind,
                         const CString& layerName, int strata);

  int m_nMenuCode = -1;  // hit code of the last right-click
};
