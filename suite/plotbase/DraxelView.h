#pragma once
// CDraxelView: the plot view base. It keeps the selection (ordered by
// selection time; the last entry is the target of commands), paints and
// prints by asking every top-level object to draw itself, passes mouse
// gestures to the selected objects, runs the rubber band, scrolls while a
// drag leaves the window, and offers the delete, copy, cut and paste
// commands and the parent-assignment mode.
#include <memory>
#include <vector>

#include "platform/ui/OleDataObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/QndObList.h"

class CDraxelDoc;
class CDrawObj;
class CToolTipCtrl;

// The parent-assignment mode command.
constexpr UINT ID_ASSIGN_PARENT = 42521;
// The selected object's commands of the object context menus.
constexpr UINT ID_OBJECT_TO_FRONT = 42503;
constexpr UINT ID_OBJECT_TO_BACK = 42504;
constexpr UINT ID_OBJECT_FORWARD = 42505;
constexpr UINT ID_OBJECT_BACKWARD = 42506;
constexpr UINT ID_OBJECT_PROPERTIES = 42507;
constexpr UINT ID_OBJECT_INFO = 42581;

class CDraxelView : public CScrollView {
  DECLARE_DYNCREATE(CDraxelView)

 public:
  CDraxelView();
  ~CDraxelView() override;

  CDraxelDoc* GetDocument() const;

  // ---- selection
  // Selects obj: without add the selection is emptied first; with add an
  // already selected object is deselected. nullptr with add FALSE empties it.
  virtual void SelectObj(CDrawObj* obj, BOOL add);
  // Deselects obj, or everything when obj is nullptr.
  virtual void DeSelectObj(CDrawObj* obj = nullptr);
  BOOL IsSelected(const CDrawObj* obj) const;
  const CQndObList& GetSelection() const { return m_selection; }
  CDrawObj* GetLastSelected() const { return m_selection.GetTailObj(); }
  CDrawObj* GetCurrentObj() const { return m_pCurrentObj; }

  // ---- coordinates
  // A client (device) point in plot units; page units are taken back when WNT is 0.
  CPoint ClientToPlot(CPoint client);
  CRect PlotToClient(const CRect& plot);
  // A client context of this view, prepared for plot units.
  std::unique_ptr<CClientDC> GetPlotDC();
  // Marks a plot-unit rectangle for repainting.
  void InvalidatePlotRect(const CRect& plot, BOOL erase = TRUE);
  // The visible part of the page in plot units.
  CRect GetVisiblePlotRect() const;
  // Scrolls when the plot point lies outside the visible part; TRUE when it did.
  BOOL DoScroll(const CPoint& plotPoint);
  // Where pasted top-level objects go: near the visible top left.
  CRect GetInitialPosition() const;

  // ---- painting and printing
  void OnDraw(CDC* pDC) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // Draws every top-level object (and, on screen, the trackers of the selection).
  virtual void DrawDocument(CDC* pDC);
  // Resizes the scroll area to the page.
  void ResetScrollSizes();

  // ---- clipboard
  // The plot's clipboard formats.
  static UINT CurveFormat();    // "Curve": the last selected object is depth-indexed
  static UINT TrackFormat();    // "Track": a track other than a well
  static UINT QuendarFormat();  // "Quendar": anything else
  // Serialises the selection, in selection order, as one object list.
  std::vector<BYTE> CopySelection() const;
  // The format a copy of the selection goes under.
  UINT CopyFormat() const;
  // Puts the selection on the clipboard (with an embedded item's own data); FALSE when nothing is selected.
  BOOL CopyToClipboard();
  // Pastes "Quendar" objects as top-level objects at the initial position,
  // selecting them; embedded items cannot be created here. TRUE when something was pasted.
  virtual BOOL DoPasteItem(COleDataObject& data);
  // Reads an object list of the clipboard format; its objects belong to the caller.
  BOOL ReadClipboardObjects(COleDataObject& data, UINT format, std::vector<CDrawObj*>& objects);

  // Commands go to this view, then to its last selected object, then to the document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // ---- gesture entry points (client points), also used by hosts and tests
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

  // The rectangle the rubber band spans (normalised).
  CRect GetRubberBand() const;

  // An object that holds the mouse (a pick-up): every press, move, release,
  // right press and key goes to it alone, whatever lies under the pointer.
  // nullptr ends the hold and releases the capture.
  void SetCaptureObj(CDrawObj* obj);
  CDrawObj* GetCaptureObj() const { return m_pCaptureObj; }
  // The view's tool tip (id 42693), where the view keeps one.
  virtual CToolTipCtrl* GetToolTip() { return nullptr; }

  BOOL m_bTracking = TRUE;   // mouse presses and moves are handled
  int m_nAssignParent = 0;   // the parent-assignment mode

 protected:
  afx_msg void OnEditClear();
  afx_msg void OnEditCopy();
  afx_msg void OnEditCut();
  afx_msg void OnEditPaste();
  afx_msg void OnUpdateEditSelection(CCmdUI* pCmdUI);
  afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
  afx_msg void OnAssignParent();
  afx_msg void OnUpdateAssignParent(CCmdUI* pCmdUI);
  afx_msg void OnObjectProperties();
  afx_msg void OnObjectInfo();
  afx_msg void OnObjectOrder(UINT nID);
  afx_msg void OnUpdateSingleObject(CCmdUI* pCmdUI);
  afx_msg void OnUpdateObjectOrder(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 protected:
  // Removes and destroys the selected objects, last selected first.
  void DeleteSelection();
  void DrawRubberBand(const CPoint& from, const CPoint& to);
  // After the button's release: an undo step for what the gesture changed.
  void EndGestureStep();
  void SelectInRubberBand(const CRect& band, BOOL add);
  // The list that holds the object: its parent's children, or the document's top level.
  CQndObList* ListHolding(CDrawObj* obj);
  // The one selected object that the editing commands of the object menus act on.
  CDrawObj* EditedObject() const;
  // Every object whose gesture handlers run now (the selection, in order).
  std::vector<CDrawObj*> SelectedObjects() const;
  // The selected object whose handle or edge lies at the point, the last
  // selected first: it takes the press before any object under it.
  CDrawObj* SelectedHandleAt(const CPoint& plot);


  CQndObList m_selection;
  CDrawObj* m_pCurrentObj = nullptr;
  BOOL m_bCaptured = FALSE;
  CDrawObj* m_pCaptureObj = nullptr;  // not owned
  BOOL m_bModifiedBeforeGesture = FALSE;
  BOOL m_bGestureStep = FALSE;  // a press began an undo step

};
