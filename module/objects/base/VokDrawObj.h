#pragma once
// CVokDrawObj: the base of every depth-indexed plot object (curves, depth
// points and zones, sidewall cores, results, depth bars, plug-in objects).
// It adds to the plot object a head rectangle in its track's head band, a
// body spanning a depth range, the binding to one object of a well data
// file, the mapping between depth and plot Y, the head's font, pen and fill,
// a draw direction, its record, its property sheet, its drawing and mouse
// gestures, and the data-table commands.
//
// Sources by concern: VokDrawObj.cpp (geometry, depth, binding),
// VokDrawObjRecord.cpp, VokDrawObjProperties.cpp, VokDrawObjDraw.cpp,
// VokDrawObjInput.cpp, VokDrawObjData.cpp, VokDrawObjMenu.cpp.
#include <memory>

#include "module/objects/base/FileListMenu.h"
#include "platform/core/GdiRecords.h"
#include "platform/core/Rect.h"
#include "platform/core/StringArray.h"
#include "platform/ui/MessageMap.h"
#include "suite/drawres/LogSymbol.h"
#include "suite/plotbase/DrawObj.h"

class CCmdTarget;
class CCmdUI;
class CTrackObj;
class CWellObj;

// Draw directions.
constexpr int VOK_DRAW_VERTICAL = 0;
constexpr int VOK_DRAW_HORIZONTAL = 1;
// Kind of data-file object: 1 a channel (curve); any other value a table.
constexpr int VOK_OBJECT_CHANNEL = 1;

// The text that stands for "no data file of its own".
extern const char kNoWellName[];  // "########"

class CVokDrawObj : public CDrawObj {
  DECLARE_SERIAL(CVokDrawObj)
  // Commands reach the object while it is its view's last selected one; a
  // subclass's own map is tried before this one.
  DECLARE_MESSAGE_MAP()

 public:
  CVokDrawObj();
  ~CVokDrawObj() override;

