#pragma once
// CCurveObj: one data-file curve in a track column. Its body draws the
// samples between the column's left and right edge on a linear or
// logarithmic scale, from a cache of the visible depth window; its head
// shows the name, unit and scale, or a legend of its fills. The display name
// (the alias) is the key by which fills and the track's look-ups find it.
//
// A selected curve lets the user choose a depth segment of it, move it onto
// another curve, stretch, nudge, correct, copy and paste it, draw new values
// by hand and write the segment into the data file.
//
// Sources by concern: CurveObj.cpp (fields, fill list, binding, cursors),
// CurveRecord.cpp, CurveProperties.cpp, CurveData.cpp (cache and value
// mapping), CurveSegment.cpp (the selected segment's values), CurveDraw.cpp
// (the body), CurveFillDraw.cpp (fills), CurveHead.cpp (the head),
// CurveHit.cpp (hit testing), CurveInput.cpp (mouse and keys),
// CurveHandDraw.cpp (hand-drawn values written back), CurveFocus.cpp
// (tracker and drag feedback), CurveStatus.cpp (tool tips, status texts,
// the segment's menu), CurveCorrect.cpp (corrections), CurveExchange.cpp
// (table rows, statistics, the segment text) and CurvePaste.cpp (the
// segment written into the file).
#include <memory>
#include <vector>

#include "module/curves/ColumnScale.h"
#include "module/curves/CurveFill.h"
#include "module/curves/CurvePoints.h"
#include "module/objects/base/VokDrawObj.h"

class CCmdUI;
class CFont;
class CLinePen;
class CPtrArray;
class CTrackObj;
struct tagLINE;

// Scale types.
constexpr WORD CURVE_SCALE_LINEAR = 0;
constexpr WORD CURVE_SCALE_LOG = 1;
// Curve operations.
constexpr WORD CURVE_OP_NORMAL = 0;
constexpr WORD CURVE_OP_ADD = 1;
constexpr WORD CURVE_OP_SUBTRACT = 2;
constexpr WORD CURVE_OP_ABSOLUTE = 3;
constexpr WORD CURVE_OP_STEP = 4;
// Scale-head styles.
constexpr int CURVE_HEAD_NORMAL = 0;
constexpr int CURVE_HEAD_MODERN = 1;
constexpr int CURVE_HEAD_COMPACT = 2;
// Hit code of the curve line (below 9 the base's).
constexpr int CURVE_HIT_LINE = 9;
constexpr int CURVE_HIT_SEGMENT = 11;
constexpr int CURVE_HIT_SEGMENT_TOP = 12;
constexpr int CURVE_HIT_SEGMENT_BOTTOM = 13;

class CCurveObj : public CVokDrawObj {
  DECLARE_SERIAL(CCurveObj)
  DECLARE_MESSAGE_MAP()

 public:
  CCurveObj();
  ~CCurveObj() override;

