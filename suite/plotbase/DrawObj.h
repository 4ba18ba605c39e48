#pragma once
// CDrawObj: the base of every plot object. It holds the body rectangle in
// plot units (hundredths of an inch, Y down), its place in the object tree
// (parent, parent-type code, ordered children that it owns), its document,
// names, version field, selection state and depth per plot unit, and it
// declares every operation that plot objects override, in one fixed slot
// order that subclasses follow and extend after.
//
// Objects receive commands (through their message maps) while they are the
// last selected object of the view that routes them.
//
// Gesture state is shared by all objects: it is valid only while one mouse
// gesture lasts (from a button press to its release).
#include "platform/core/GdiRecords.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/VersionTag.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/CmdTarget.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/plotbase/QndObList.h"

class CDC;
class CDraxelDoc;
class CDraxelView;
class CStatusBar;

// Parent-type codes (16 bits).
constexpr WORD PARENT_TYPE_LAYOUT = 0;        // laid out by its track
constexpr WORD PARENT_TYPE_CREATING = 1;      // being created by a view command or a paste
constexpr WORD PARENT_TYPE_PROPORTIONAL = 2;  // carried along proportionally

// Values of the shared selection mode.
enum SelectMode : int {
  SELECT_NONE = 0,
  SELECT_RUBBER_BAND = 1,
  SELECT_MOVE = 2,
  SELECT_SIZE = 3,
  SELECT_HAND_DRAW = 4,   // curve hand-drawing and the well's zone-edge drag
  SELECT_EDGE_DRAG = 5,
  SELECT_SEGMENT = 6,     // choosing a curve segment
};

// Tool shapes of the shared tool state.
constexpr int TOOL_SELECT = 0;
constexpr int TOOL_SELECT_ASK_DOCUMENT = 1;
constexpr int TOOL_UP_ARROW = 3;
constexpr int TOOL_HIDE_TRACKER = 16;

class CDrawObj : public CCmdTarget {
  DECLARE_SERIAL(CDrawObj)
  // Commands reach an object while it is its view's last selected one.
  DECLARE_MESSAGE_MAP()

 public:
  enum TrackerState { normal, selected, active };

  CDrawObj();
  explicit CDrawObj(const CRect& rect);
  // Deletes the children.
  ~CDrawObj() override;
  CDrawObj(const CDrawObj&) = delete;
  CDrawObj& operator=(const CDrawObj&) = delete;

  // ---- virtual slots, in their fixed order ----------------------------

  // Creation and the object tree.
  // Places a new object: name (also its alias when not empty), rectangle,
  // parent (type 0) and document; 1 on success.
  virtual int CreateObj(const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc);
  // Destroys the object (its children with it).
  virtual void Remove();
  // The document of this object and of all its children.
  virtual void SetDocument(CDraxelDoc* doc);
  virtual void SetParentObj(CDrawObj* parent, WORD parentType);
  // Appends a child with the parent-type code; 1 added, 0 refused.
  virtual int AddObj(CDrawObj* obj, WORD parentType);
  // Unlinks a child: no notification, no deletion, the child's parent link
  // stays (a batch may put it back). flag: 0 stays in the same parent, 1 leaves it.
  virtual int RemoveObj(CDrawObj* obj, int flag);
  // Restores the order of the child list (the base keeps insertion order).
  virtual void OrderObj();
  // Unique ids: Reset clears this object's and its children's ids; Create
  // gives every object without an id a new one.
  virtual void ResetUniqueVID();
  virtual void CreateUniqueVID();

  // Look-ups.
  // Collects the objects (this and below) that show data of the file: the
  // given object of the given kind (FindVokObject), or anything of the file (FindWell).
  virtual void FindVokObject(CQndObList& list, const char* file, const char* object, int kind);
  virtual void FindWell(CQndObList& list, const char* file);
  // The first well met climbing from this object through its parents.
  virtual CDrawObj* GetParentWell();
  // The deepest object at the point (children before their parent), nullptr when none.
  virtual CDrawObj* ObjectAt(CDraxelView* view, const CPoint& point);
  // The drop target under obj (a dragged focus copy), nullptr when none.
  virtual CDrawObj* GetLocateObject(CDrawObj* obj);
  // Sets the cursor for the point; FALSE when this object has none to set.
  virtual BOOL OnSetCursor(CDraxelView* view, UINT flags, const CPoint& point);

  // Everything the object paints, its children included.
  virtual CRect GetMaxRect();
  virtual int MatchVokObject(const char* file, const char* object, int kind);
  virtual int MatchWell(const char* file);
  virtual void SetRect(const CRect& rect);
  // Moves the body and every child by the offset.
  virtual void Move(const CPoint& offset);