  // ---- operations added after the plot object's, in their fixed order
  virtual void SetWellName(const char* path);
  using CDrawObj::CreateObj;
  virtual int CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc);
  virtual void DrawHead(CDC* dc);
  virtual void DrawFrame(CDC* dc);
  virtual void DrawClient(CDC* dc);
  virtual CRect GetHeadRect();
  virtual void SetHeadRect(const CRect& rect);
  virtual void SetDepth(double top, double bottom);
  virtual double YCoorToDepth(int y);
  virtual int DepthToYCoor(double depth);
  virtual void OnSetDepth();
  virtual void InitVokObject();
  virtual int IsDepthUnitOK(const char* unit);
  virtual void SetDrawDirect(int direction);
  virtual void OnHeadShowChange();
  virtual int GetCurveValue(float& value1, float& value2, int flag, const CPoint& point);
  virtual int GetMinHeight();
  virtual int GetMinWidth();
  virtual void CreateFocusObj(CDraxelView* view);
  virtual void DeleteFocusObj(CDraxelView* view);
  virtual int GetDataArray(CStringArray& rows, double top, double bottom, double& step);
  virtual void ObjectDataCopy();
  virtual void ObjectDataPaste();
  virtual void ObjectDataEdit();

  // ---- plot-object operations it overrides
  void Serialize(CArchive& ar) override;
  CRect GetMaxRect() override;
  int MatchVokObject(const char* file, const char* object, int kind) override;
  int MatchWell(const char* file) override;
  void SetRect(const CRect& rect) override;
  void Move(const CPoint& offset) override;
  void OnChangeDepC(double depC, int anchorY) override;
  int Properties(CDraxelView* view) override;
  HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle) override;
  CPoint GetHandlePoint(int handle) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  void MoveHandle(CDraxelView* view, int handle, const CPoint& delta) override;
  void InvalObj(CDraxelView* view) override;
  void Draw(CDraxelView* view, CDC* dc) override;
  void DrawFocus(CDraxelView* view) override;
  void DrawFocusObj(CDraxelView* view) override;
  void DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  // The first well met climbing from this object (a well is its own).
  CDrawObj* GetParentWell() override;
  BOOL IsVokObject() const override { return TRUE; }

  // The same well as a well; nullptr outside one.
  CWellObj* ParentWell();
  // Whether the object is a curve (its data copy asks for the range first).
  virtual BOOL IsCurve() const { return FALSE; }

  int GetDrawDirect() const { return m_nDrawDirect; }
  // ---- command handlers (its message map, in VokDrawObjMenu.cpp)
  void OnObjectDataCopy();
  void OnUpdateObjectDataCopy(CCmdUI* pCmdUI);
  void OnObjectDataPaste();
  void OnUpdateObjectDataPaste(CCmdUI* pCmdUI);
  void OnObjectDataEdit();
  void OnUpdateObjectDataEdit(CCmdUI* pCmdUI);
  void OnZoneCross(UINT id);
  void OnZoneScript(UINT id);

  // ---- data
  int m_bNoData = 0;
  int m_bObjFound = 0;
  int m_bCanPaste = 0;
  int m_bFileOpen = 0;
  CString m_VokObjName = "VokObj";
  int m_bReload = 1;
  int m_bShowHead = 1;
  CRect m_HeadRect;
  int m_nDrawDirect = VOK_DRAW_HORIZONTAL;
  double m_CacheTop = 0;
  double m_CacheBottom = 0;
  double m_DataTop = 0;
  double m_DataBottom = 99999.0;
  double m_Step = 0.125;
  double m_TopDepth = 0;
  double m_BottomDepth = 1000;
  float m_LeftValue = 0;
  float m_RightValue = 100;
  int m_nObjType = VOK_OBJECT_CHANNEL;
  CString m_WellName;
  CString m_Unit;
  LOGFONT m_HeadFont;
  COLORREF m_HeadTextColor = 0;
  LOGSYMBOL m_HeadFill;
  LOGPEN m_HeadPen;
  CVokDrawObj* m_pFocusObj = nullptr;
  CFileListMenu m_CrossMenu;
  CFileListMenu m_ScriptMenu;

  static const char kVersion[];
  // Head of a new object.
  static constexpr int kHeadWidth = 60;
  static constexpr int kHeadHeight = 40;

 protected:
  // The property sheet's shared write-back. A subclass builds its own sheet
  // (pages, font records), takes BeginSheet() before DoModal and, after OK
  // and its own fields, calls ApplySheet: the depth range (unless the track
  // lays the object out), the location page's rectangle, the repaint of
  // area, the modified mark and check point 7082 unless being created.
  struct SheetStart {
    double top;
    double bottom;
    int direction;
  };
  SheetStart BeginSheet() const;
  void ApplySheet(CDraxelView* view, const SheetStart& start, const CRect& placed, CRect area);
  // The object base's own sheet under a title. maxRect: a horizontal
  // object's head font is made level and GetMaxRect is repainted;
  // wholeObject: the font keeps its escapement and the object from its
  // head's top to its body's bottom is repainted.
  enum class SheetRepaint { maxRect, wholeObject };
  int RunBaseSheet(CDraxelView* view, const CString& title, SheetRepaint repaint);

  // A new object's head of that size at the corner, and an empty body under it.
  void PlaceHead(const CPoint& corner, int width, int height);
  // Whether the path names no data file of its own.
  static bool HasNoWellName(const char* path);
  // The document's editing flags (on without a plot document).
  bool EditingEnabled() const;
  bool TemplateEditing() const;
  bool SymmetricHead() const;
  // The page of the document (everything without one).
  CRect PageRect() const;
  // A plot-unit rectangle as drawn: in page units while the well-base flag WNT is 0.
  CRect ToDrawing(CRect r) const;
  // The part of the page a rectangle of the body may draw on, as drawn:
  // along a bent hole what it holds leans out with the hole, so it spans the
  // page's width there.
  CRect AreaAlongHole(CRect r);
  // Opens the data file for reading and sets the found and open flags
  // (never clears them); nothing without an object name or when it does not open.
  void ReadDataFlags();
  // The head, the body, the head again below the body (moved sideways by
  // bottomHeadDx) where heads stand there too, the frame, the selection marks.
  void DrawParts(CDraxelView* view, CDC* dc, int bottomHeadDx);
  // Vertical distance from the head to its copy below the body.
  int BottomHeadShift() const;
  // Whether the frame is drawn: not for an unselected horizontal object its
  // track lays out, nor with a head pen thinner than 1.
  bool FrameShown() const;
  static void DrawOutline(CDC* dc, const CRect& r);
  // Depth range of the copy: the clip rectangle's, rounded to the step, inside the body's range.
  void CopyRange(double& top, double& bottom) const;
  // Rebuilds the cross-plot and script submenus into the menu's item ids.
  void RebuildFileMenus(CMenu* menu);
  // The select mode and limits of a gesture starting at nDragHandle.
  void SetDragLimits();
  // Cuts a move's point so that the focus copy's head stays inside the limits.
  void CutToLimits(CPoint& point) const;
  // After a drop onto a track: leaves the old parent (or re-orders in the
  // same one), joins the target and takes its scale and data file.
  void ChangeTrack(CTrackObj* target);
  // After a size gesture: the parent (or the document) hears of a new head width or height.
  void ReportHeadSize(const CRect& oldHead);
  // The shape a focus copy needs (FocusCopy.h): names, kind, direction, body and head.
  void CopyShapeTo(CVokDrawObj& copy) const;
};
