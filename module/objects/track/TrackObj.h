#pragma once
// CTrackObj: one column of the plot. From top to bottom it has a title band,
// a head band holding the heads of its children, and the client area that
// spans its depth range; an optional depth column lies inside it at its
// left, its right or its centre. It owns its background grid, its child
// tracks and its depth-indexed objects, and binds them to its data file.
//
// Sources by concern: TrackObj.cpp (fields, creation, binding), TrackRecord.cpp,
// TrackProperties.cpp, TrackDraw.cpp, TrackDepth.cpp, TrackInput.cpp,
// TrackLayout.cpp (the layout engine), TrackArrangement.cpp, TrackQueries.cpp,
// TrackSizes.cpp and TrackLookups.cpp.
#include "module/objects/base/FileListMenu.h"
#include "module/objects/track/DepthScale.h"
#include "platform/core/GdiRecords.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "suite/drawres/LogSymbol.h"
#include "suite/plotbase/DrawObj.h"

class CCmdUI;
class CCurveObj;
class CDC;
class CDepthZoneObj;
class CGridObj;
class CVokDrawObj;
class CWellObj;

// Positions of the depth column (16 bits).
constexpr WORD DEPTH_TRACK_LEFT = 1;
constexpr WORD DEPTH_TRACK_RIGHT = 2;
constexpr WORD DEPTH_TRACK_CENTRE = 4;
constexpr WORD DEPTH_TRACK_UNSET = 5;  // a new track: none chosen yet

// Hit codes of a track.
constexpr int TRACK_HIT_NONE = -1;
constexpr int TRACK_HIT_MOVE = 0;
constexpr int TRACK_HIT_RIGHT = 1;
constexpr int TRACK_HIT_LEFT = 2;
constexpr int TRACK_HIT_TITLE_TOP = 3;
constexpr int TRACK_HIT_DEPTH_RIGHT = 4;  // inner edge of a depth column at the left
constexpr int TRACK_HIT_DEPTH_LEFT = 5;   // inner edge of a depth column at the right
constexpr int TRACK_HIT_HEAD_TOP = 6;     // title bottom (the body's top without a title)
constexpr int TRACK_HIT_TITLE_VIEW = 10;  // inside the title while graphics editing is off

class CTrackObj : public CDrawObj {
  DECLARE_SERIAL(CTrackObj)
  DECLARE_MESSAGE_MAP()

 public:
  CTrackObj();
  ~CTrackObj() override;

  // ---- operations added after the plot object's, in their fixed order
  virtual double YCoorToDepth(int y);
  virtual int DepthToYCoor(double depth);
  // Inserting at a place is refused: children go through AddObj.
  virtual int InsertObj(CDrawObj* obj, CRect rect);
  virtual void DrawHead(CDraxelView* view, CDC* dc);
  virtual void DrawTitle(CDraxelView* view, CDC* dc);
  virtual void DrawClient(CDraxelView* view, CDC* dc);
  virtual void DrawDepth(CDraxelView* view, CDC* dc);
  virtual void DrawFrame(CDraxelView* view, CDC* dc);
  virtual void OnSetDepth();
  virtual void OnShowTitle(int show);
  virtual void OnShowDepth(int show);
  virtual void OnDepthPosition(int pos);
  virtual void OnDepthTrackPosition(int pos);
  // The first zone list, child tracks searched depth first, that has a zone of that key.
  virtual CDepthZoneObj* GetDepthZone(int id, const CString& name);
  using CDrawObj::CreateObj;
  virtual int CreateObj(const CRect& rect, CDrawObj* parent, CDraxelDoc* doc, double top, double bottom);
  virtual void OnChildTrackHeadHeightChange(CDrawObj* obj);
  virtual void SetWellName(const char* path);
  virtual void CreateFocusObj(CDraxelView* view);
  virtual void DeleteFocusObj(CDraxelView* view);
  // The children's tables side by side, in list order; always 1.
  virtual int GetDataArray(CStringArray& rows, double top, double bottom, double& step);
  // The track's table text to the clipboard and the list document.
  virtual void ObjectDataCopy();