  // Depth scale: the depth per plot unit, passed to every child. anchorY is
  // the Y a caller keeps fixed (a track's head bottom).
  virtual void OnChangeDepC(double depC, int anchorY);

  // Child notifications. While the object's notification flag is 0 they do
  // nothing; otherwise the base reports the change of its own extent to its
  // parent (the document for a top-level object).
  virtual void OnChildCreate(CDrawObj* obj);
  virtual void OnChildRemove(CDrawObj* obj);
  virtual void OnChildPosChange(CDrawObj* obj);
  virtual void OnChildWidthChange(CDrawObj* obj);
  virtual void OnChildHeightChange(CDrawObj* obj);
  virtual void OnChildScaleChange(CDrawObj* obj);

  // Editing. Properties answers 1 when the object's sheet closed with OK.
  virtual int Properties(CDraxelView* view);
  virtual void SetSelect(CDraxelView* view, BOOL select);

  // Handles and hit testing.
  virtual int GetHandleCount();
  virtual HCURSOR GetHandleCursor(CDraxelView* view, UINT flags, int handle);
  // 1 top left, 2 top middle, 3 top right, 4 right middle, 5 bottom right,
  // 6 bottom middle, 7 bottom left, 8 left middle.
  virtual CPoint GetHandlePoint(int handle);
  virtual CRect GetHandleRect(CDraxelView* view, int handle);
  // A selected object's handle number, 0 inside the body, -1 elsewhere.
  virtual int HitTest(CDraxelView* view, const CPoint& point);
  // Whether the object meets the rectangle (rubber band).
  virtual BOOL Intersects(const CRect& rect);
  // Handle 0 moves the whole object; 1 to 8 move the matching corner or edge.
  virtual void MoveHandle(CDraxelView* view, int handle, const CPoint& delta);

  // Repainting.
  // Repaints the object now (without a view: the main window's active view).
  virtual void InvalObj(CDraxelView* view);
  // Marks a plot-unit rectangle for repainting (without a view: in every view of the document).
  virtual void InvalidateRect(const CRect& rect, CDraxelView* view = nullptr);
  // Marks the whole object for repainting.
  virtual void Invalidate(CDraxelView* view = nullptr);

  // Drawing.
  virtual void Draw(CDraxelView* view, CDC* dc);       // the children, in list order
  virtual void DrawFill(CDraxelView* view, CDC* dc);   // before the bodies: the children's fills
  virtual void DrawFocus(CDraxelView* view);           // XOR outline of the dragged shape
  virtual void DrawFocusObj(CDraxelView* view);
  virtual void DrawTracker(CDraxelView* view, CDC* dc, TrackerState state);