  // ---- overrides, in the base's slot order
  int MatchVokObject(const char* file, const char* object, int kind) override;
  int Properties(CDraxelView* view) override;
  // Deselected: the segment passes to the curve the view selects instead.
  void SetSelect(CDraxelView* view, BOOL select) override;
  HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle) override;
  // The base's handles; on a selected segment 12 (its top), 13 (its bottom)
  // or 11 (inside); 9 within 2 units of the line, else -1.
  int HitTest(CDraxelView* view, const CPoint& point) override;
  void MoveHandle(CDraxelView* view, int handle, const CPoint& delta) override;
  void DrawFill(CDraxelView* view, CDC* dc) override;
  void DrawFocus(CDraxelView* view) override;
  void DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonDblClk(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text) override;
  void OnKeyDown(CDraxelView* view, UINT key, UINT repeat, UINT flags) override;
  void Serialize(CArchive& ar) override;
  void SetWellName(const char* path) override;
  using CVokDrawObj::CreateObj;
  int CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) override;
  void DrawHead(CDC* dc) override;
  void DrawClient(CDC* dc) override;
  void InitVokObject() override;
  // The drag image: a curve of its own.
  void CreateFocusObj(CDraxelView* view) override;
  // The data-table rows between top and bottom at step (0: the curve's own,
  // which comes back); always 1.
  int GetDataArray(CStringArray& rows, double top, double bottom, double& step) override;
  // The channel data editor on this curve.
  void ObjectDataEdit() override;
  BOOL IsCurve() const override { return TRUE; }

  // ---- operations the curve adds, in this order
  // 1 when the depth lies strictly inside one of the interlayers
  // (INTERLINING_TYPE pointers), else 0.
  virtual int DepthIsInInterlining(double depth, CPtrArray& interlayers);
  // Per-interval rows and nine statistics of the samples between top and
  // bottom, interlayers left out; 1 when a sample was counted. The first
  // argument is not used; pick is 9999 when no value was picked.
  virtual int GetCurveData(int unused, double top, double bottom, double interval, CPtrArray& interlayers,
                           CStringArray& rows, CStringArray& stats, int average, int depthRows, CString depthFormat,
                           int useRows, double pick);

  // ---- commands (the message map in CurveStatus.cpp)
  void OnCurvePaste();
  void OnCurveWhole();
  void OnObjectDataCopy();
  void OnUpdateDataCopy(CCmdUI* pCmdUI);
  void OnDataReset();
  void OnUpdateDataReset(CCmdUI* pCmdUI);
  void OnObjectDataPaste();
  void OnUpdateDataPaste(CCmdUI* pCmdUI);
  void OnCurveEdit();
  void OnCurveBaseShift();
  void OnCurveFilt();
  void OnCurvePlus();

  // The curve under the point among the object and its children, preferring
  // one whose display name is name (ignoring case); nullptr when none.
  static CCurveObj* CurveObjectAt(CDrawObj* object, CDraxelView* view, const CPoint& point, const char* name);

  // ---- fill list
  // The display name (by which fills name curves).
  const CString& GetDisplayName() const { return GetObjAliasName(); }
  // Takes ownership; the fill's source becomes this curve. Its index.
  int AddFillCurve(CCurveFill* fill);
  // Deletes the first fill whose resolved curve is that one: 0, or -1 when none.
  int RemoveFillCurve(CCurveObj* curve);
  // Deletes the first fill whose target is that text exactly: 0, or -1 when none.
  int RemoveFillCurve(const CString& target);
  int IsFillCurve(CCurveObj* curve) const;
  int IsFillCurve(const CString& target) const;
  // Resolves every fill's target in the track; fills whose curve is not there are deleted.
  void FindAllFillCurve();
  void RemoveAllFillCurve();

  // ---- data cache and value mapping
  // Plot points for a depth range, clipped to what is cached (both returned);
  // the points stay valid until the cache is rebuilt. Missing samples have
  // no X (HasX is false).
  int GetPoint(double& top, double& bottom, CPoint*& points);
  // Values for a depth range (missing ones VOK_NULL_VALUE), valid as the points are.
  int GetValue(double& top, double& bottom, float*& values);
  // Rebuilds the cache for a window; the sample count, and the window cached in the arguments.
  int CreatePoint(double& top, double& bottom);
  int IsGridCurve() const;
  // The X of a grid curve's line, in plot units.
  int GetGridValue() const;
  // The working and base values of the selected segment, read from the file.
  void ReadValues(double top, double bottom);
  // The base values resampled onto the segment's new extent.
  void StretchValues();

  // ---- drawing
  void Line(int x1, int y1, int x2, int y2, CDC* dc);
  void DLine(int x1, int y1, int x2, int y2, tagLINE* line);
  void DrawSelect(CDC* dc);
  void Fill(CDC* dc, double top, double bottom, int fill, int pattern);
  CSize GetTextExtent(CDC* dc, const char* text);
  int TextOutA(CDC* dc, int x, int y, const CString& text);

  // Whether a cached point has a value (missing samples have none).
  static bool HasX(const CPoint& point) { return corvane::curves::HasX(point); }
  // The depth of a point that GetPoint returned.
  double DepthOfPoint(const CPoint* point) const;
  // Whether the effective scale maps values to X (its ends differ).
  bool ScaleMapsValues() const;

  // ---- data, in declaration order
  LOGPEN m_FillPen;
  WORD m_LineWidth = 1;
  WORD m_LineStyle = 1;
  COLORREF m_LineColor = 0xFF0000;
  WORD m_ScaleType = CURVE_SCALE_LINEAR;
  WORD m_CurveOperation = CURVE_OP_NORMAL;
  short m_SecondScale = 0;
  LOGFONT m_ScaleFont;
  LOGFONT m_UnitFont;
  LOGFONT m_FillFont;
  int m_bHandEdit = 0;
  int m_bFillInHead = 1;
  std::vector<CCurveFill*> m_FillCurves;  // owned, in order
  std::unique_ptr<CPoint[]> m_pPoints;
  std::unique_ptr<float[]> m_pValues;
  int m_nPoints = 0;
  float m_DrawLeft = 0;
  float m_DrawRight = 100;
  CPoint m_HitPoints[3];
  float m_HitValues[3] = {0, 0, 0};
  double m_HitLeft = 0;
  double m_HitRight = 0;
  int m_bNoPatternCurve = 0;
  std::vector<CPoint> m_HandPoints;
  int m_ScaleHeadStyle = CURVE_HEAD_MODERN;
  int m_bScaleInFill = 1;
  int m_SymbolType = 0;
  int m_SymbolRadius = 2;
  int m_bStick = 0;
  int m_bLine = 1;
  int m_bPoints = 0;
  int m_SymbolPenWidth = 1;
  COLORREF m_SymbolPenColor = 0;
  COLORREF m_SymbolFillColor = 0;
  int m_ValueMethod = 0;
  // The value method of a curve whose table value is picked by hand, and the
  // pick handed to GetCurveData when none was made.
  static constexpr int kPickValueMethod = 8;
  static constexpr double kNoPick = 9999;
  CString m_ValueFormat = "%8.3f";
  CCurveObj* m_pSegSource = nullptr;
  CRect m_SelectRect;
  double m_SegStep = 0;
  double m_SegTop = 0;
  double m_SegBottom = 0;
  std::unique_ptr<float[]> m_pSegValues;
  int m_nSegValues = 0;
  double m_OrgTop = 0;
  double m_OrgBottom = 0;
  std::unique_ptr<float[]> m_pOrgValues;
  int m_nOrgValues = 0;
  int m_bCorrected = 0;

  static const char kVersion[];  // "3.04  "
  // The X of a missing sample's point.
  static constexpr int kNoX = corvane::curves::kNoX;
  // Steps the cache reaches beyond the visible window on each side.
  static const int kWindowMargin;

 protected:
  // ---- data (CurveData.cpp)
  // Opens the curve in its file and takes its step and range; false when it
  // has no data for this plot (missing, a step of 0.001 or less, another depth unit).
  bool ReopenCurve();
  // What both look-ups share: the curve re-opened when asked, the window
  // rebuilt when the range leaves it, and the range clipped to the cache;
  // false when there is nothing to give.
  bool PrepareWindow(double& top, double& bottom, bool forPoints);
  // The partner's values added or subtracted depth by depth.
  void ApplyOperation(float* values, int count);
  // X of every cached value, with its offset along the hole.
  void MapPoints();

  // ---- drawing (CurveDraw.cpp)
  // The body's plain line, mirror, sticks and symbols over n cached points.
  void DrawLines(CDC* dc, CPoint* points, int count, CLinePen& pen);
  // Plain polylines through the unbroken runs, dense runs reduced.
  void DrawPolylineRuns(CDC* dc, const CPoint* points, int count);
  void DrawSticks(CDC* dc, const CPoint* points, int count);
  void DrawSymbols(CDC* dc, const CPoint* points, int count);
  void DrawSegment(CDC* dc);
  // The fill that draws the curve's mirror image, or nullptr.
  CCurveFill* MirrorFill() const;
  // The mirror of a point about the column's centre, shifted with the hole.
  CPoint MirrorOf(const CPoint& point);
  // Wrap-around folding with a budget of start folds.
  void FoldLine(int x1, int y1, int x2, int y2, CDC* dc, int startFolds);
  void FoldDLine(int x1, int y1, int x2, int y2, tagLINE* line, int startFolds);

  // ---- fills (CurveFillDraw.cpp)
  // The track the curve lies in, or nullptr.
  CTrackObj* ParentTrack() const;
  // The fill's target curve, looked up by name every time.
  CCurveObj* ResolveTarget(CCurveFill* fill);
  // Paints one fill with the pattern curve's runs; false when fill drawing must stop.
  bool FillWithPatternCurve(CDC* dc, double top, double bottom, int fill);

  // ---- head (CurveHead.cpp)
  void DrawLegend(CDC* dc, const CRect& head, const CRect& area, CFont& fillFont);
  // The scale line and values; with the texts also the unit and the name.
  void DrawScale(CDC* dc, const CRect& head, int scaleHeight, int unitHeight, bool withTexts, CFont& headFont,
                 CFont& scaleFont, CFont& unitFont);

  // ---- segment editing
  // The scale that hit testing and hand drawing map values through.
  corvane::curves::ColumnScale HitScale() const;
  // The curve's own point at a depth (the cache's), false when it has none there.
  bool CurvePointAt(double depth, CPoint& point);
  // Hand drawing: the path with the curve's point one step below its end,
  // drawn in XOR; drawing it twice erases it.
  void DrawHandPath(CDraxelView* view);
  // Writes the hand-drawn path's values into the data file.
  void WriteHandDrawn();
  // The fills that name other curves of the track go when the curve leaves it.
  void DropFillsAcrossTracks(CDrawObj* oldParent, CTrackObj* oldTrack, bool wasTarget);
  // The moved segment's drop: the curve under the focus copy's centre, or nullptr.
  CCurveObj* FindDropTarget(CDraxelView* view, const CPoint& centre);
  // Hands the segment (rectangle, source, step, ranges and values) to another curve.
  void HandSegmentTo(CCurveObj* curve);
  // A depth rounded to the step, as the status texts and dialogs show it.
  double SnappedDepth(double depth) const;
  // After a correction: the working values become the base values.
  void AcceptCorrection();
  // The correction dialogs' depth fields, from the segment.
  void PresetSegmentDepths(double& start, double& end) const;
  // Runs a correction dialog over the working values; apply(dialog, values,
  // count) corrects them after OK, then they are accepted.
  template <class Dialog, class Apply>
  void CorrectSegment(Apply apply);
  // The frame's option that draws a dragged curve.
  static bool ShowDragCurve();

  // The rectangle as it is drawn: in page units while WNT is 0.
  CRect ToDrawing(CRect rect) const;
  // The depth at a Y as drawn (page units while WNT is 0).
  double DepthAtDrawnY(int y);
  // The well's offset at a depth (0 outside a well).
  int OffsetAt(double depth);

 private:
  // The display name of the segment's source, kept with the segment: the
  // source curve may be gone by the time the segment is copied.
  CString m_SegSourceName;
  // The index in m_HandPoints of the press point, which follows the mouse.
  size_t m_nHandPress = 0;
};
