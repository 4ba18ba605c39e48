#pragma once
// CWellObj: the well, a track at the top level of the plot that holds the
// well's tracks and binds them to one well data file. On top of the track it
// keeps the depth scale 1:N, its well template, the zone step that
// mouse-edited depths snap to, the hole trajectory along which everything
// inside it is drawn, and its processing parameter card whose layers are the
// well's depth zones.
//
// Sources by concern: WellObj.cpp (members, creation, binding), WellDepth.cpp
// (depth range and zone step from the data file), WellRecord.cpp (record and
// load fix-ups), WellPaths.cpp (stored-path rules), WellProperties.cpp,
// WellTrace.cpp (trajectory drawing service), WellZones.cpp (zone commands),
// WellZoneInput.cpp (zone gestures), WellTemplate.cpp, WellDraw.cpp (title),
// WellMenu.cpp (context menus, zone tools, the card's visual editing) and
// WellTools.cpp (sibling tools and processing requests).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "module/objects/track/TrackObj.h"
#include "module/paracard/ParaCard.h"
#include "platform/core/WordArray.h"
#include "platform/ui/MessageMap.h"

class CBitmapBrush;
class CCmdUI;
class CDC;
class CLinePen;
class CMenu;
class CParaCardBar;
class CPtrArray;
struct tagVOK_CURVE;

// The state of one patterned line, handed through LineDDA to the trajectory
// service's per-point procedure.
struct tagLINE {
  CLinePen* pen = nullptr;
  CDC* dc = nullptr;
};

// Hit codes of the well's depth zones (after the track's).
constexpr int WELL_HIT_ZONE_TOP = 7;
constexpr int WELL_HIT_ZONE_BOTTOM = 8;
constexpr int WELL_HIT_ZONE_INSIDE = 9;
constexpr int WELL_HIT_ZONE_BAND = 9999;  // in the zone band, on no zone

class CWellObj : public CTrackObj {
  DECLARE_SERIAL(CWellObj)
  DECLARE_MESSAGE_MAP()

 public:
  CWellObj();
  ~CWellObj() override;

  // ---- operations added after the track's, in their fixed order
  // 0 when the user cancelled.
  virtual BOOL SaveModified();
  virtual int LoadTemplate(const char* path);
  virtual int SaveTemplate(const char* path);
  virtual int LoadDefaultTemplate();
  // Depth range and zone step from the data file.
  virtual void InitDepth();
  virtual int AddTrack(CTrackObj* track);
  virtual void DeleteDepthZone();
  virtual void SplitDepthZone();
  virtual void ChangeDepthZoneDepth();
  virtual void InsertDepthZone();
  // Starts the data-file manager on the well's data file.
  virtual void ObjectDataEdit();

 protected:
  virtual void SetChildWellName(CDrawObj* obj, const char* path);