  // Input (points in plot units).
  virtual void OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point);
  virtual void OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point);
  virtual void OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point);
  virtual void OnLButtonDblClk(CDraxelView* view, UINT flags, const CPoint& point);
  virtual void OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point);

  // Status bar during a gesture.
  virtual void InitStatusBar();
  virtual void ShowStatus();
  virtual void ReleaseStatusBar();

  // rect comes in as the empty rectangle at the mouse point; TRUE with a text.
  virtual BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text);
  virtual void OnKeyDown(CDraxelView* view, UINT key, UINT repeat, UINT flags);

  // Kind queries: the module's wells, tracks and depth-indexed objects
  // answer TRUE for their kind (a well is a track too), so the plot base
  // treats them apart without knowing their classes.
  virtual BOOL IsWell() const { return FALSE; }
  virtual BOOL IsTrack() const { return FALSE; }
  virtual BOOL IsVokObject() const { return FALSE; }

  // The base part (version, rectangle, names, codes, scale) and the child
  // list, children recreated by their class names; subclass fields follow.
  // The archive is a CQndArchive (the same type).
  void Serialize(CQndArchive& ar) override;

  // ---- plain accessors ---------------------------------------------------
  const CRect& GetRect() const { return m_Rect; }
  CDrawObj* GetParentObj() const { return m_pParentObj; }
  WORD GetParentType() const { return m_nParentType; }
  void SetParentType(WORD parentType) { m_nParentType = parentType; }
  CDraxelDoc* GetDocument() const { return m_pDocument; }
  const CString& GetObjName() const { return m_ObjName; }
  void SetObjName(const char* name) { m_ObjName = name; }
  const CString& GetObjAliasName() const { return m_AliasName; }
  void SetObjAliasName(const char* alias) { m_AliasName = alias; }
  const CString& GetClassNameText() const { return m_ClassName; }
  const VersionTag& GetVersion() const { return m_Version; }
  CQndObList& GetObjList() { return m_ObjList; }
  const CQndObList& GetObjList() const { return m_ObjList; }
  double GetDepC() const { return m_DepC; }
  BOOL IsSelected() const { return m_bSelected; }
  DWORD GetUniqueVID() const { return m_nUniqueVID; }
  int GetNotify() const { return m_bNotify; }
  void SetNotify(int notify) { m_bNotify = notify; }
  // TRUE when obj is this object or lies below it.
  BOOL IsAncestorOf(const CDrawObj* obj) const;

  // ---- shared gesture state ---------------------------------------------
  static int nDragHandle;   // -1 none
  static int m_SelectMode;  // SelectMode
  static int c_ToolShape;   // 0 the selection tool
  static int m_xMin, m_xMax, m_yMin, m_yMax;
  static CPoint c_down, c_last;
  // Back to "no gesture".
  static void ResetGesture();

  // Nearest whole number: floor(x + 0.5), held within the int range (NaN gives 0).
  static int Round(double x);
  // Depths, depth steps and depths per plot unit that a record may hold,
  // in metres or feet: beyond any well.
  static constexpr double kMaxPlotDepth = 1e9;
  // Depth scales 1:N that a record may hold: N at most this.
  static constexpr double kMaxDepthScale = 1e9;

  // The bytes of the base part's own version.
  static const char kBaseVersion[];
  // Handle squares are this many plot units from side to side.
  static constexpr int kHandleSize = 6;

 protected:
  // The view the base uses when none is given: the main window's active plot view.
  static CDraxelView* ActiveView();
  // The main frame's status bar while a gesture shows its texts.
  static CStatusBar* StatusBar();
  // Moves the object by the drag since the last point (plot-base objects that drag themselves).
  void DragBy(CDraxelView* view, const CPoint& point);
  // Handle points 1 to 8 (see GetHandlePoint) of a box, the middle row (4, 8)
  // at midY; the top row (1 to 3) stands at topRow.top, from topRow.left to
  // topRow.right, its middle at the box's. Any other handle gives none.
  static CPoint BoxHandlePoint(int handle, const CRect& box, int midY, const CRect& topRow, const CPoint& none);
  // Reports a change of this object to its parent, or to the document.
  void NotifyParent(void (CDrawObj::*parentCall)(CDrawObj*), int documentHint);
  // Child notifications of the base: report this object's own change.
  void ForwardChildChange(void (CDrawObj::*parentCall)(CDrawObj*), int documentHint);
  void MarkModified();
  // A class's part of a record starts with its version: storing writes own;
  // loading reads the stored one and stops the load (message 7010, user
  // exception) when it is newer than own. Returns the stored version.
  static VersionTag SerializeVersion(CArchive& ar, const VersionTag& own);

  CRect m_Rect;
  CDrawObj* m_pParentObj = nullptr;
  WORD m_nParentType = PARENT_TYPE_LAYOUT;
  CDraxelDoc* m_pDocument = nullptr;
  CString m_ObjName;
  CString m_AliasName;
  CString m_ClassName = "CDrawObj";
  VersionTag m_Version = "1.0   ";
  CQndObList m_ObjList;
  double m_DepC = 0.127;
  BOOL m_bSelected = FALSE;
  int m_bNotify = 1;
  DWORD m_nUniqueVID = 0;
  // Plot-base objects with no focus copy of their own move themselves while dragged.
  BOOL m_bDragsItself = FALSE;

 private:
  static DWORD s_nextUniqueVID;
  friend class CDraxelDoc;
};

// Formatting and drawing helpers of the plot base.
// A double as short decimal text: up to 6 decimals (or as many as asked),
// trailing zeros and a trailing point dropped ("500", "0.125", "-3.5").
CString dtos(double value, int decimals = 6);
// Draws text centred inside a rectangle (several lines when it holds line feeds).
void PlotText(CDC* dc, const CString& text, const CRect& rect, const LOGFONT& font, COLORREF color);
// Plot units (0.01 inch) to hundredths of a millimetre, each value rounded.
CRect LPtoHIMM(const CRect& rect);
// Points a polyline draws at most in one call; longer lines go in pieces
// that share their end points, so the line stays whole.
constexpr int kPolylinePiece = 3000;
// Draws a polyline of plot-unit points; while WNT is 0 the points are first
// converted to page units with the document's LPtoPP (doc may be nullptr).
void PlotPolyline(CDC* dc, const CPoint* points, int count, const CDraxelDoc* doc);
