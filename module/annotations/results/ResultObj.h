#pragma once
// CResultObj: the interpretation results of a track, a column of depth
// zones kept in a table of the well data file (default "OG_Result"). Each
// zone carries a result code, drawn as a pattern (from the style file
// "drawresult.inf" or built in), a layer number and name, interlayers that
// do not count towards its effective thickness, and the curve values picked
// for it. The table is read when the object is bound to its data file and
// rewritten after every edit of zones or interlayers.
//
// Sources by concern: ResultObj.cpp (members, styles, look-ups),
// ResultRecordArchive.cpp (the plot record), ResultTable.cpp (reading and
// writing the table), ResultZones.cpp (zone and interlayer edits, the zone
// sheet), ResultProperties.cpp (the object's sheet), ResultDraw.cpp (the
// column, labels, interlayers, drag feedback), ResultPatterns.cpp (one
// zone's pattern), ResultTables.cpp (the zone data tables and their copies),
// ResultCard.cpp (the processing card made from the zones) and
// ResultPickup.cpp (the curves of the plot, picking their values).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "module/annotations/results/ResultData.h"
#include "module/annotations/results/ResultStyle.h"
#include "module/annotations/zones/DepthZoneObj.h"
#include "platform/core/ObList.h"
#include "platform/core/StringArray.h"

class CAttributeTable;
class CBitmapBrush;
class CCurveObj;
class CEditStep;
class CVokIO;

class CResultObj : public CDepthZoneObj {
  DECLARE_SERIAL(CResultObj)
  DECLARE_MESSAGE_MAP()

 public:
  CResultObj();
  ~CResultObj() override;

  // ---- operations added after the zone list's, in their fixed order
  // One zone's pattern in rect, for type = result code + 1.
  virtual void DrawResult(CDC* dc, CRect rect, int type);
  // Starts picking curve values for the current zone: all curves at one
  // depth (1), or one curve after the other (0).
  virtual void PickupCurveData(int all);
  // The lines of the zone data table of zone index; 1 when made.
  virtual int GetZoneData(UINT index, CStringArray& lines);