 public:
  // ---- overrides
  using CTrackObj::CreateObj;
  // The name is the data-file path.
  int CreateObj(const char* path, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) override;
  void SetWellName(const char* path) override;
  void Serialize(CArchive& ar) override;
  int Properties(CDraxelView* view) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle) override;
  void DrawFocus(CDraxelView* view) override;
  void DrawTitle(CDraxelView* view, CDC* dc) override;
  void DrawDepth(CDraxelView* view, CDC* dc) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonDblClk(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  BOOL IsWell() const override { return TRUE; }

  // Every object of the data file that opens as a curve, with its record.
  static void ForEachCurve(const CString& path, int openFlags,
                           const std::function<void(const char* name, const tagVOK_CURVE& info)>& visit);

  // ---- hole-trajectory drawing service
  // 1 when the trajectory is in use afterwards.
  int InitWellTrace();
  // Horizontal offset of the hole at a depth, in plot units from the well's top.
  int GetOffsetX(double depth) const;
  // The least and the greatest offset at any depth ({0, 0} when the hole is drawn straight).
  std::pair<int, int> GetOffsetRange() const;
  void DrawVertivalLine(CDC* dc, int x, int y1, int y2);
  void DrawVertivalLine(int x, int y1, int y2, tagLINE* line);
  void DrawHorizontalLine(CDC* dc, int x1, int x2, int y);
  void DrawOffsetLine(CDC* dc, int x1, int y1, int x2, int y2);
  void DrawOffsetLine(int x1, int y1, int x2, int y2, tagLINE* line);
  void DrawOffsetRectangle(CDC* dc, int left, int top, int right, int bottom);
  void OffsetFillBox(CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush);
  void OffsetFillPoly(CDC* dc, CPoint* points, int count, CBitmapBrush* brush);
  void OffsetFillCurve(CDC* dc, int baseX, const CPoint* points, int count, CBitmapBrush* brush, int side);
  // The LineDDA procedure of the patterned forms; data is a tagLINE*.
  static void PatternStepProc(int x, int y, LPARAM data);
  // Whether the primitives bend (the trajectory is on and has its table).
  bool DrawsAlongTrace() const;
  const std::vector<int>& GetTraceOffsets() const { return m_TraceOffsets; }

  // ---- depth zones
  int IsSelectedDepthZone(int zone) const;
  // Fills p for an insertion at m_nMenuY; returns the index it belongs at.
  int GetInsertDepthZoneData(DEPTHZONE* p);
  // The card replaced its layers: indices into them mean nothing any more.
  void OnCardLayersReplaced();
  // The zone band: the depth column narrowed by a fifth of its width on each side.
  CRect GetZoneBand() const;
  // depth snapped to the zone step.
  double SnapToZoneStep(double depth) const;
  // depth rounded to the nearest multiple of the zone step in units of 0.0001.
  double RoundToZoneStep(double depth) const;
  int GetZoneCount() const { return m_ParaCard.GetLayerCount(); }
  // The card's layers (DEPTHZONE pointers), as the document's zone hooks take them.
  void GetLayers(CPtrArray& layers) const;
  DEPTHZONE* GetZone(int i) const { return m_ParaCard.GetLayer(i); }
  CParaCardBar* GetParaBar() const { return m_pParaBar; }
  // Takes over the well's parameter pane (the visual-edit command makes it).
  void SetParaBar(CParaCardBar* bar);
  // The template or script of a submenu item with the well's zones (none
  // after a click on the title band), performed by the document.
  void OnZoneCross(UINT id);
  void OnZoneScript(UINT id);

  // ---- data, in declaration order
  int m_nDepthScaleIndex = 3;
  double m_DepthScale = 500.0;
  CString m_TemplateName;
  int m_bShowSheet = 1;
  double m_ZoneStep = static_cast<double>(0.2f);
  int m_nTitleAlign = 1;
  std::vector<int> m_TraceOffsets;  // one offset per trajectory sample; empty: no table
  float m_TraceBottom = 0;
  float m_TraceTop = 0;
  float m_TraceStep = 0;
  int m_TraceLeast = 0;  // the least and greatest of m_TraceOffsets
  int m_TraceMost = 0;
  int m_bShowTrace = 0;
  int m_bShowZoneBar = 1;
  CParaCard m_ParaCard;
  int m_nCurZone = 0;
  CWordArray m_SelZones;
  int m_nMenuY = 0;
  CRect m_ZoneDragRect;

  static const char kVersion[];
  static const char kDocumentMagic[];  // "QUENDAR WPF"
  static const char kTemplateMagic[];  // "QUENDAR WPT"
  static constexpr double kUnsetTop = 90000;
  static constexpr double kUnsetBottom = 91000;

 protected:
  // The document's card stream name (empty without a document).
  CString CardName() const;
  // Zone change: card modified, the document's hook, the pane refreshed.
  void OnZonesChanged();
  // Repaints the well in every view.
  void InvalidateWell();
  // Load fix-ups after the record was read.
  void FixUpAfterLoad(CDraxelDoc* doc);
  // The depth at a Y of the well's mapping, snapped.
  double SnappedDepthAt(int y);

  afx_msg void OnInsertDepthZone();
  afx_msg void OnUpdateInsertDepthZone(CCmdUI* pCmdUI);
  afx_msg void OnDeleteDepthZone();
  afx_msg void OnChangeDepthZoneDepth();
  afx_msg void OnSplitDepthZone();
  afx_msg void OnUpdateOneZoneCommand(CCmdUI* pCmdUI);
  afx_msg void OnLoadTemplate();
  afx_msg void OnUpdateLoadTemplate(CCmdUI* pCmdUI);
  afx_msg void OnSaveTemplate();
  afx_msg void OnParaVisualEdit();
  afx_msg void OnUpdateParaVisualEdit(CCmdUI* pCmdUI);
  afx_msg void OnMethodEditinp();
  afx_msg void OnUpdateMethodEditinp(CCmdUI* pCmdUI);
  afx_msg void OnMethodProcess();
  afx_msg void OnUpdateMethodProcess(CCmdUI* pCmdUI);
  afx_msg void OnObjectDataEdit();
  afx_msg void OnObjectDataOut();
  afx_msg void OnUpdateObjectDataCommand(CCmdUI* pCmdUI);

 public:
  // The template file dialog preset with a path; the chosen path, or empty.
  CString ChooseTemplate(bool forSaving, const CString& preset);
  // The folder of the document's method templates (ending with a
  // separator); empty when the template directory cannot be had.
  CString TemplateFolder() const;
  static CString TemplateFolderOf(CDraxelDoc* doc);
  // The card is bound again to the well's file and the document's card.
  void AttachCard();

 private:
  // Hit test of the zones alone: code and zone, or -1.
  int HitZones(const CPoint& point);
  int ZoneCodeAt(int zone, int y);
  void DrawZones(CDC* dc);
  void DrawZone(CDC* dc, const CRect& band, int zone);
  // The depths of the walk down the hole from y1 to y2 (y1 <= y2): the
  // upper first, then one a trajectory step (one a plot unit where steps
  // are closer) over the part the context shows, so the walk costs what is
  // visible whatever the span and the step.
  std::vector<double> TraceDepths(CDC* dc, int y1, int y2);
  // One point a step of that walk, its X at depth d given by xAt.
  std::vector<CPoint> TracePoints(CDC* dc, int y1, int y2, const std::function<int(double)>& xAt);
  // The plain (dc) and patterned (line) forms of the bent lines share these; line wins when given.
  static void DrawStraight(CDC* dc, tagLINE* line, int x1, int y1, int x2, int y2);
  // From start down to y2 along the hole: one polyline, or one pattern piece a step.
  void DrawAlongTrace(CDC* dc, tagLINE* line, const CPoint& start, int y2, const std::function<int(double)>& xAt);
  void VerticalLine(CDC* dc, tagLINE* line, int x, int y1, int y2);
  void OffsetLine(CDC* dc, tagLINE* line, int x1, int y1, int x2, int y2);
  // One LineDDA run per step, each piece vertical at the new point's X.
  static void RunPieces(const std::vector<CPoint>& points, tagLINE* line);
  // A template record read into obj; false when it threw (it reported itself).
  bool ReadTemplateRecord(CObject& obj, const char* path);

  // The end of a move: the well takes the copy's place unless another object would take it.
  void EndMove(CDraxelView* view, UINT flags, const CPoint& point);
  // The zone menu: the zone is selected first (Shift adds), then menu 3606 opens.
  void OpenZoneMenu(CDraxelView* view, UINT flags, const CPoint& screen);
  // The cross-plot and script submenus of a menu, rebuilt from the folders on disk.
  void RebuildZoneToolMenus(CMenu* menu);
  // The zones handed to a zone tool (none after a click on the title band).
  void CollectZoneRanges(CWordArray& ids, CPtrArray& zones);
  // The cross-plot template or script of a submenu item, performed by the document.
  void RunZoneTool(bool cross, UINT id);

  CParaCardBar* m_pParaBar = nullptr;  // owned
  int m_nDragZone = -1;                // the zone whose edge is dragged
  int m_nMenuCode = -1;                // hit code of the last right-click
};