  // ---- plot-object operations it overrides
  void Serialize(CArchive& ar) override;
  int Properties(CDraxelView* view) override;
  void SetRect(const CRect& rect) override;
  void Move(const CPoint& offset) override;
  CRect GetMaxRect() override;
  void OnChangeDepC(double depC, int anchorY) override;
  int AddObj(CDrawObj* obj, WORD parentType) override;
  int RemoveObj(CDrawObj* obj, int flag) override;
  void OrderObj() override;
  void OnChildWidthChange(CDrawObj* obj) override;
  void OnChildHeightChange(CDrawObj* obj) override;
  void OnChildPosChange(CDrawObj* obj) override;
  void OnChildRemove(CDrawObj* obj) override;
  CDrawObj* GetLocateObject(CDrawObj* obj) override;
  BOOL OnSetCursor(CDraxelView* view, UINT flags, const CPoint& point) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  void MoveHandle(CDraxelView* view, int handle, const CPoint& delta) override;
  HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle) override;
  CPoint GetHandlePoint(int handle) override;
  void Draw(CDraxelView* view, CDC* dc) override;
  void DrawFocus(CDraxelView* view) override;
  void DrawFocusObj(CDraxelView* view) override;
  void DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) override;
  void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) override;
  void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) override;
  void InitStatusBar() override;
  void ShowStatus() override;
  CDrawObj* GetParentWell() override;
  BOOL IsTrack() const override { return TRUE; }
  // The context menu: 3604 while graphics editing is on, else the data menu
  // with the cross-plot templates and scripts found on disk.
  void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) override;

  // ---- copies of the areas
  CRect GetHeadRect() const { return m_HeadRect; }
  CRect GetTitleRect() const { return m_TitleRect; }
  CRect GetClientRect() const { return m_ClientRect; }
  CRect GetHoriVokRect() const { return m_HoriVokRect; }
  CRect GetVertVokRect() const { return m_VertVokRect; }
  CRect GetTrackRect() const { return m_TrackRect; }
  CGridObj* GetGridObj() const { return m_pGridObj; }
  CTrackObj* GetFocusObj() const { return m_pFocusObj; }

  // ---- layout (what drawing, gestures and the sheet need of it)
  // depth range of the track, its children and its grid
  void SetDepth(double top, double bottom);
  // New client area: the heads are laid out again horizontally.
  void SetClientRect(const CRect& rect);
  // The head band is laid out again vertically.
  void DoVertArrangle();
  // h 0 hides the title; any other h shows it h units high.
  void SetTitleRectHeight(int h);
  void SetHeadRectHeight(int h);
  int GetMinWidth();
  int GetMinHeadWidth();
  int GetMinHeadHeight();
  // Union of the children's heads (vertical heads, child tracks, horizontal heads).
  CRect GetUnionRect();
  int GetMinHeight();
  int GetVertVokMinWidth();
  int GetVertVokMinHeight();
  int GetHoriVokMinWidth();
  int GetHoriVokMinHeight();
  int GetTrackMinWidth();
  void DoHoriArrangle();
  // DoVertArrangle, then the horizontal layout of the client area.
  void Arrangle();
  // Rescales the horizontal objects from the horizontal area onto a new one.
  void SetHoriVokSize(const CRect& area);
  void DoHoriArrangleVertVok();
  // Appends a depth-indexed child and gives it the client top and the depth range.
  int AddVok(CVokDrawObj* obj);
  void AutoHeadHeight();
  void SetHeadHeightAuto(int on);
  void AutoChildTrackHeadHeight();
  void AlignChildTrackHeadHeight();
  void SetChildTrackHeadHeightAlignMax(int on);
  void SetChildTrackHeadHeightAuto(int on);
  void DrawChildTrackTitle(int show);

  // ---- look-ups over the child curves of parent type 0
  int IsFillCurve(CCurveObj* curve);
  int IsFillCurve(const CString& name);
  // 0 when some curve removed a fill, else 1.
  int RemoveFillCurve(CCurveObj* curve);
  int RemoveFillCurve(const CString& name);
  // Data-file path and curve name compared exactly.
  CCurveObj* FindCurve(const CString& path, const CString& name);
  CCurveObj* FindAliasCurve(const CString& displayName);
  // The child just before that curve, when it is a curve.
  CCurveObj* FindLastCurve(CCurveObj* curve);
  // Command 41042, with the wait cursor.
  void OnObjectDataCopy();
  void OnUpdateObjectDataCopy(CCmdUI* pCmdUI);
  // The template or script of the submenu item, performed by the document.
  void OnZoneCross(UINT id);
  void OnZoneScript(UINT id);

  // ---- size dialogs (children of parent type 0 only); Cancel changes nothing
  void SetVokWidth(int dir);
  void SetVokHeight(int dir);
  void SetChildTrackWidth();
  void SetChildTrackTitleHeight();
  // The track's own width and title height: 1 when changed, 0 when not.
  int OnSetWidth(CDraxelView* view);
  int OnSetTitleHeight(CDraxelView* view);

  // ---- arrangement and alignment inside an area (dir: the heads' draw direction)
  void DoVertAlignVok(CRect area, int code, int dir);
  void DoHoriAlignVok(CRect area, int code, int dir);
  void DoVertArrangleVok(CRect area, int code, int dir);
  void DoHoriArrangleVok(CRect area, int code, int dir);
  void DoHoriArrangleTrack(CRect area, int code);
  void DoHoriAlignTrack(CRect area, int code);
  void DoVertArrangleHoriVok();
  void DoHoriArrangleHoriVok();
  void DoVertAlignHoriVok();
  void DoVertAlignVertVok();
  void DoHoriAlignHoriVok();
  void DoHoriArrangleTrack();

  // ---- queries over the laid-out children (depth-indexed ones by their heads)
  CVokDrawObj* GetMaxWidthVokObj(int dir);
  CVokDrawObj* GetMinWidthVokObj(int dir);
  CVokDrawObj* GetMaxHeightVokObj(int dir);
  CVokDrawObj* GetMinHeightVokObj(int dir);
  CVokDrawObj* GetTopVokObj(int dir);
  CVokDrawObj* GetBottomVokObj(int dir);
  CVokDrawObj* GetLeftVokObj(int dir);
  CVokDrawObj* GetRightVokObj(int dir);
  CVokDrawObj* GetMaxTopVokObj(int dir);
  CVokDrawObj* GetMinBottomVokObj(int dir);
  CVokDrawObj* GetMaxLeftVokObj(int dir);
  CVokDrawObj* GetMinRightVokObj(int dir);
  int GetVokCount(int dir);
  int GetVokTotalWidth(int dir);
  int GetVokTotalHeight(int dir);
  CRect GetVokUnionRect(int dir);
  CTrackObj* GetLeftTrackObj();
  CTrackObj* GetRightTrackObj();
  CTrackObj* GetMaxLeftTrackObj();
  CTrackObj* GetMinRightTrackObj();
  CTrackObj* GetMaxWidthTrackObj();
  CTrackObj* GetMinWidthTrackObj();
  CTrackObj* GetMaxHeightTrackObj();
  CTrackObj* GetMinHeightTrackObj();
  int GetTrackCount();
  int GetTrackTotalWidth();
  CRect GetTrackUnionRect();

  // The depth column's settings as the one depth-scale rule takes them.
  DEPTH_SCALE GetDepthScale() const;
  // The depth column takes the settings (its page's OK).
  void SetDepthScale(const DEPTH_SCALE& scale);
  // Whether the track has a depth-indexed child drawn vertically.
  bool HasVerticalVok() const;
  bool HasVokChildren() const;
  // The text a record stores for the data-file path (documents bound to data files only).
  CString StoredWellName() const;

  // ---- data, in declaration order
  CString m_WellName = "########";
  CString m_Title;
  COLORREF m_TitleTextColor = 0;
  LOGFONT m_TitleFont;
  CString m_DepthTitle = "DEPTH";
  COLORREF m_DepthTitleColor = 0;
  COLORREF m_DepthLabelColor = 0;
  LOGFONT m_DepthTitleFont;
  LOGFONT m_DepthLabelFont;
  int m_bShowDepth = 0;
  int m_bRealDepth = 1;
  int m_nDepthType = DEPTH_TYPE_MEASURED;
  WORD m_nDepthTrackPos = DEPTH_TRACK_UNSET;
  WORD m_nDepthLabelPos = DEPTH_LABEL_MIDDLE;
  WORD m_nGridDepthStep = 10;
  int m_nDepthTick[3] = {1, 5, 10};
  int m_nDepthTickLen[3] = {5, 8, 12};
  LOGPEN m_DepthTickPen[3];
  double m_TopDepth = 90000;
  double m_BottomDepth = 91000;
  CRect m_ClientRect;
  CRect m_HeadRect;
  CRect m_TitleRect;
  CRect m_DepthRect;
  CRect m_VertVokRect;
  CRect m_HoriVokRect;
  CRect m_TrackRect;
  LOGPEN m_FramePen;
  LOGSYMBOL m_TitleFill;
  LOGSYMBOL m_HeadFill;
  LOGSYMBOL m_ClientFill;
  LOGSYMBOL m_DepthFill;
  CGridObj* m_pGridObj = nullptr;
  int m_bShowTitle = 1;
  CTrackObj* m_pFocusObj = nullptr;
  WORD m_VertVokVertAlign = 3;
  WORD m_VertVokHoriArrangle = 2;
  WORD m_HoriVokVertAlign = 0;
  WORD m_HoriVokHoriAlign = 3;
  WORD m_HoriVokVertArrangle = 2;
  WORD m_HoriVokHoriArrangle = 0;
  WORD m_TrackHoriArrangle = 1;
  WORD m_nReservedCode = 0;
  int m_bAutoArrangle = 1;
  int m_bAlignChildTrackHeadHeight = 1;
  int m_bChildTrackHeadHeightAuto = 1;
  int m_bHeadHeightAuto = 1;
  CFileListMenu m_CrossMenu;
  CFileListMenu m_ScriptMenu;
  int m_bSettingHeadHeight = 0;

  static const char kVersion[];
  // Sizes of a new track's bands and depth column.
  static constexpr int kTitleHeight = 24;
  static constexpr int kHeadHeight = 40;
  static constexpr int kDepthWidth = 40;
  // The smallest width a child track is given.
  static constexpr int kMinChildWidth = 20;

 protected:
  // The well this track lies in, or is; nullptr outside one.
  CWellObj* ParentWell();
  // The document's switches (on without a plot document, symmetric head off).
  bool EditingEnabled() const;
  bool TemplateEditing() const;
  bool SymmetricHead() const;
  // The page of the document (everything without one).
  CRect PageRect() const;
  // Page coordinates while the well-base flag asks for them.
  CRect ToDrawing(CRect r) const;
  // The trajectory offset at the body's bottom (0 outside a well).
  int BottomOffsetX();
  // The parent's rectangle, or the page's without a parent.
  CRect ParentRect() const;
  // Status-bar name of the track for the handle being dragged.
  CString StatusName() const;
  // Where the focus copy of a moved track would drop: another track, never
  // this one or one inside it; nullptr when none takes it.
  CTrackObj* DropTarget();
  // The width of a sized edge; a parent laying tracks side by side makes room for it.
  void SizeTo(const CRect& body);
  // The drop of a moved track into another one.
  void DropInto(CTrackObj* target);

 private:
  // The head band's top; the title, the track's top, the depth column and the head areas follow.
  void SetHeadTop(int top);
  // The owner hears that the head band's height changed.
  void TellHeadHeightChange();
  // The vertical objects' area, the horizontal objects' and the child tracks' for a new client area.
  void LayOutHeadAreas(const CRect& client);
  // The depth column's width when it is shown at the left or the right, else 0.
  int DepthColumnWidthTaken() const;
  // Modified mark and an update of all views.
  void ChangedInAllViews();
  // What a size dialog repaints, taken before and after its change: GetMaxRect,
  // reaching over the bottom copy of the bands.
  CRect SizingArea();
  // The cross-plot and script submenus, rebuilt from the folders on disk.
  void RebuildFileMenus(CMenu* menu);
  // Drawing parts of the frame.
  void DrawDepthEdges(CDC* dc, CWellObj* well, const CRect& clip);
  void DrawTitleLine(CDC* dc, CWellObj* well);
  void DrawHoriVokLines(CDC* dc, CWellObj* well);
  void DrawOutline(CDC* dc, CWellObj* well, const CRect& clip);
  void DrawGridUnder(CDC* dc);
  void DrawGridOver(CDC* dc);
  void SyncGridRect();
  // The depth column's fill and text in one rectangle.
  void DrawDepthTitleBox(CDC* dc, CWellObj* well, const CRect& box);
  // Moves every laid-out child by the offset.
  void MoveLaidOutChildren(int dx, int dy);
  void MoveChildHeads(int dx, int dy);
};