  // ---- overrides of the bases
  int Properties(CDraxelView* view) override;
  void DrawFocus(CDraxelView* view) override;
  void Serialize(CArchive& ar) override;
  using CDepthZoneObj::CreateObj;
  int CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) override;
  void DrawClient(CDC* dc) override;
  void OnSplitZone() override;
  void ReadZoneData() override;
  void WriteZoneData() override;
  void OnInsertZone() override;
  void RemoveData() override;
  void EditZoneData(CView* view) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnKeyDown(CDraxelView* view, UINT key, UINT repeat, UINT flags) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text) override;
  // The layer name, else the index itself (the "ATTRIBUTE" records count from 1 instead).
  void GetZoneName(int index, CString& name) override;
  // Result zones are freed as what they are.
  void OnDeleteZone() override;

  // ---- styles
  // Reads the style file into m_Styles; the number of styles when END was met, else 0.
  int ReadPlateFile();
  static int ReadLine(FILE* file, char* buffer);

  // ---- interlayers of the current zone
  // Fills a new interlayer for the right-click depth, clipped to its
  // neighbours and the zone; returns its insertion index.
  int GetInterlingData(INTERLINING_TYPE* interline);
  // Adds delta to the id of every interlayer of the current zone from index from on.
  void CorrectInterlingOrder(int from, int delta);

  // ---- curves and picks
  // Stores m_dPickValue as the curve's pick in the current zone and its "ATTRIBUTE" record.
  void PickUp(CCurveObj* curve);
  // 1 when the curve's channel opens in its data file.
  int IsCurveExist(CCurveObj* curve);
  // The object and its children, depth first, appended when they are curves
  // that exist (and, with onlyPicked 1, whose value is picked).
  void ListAllCurves(CDrawObj* object, CObList& list, int onlyPicked);
  // ListAllCurves over every top-level object of the document, the list emptied first.
  void ListDocumentCurves(CObList& curves, int onlyPicked);
  // The parameter lines of a method's defaults file, up to its "end" line,
  // ending with ',' (empty without any): what every card layer carries.
  static std::string DefaultsBlock(const CString& path);
  // The zone's pick for a curve name (ignoring case); null when none.
  static PICKUP_VALUE* PickedValue(const RESULT_DATA& zone, const CString& curveName);

  // The value under X of a curve's scale (linear or logarithmic).
  static double ValueAtXForTest(const CCurveObj& curve, int x) { return ValueAtX(curve, x); }

  // ---- command handlers (the object's message map)
  void OnPickupCurveData();
  void OnPickupCurvesData();
  void OnUpdatePickupCurveData(CCmdUI* pCmdUI);
  // One zone at most, a current one, no interlayer selected.
  void OnUpdateSplitDepthZone(CCmdUI* pCmdUI);
  void OnCopyZoneData();
  void OnCopyResultData();
  void OnTableProperties();
  void OnCreateinp();
  void OnUpdateCopyResultData(CCmdUI* pCmdUI);
  void OnUpdateCreateinp(CCmdUI* pCmdUI);
  void OnInsertInterling();
  void OnDeleteInterling();
  void OnSplitInterling();
  void OnChangeInterling();
  void OnZoneProperties();
  void OnUpdateInsertInterling(CCmdUI* pCmdUI);
  void OnUpdateSplitInterling(CCmdUI* pCmdUI);
  void OnUpdateZoneProcess(CCmdUI* pCmdUI);

  // The zone at index as a result zone; null outside the list.
  RESULT_DATA* ResultZone(int index) const;
  RESULT_DATA* CurrentZone() const { return ResultZone(m_nCurZone); }
  // The current zone's selected interlayer; null when none.
  INTERLINING_TYPE* CurrentInterline() const;
  // A number of the zone data tables in m_strFormat (the default format
  // when that is none the tables take).
  CString FormatTableNumber(double value) const;
  // Whether a text is a format of the tables: "%<width>.<decimals>f", one or
  // two digits each; it becomes a printf format, so nothing else will do.
  static bool IsTableNumberFormat(const char* format);

  static const char kVersion[];
  static constexpr const char* kDefaultFormat = "%8.3f";
  // Entries of the table-item and statistic switches.
  static constexpr int kSwitches = 16;
  // The table's kind, and its record layout's definition name.
  static constexpr const char* kTableKind = "OG_result";
  static constexpr UINT kAliasStringId = 7230;
  // The cell of a zone value in every body line after the first: U+E126,
  // the character GB18030 gives the two bytes 0xAD 0xAD.
  static constexpr const char* kContinuationMark = "\xEE\x84\xA6";
  // The statistics a curve hands the tables (its statistic switches).
  static constexpr int kStatisticCount = 9;
  // A zone data table's header lines.
  static constexpr int kTableFixRows = 2;

  // ---- data, in declaration order
  LOGPEN m_ResultPen;                  // each column's outline and the pattern lines
  LOGPEN m_SymbolPen;                  // letters, marks and small symbols: colour, width, letter weight
  LOGPEN m_InterlinePen;               // interlayer frames and hatching
  LOGSYMBOL m_ResultFill;              // the area fills of the patterns
  short m_nResultPos = 0;              // the column in the body: 0 left, 1 right, 2 centred
  int m_bShowOrder = 1;                // labels show the layer number (1) or the layer name (0)
  short m_nResultWidth = 50;           // the column's width in per cent of the body's
  LOGFONT m_LabelFont;
  COLORREF m_LabelColor = 0;
  ResultStyles m_Styles;               // read at construction
  int m_nCurInterline = -1;            // the current zone's selected interlayer, -1 none
  CString m_strFormat = kDefaultFormat;  // number format of the zone data tables
  int m_bAverage = 1;
  int m_bUseList = 1;
  double m_dInterval = 1.0;            // row interval of the zone data tables, metres
  BYTE m_ItemShow[kSwitches] = {1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  CStringArray m_ColTitles;            // titles of the table items, in column order
  BYTE m_StatShow[kSwitches] = {1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  int m_bPickAll = 0;                  // pick-up: all curves at one depth (1), one by one (0)
  CCurveObj* m_pPickCurve = nullptr;   // the curve being picked
  CObList m_PickCurves;                // the curves to pick
  CRect m_PickRect;
  CPoint m_PickPoint;
  double m_dPickValue = 0;
  int m_nPickLeft = 0;                 // curves still to pick; 0 while no pick-up is under way
  CStringArray m_CodeNames;            // names of the result codes, from the table's definition
  CStringArray m_AttrNames;            // curve-value fields of the "ATTRIBUTE" table
  short m_SavedLineWidth = 0;
  short m_SavedLineStyle = 0;
  COLORREF m_SavedLineColor = 0;
  UINT m_nPickFailure = 0;             // the message of picks not stored, told once when the pick-up ends

 private:
  // The item and statistic switches, the averaging, the interval and the
  // fill of a record of 3.04 or later.
  void ReadTableSettings(CArchive& ar, const VersionTag& stored);
  // The body's column for a zone (plot units), by position and width.
  CRect ColumnRect(int top, int bottom) const;
  void DrawLabel(CDC* dc, const RESULT_DATA& zone, const CRect& column, int index);
  void DrawInterlines(CDC* dc, const RESULT_DATA& zone, const CRect& column, CBitmapBrush& hatch);
  void DrawPickLine(CDraxelView* view);
  // The table's rewrite; false (reported) when nothing was written.
  bool WriteTable(CEditStep& step);
  // The code names of the table's definition (by its name, else its kind).
  void ReadCodeNames(CVokIO& file, int table);
  // Whether the zone's interlayers fit its record with one more; tells the user when not.
  bool RoomForInterline(const RESULT_DATA& zone);
  void ReadAttributeNames();
  // Zone gestures with interlayers.
  void SetDragLimits(int code, const CPoint& point) override;
  void EndEdgeDrag() override;
  void OnEdgeDragged(int index, bool top) override;
  void MoveZone(int index, float delta) override;
  // The pick-up's steps: the line moved, a click's value, the next curve, the end.
  void MovePickLine(CDraxelView* view, UINT flags, const CPoint& point);
  void TakePick(CDraxelView* view);
  void NextPick(CDraxelView* view);
  // Ends a pick-up (also early: Escape, the right button, a lost capture),
  // keeping the picks made and telling once what could not be stored.
  void EndPickup(CDraxelView* view);
  // The pick-up's end once the line is erased and the curve's look restored.
  void FinishPickup(CDraxelView* view);
  static void HoldPick(RESULT_DATA& zone, const CString& curveName, double value);
  // The zone's record in the loaded attribute table; -1 when the table could
  // not be loaded, its reason kept to be told when the pick-up ends.
  int LoadZoneRecord(CAttributeTable& attributes, const RESULT_DATA& zone);
  void Highlight(CCurveObj* curve);
  void RestoreHighlight();
  void ClipToPickRange(CDraxelView* view, bool centre);
  void RemoveClipRect(CDraxelView* view);
  CRect PickArea() const;
  CString PickDepthText();
  static CString CurveAlias(const CCurveObj& curve);
  // The value under X of a curve's scale (linear or logarithmic).
  static double ValueAtX(const CCurveObj& curve, int x);
  // The table of zone index; failure takes the message of records not stored.
  int MakeZoneData(UINT index, CStringArray& lines, UINT& failure);
  // The format of the tables' numbers (m_strFormat when it is one).
  CString TableFormat() const;
  // The tables of the zones, one header pair, to the clipboard and the list document.
  void CopyZoneTables(const std::vector<int>& zones);
  // The document's card stream name.
  CString CardName() const;
  std::string CardText(const std::string& block);
};
