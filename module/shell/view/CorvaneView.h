#pragma once
// CCorvaneView: the plot view of the well-plot module, on the chart-frame
// view. It keeps the selection with its single-select kinds, creates wells,
// tracks and depth-indexed objects inside the selected track, deletes,
// copies and pastes objects through the plot's clipboard formats, routes
// commands to the selected object, shows the value under the mouse as a
// tooltip and drags it as text into edit boxes and property grids, and runs
// the well layout commands.
//
// Sources by concern: CorvaneView.cpp (message map, command routing, adding
// a well), CorvaneViewSelect.cpp (selection rules), CorvaneViewCreate.cpp
// (tracks and depth-indexed objects), CorvaneViewClipboard.cpp (delete,
// copy, cut, paste), CorvaneViewInput.cpp (mouse, tooltip, text drag,
// context menu, keys), CorvaneViewLayout.cpp (well layout commands).
#include "platform/core/String.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/ToolTipCtrl.h"
#include "suite/chartframe/SembrinView.h"

class CCmdUI;
class CCorvaneDoc;
class CDrawObj;
class CTrackObj;
class CVokDrawObj;
struct CRuntimeClass;
struct MSG;

class CCorvaneView : public CSembrinView {
  DECLARE_DYNCREATE(CCorvaneView)
  DECLARE_MESSAGE_MAP()

 public:
  CCorvaneView();
  ~CCorvaneView() override;

  // ---- operations, in their slot order
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnInitialUpdate() override;
  // Selects obj under the single-select rules: wells, tracks and
  // depth-indexed objects are selected alone, except that depth points and
  // zones (and their kinds) may join any selection and are never toggled off.
  void SelectObj(CDrawObj* obj, BOOL add) override;
  // Pastes the object list of one of the plot's formats; a list that does
  // not load is refused with a message and nothing is pasted.
  virtual void PasteNative(COleDataObject& data, WORD format);
  // "Track", "Curve" or "Quendar" data through PasteNative (FALSE), else the view base's paste.
  BOOL DoPasteItem(COleDataObject& data) override;
  // A new well for the data file (empty: the user fills the well's sheet),
  // placed right of the last selected object, else of the rightmost well,
  // else at the page's left edge; nullptr when it was not made.
  virtual CDrawObj* AddWellObject(CString file);
  // Wells, tracks and depth-indexed objects.
  virtual BOOL IsUnMultiSelectObj(CDrawObj* obj);
  virtual BOOL AnyUnMultiSelectObjSelected();

  // An object leaving the selection takes the objects inside it along, so
  // that nothing selected outlives its container.
  void DeSelectObj(CDrawObj* obj = nullptr) override;
  // A removal hint deselects its object only when it has left its container:
  // a track names itself when one of its children went.
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

  // ---- creation inside the last selected track
  // A new track in the last selected track; nullptr when there is none or it refused.
  CTrackObj* AddTrack();
  // Places obj (new, owned here) in the last selected track after its sheet:
  // the object, or nullptr when it was cancelled or refused (obj is deleted then).
  // Built-in kinds take the track's depth range.
  CVokDrawObj* AddVokObject(CVokDrawObj* obj, BOOL builtIn);
  // A plug-in object of the run-time class (remembered as the last plug-in class).
  CVokDrawObj* AddDynamicObject(const CRuntimeClass* cls);
  const CRuntimeClass* GetDynamicClass() const { return m_pDynamicClass; }

  // ---- tooltip and text drag
  BOOL CreateTextImageDrag(CString text);
  CToolTipCtrl* GetToolTip() override { return m_ToolTip.GetSafeHwnd() ? &m_ToolTip : nullptr; }
  const CString& GetTipText() const { return m_strTipText; }
  BOOL IsTipActive() const { return m_bTipActive; }
  BOOL IsTextDragging() const { return m_bTextDrag; }
  const CImageList& GetDragImage() const { return m_DragImage; }

  // ---- gesture entry points (client points), also used by hosts and tests
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  // The context menu comes with WM_CONTEXTMENU; the press itself does nothing.
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnContextMenu(CWnd* pWnd, CPoint screen);

  // A new well's offset below the page top and its width.
  static constexpr int kNewWellTopOffset = 64;
  static constexpr int kNewWellWidth = 197;

 protected:
  // Creation commands.
  afx_msg void OnAddWell();
  afx_msg void OnUpdateAddWell(CCmdUI* pCmdUI);
  afx_msg void OnAddTrack();
  afx_msg void OnUpdateAddTrack(CCmdUI* pCmdUI);
  afx_msg BOOL OnAddVokObject(UINT id);
  afx_msg void OnUpdateAddVokObject(CCmdUI* pCmdUI);
  afx_msg void OnGroupOther();
  afx_msg void OnDoCorvaneDynamicTool(UINT id);
  afx_msg void OnUpdateDepthScale(CCmdUI* pCmdUI);
  // Editing commands.
  afx_msg void OnEditClear();
  afx_msg void OnEditCut();
  afx_msg void OnEditPaste();
  afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);

  // Well layout commands (CorvaneViewLayout.cpp).
  afx_msg BOOL OnWellArrange(UINT id);
  afx_msg void OnUpdateWellArrange(CCmdUI* pCmdUI);
  afx_msg BOOL OnWellAlign(UINT id);
  afx_msg void OnUpdateWellAlign(CCmdUI* pCmdUI);
  afx_msg void OnWellSetWidth();
  afx_msg void OnUpdateWellSetWidth(CCmdUI* pCmdUI);
  afx_msg void OnUpdateTrackSetWidth(CCmdUI* pCmdUI);
  afx_msg void OnWellUnionDepth();
  afx_msg void OnUpdateWellUnionDepth(CCmdUI* pCmdUI);
  afx_msg void OnWellBeginTop();
  afx_msg void OnUpdateWellBeginTop(CCmdUI* pCmdUI);
  afx_msg void OnWellShowTitle();
  afx_msg void OnUpdateWellShowTitle(CCmdUI* pCmdUI);
  afx_msg void OnWellTitleHeight();
  afx_msg void OnUpdateWellTitleHeight(CCmdUI* pCmdUI);
  afx_msg void OnWellHeadAuto();
  afx_msg void OnUpdateWellHeadAuto(CCmdUI* pCmdUI);
  afx_msg void OnWellHeadAlignMax();
  afx_msg void OnUpdateWellHeadAlignMax(CCmdUI* pCmdUI);

  // Track sub-object commands (CorvaneViewTrackCommands.cpp).
  afx_msg void OnTrackSubCommand(UINT id);
  afx_msg void OnUpdateTrackSubCommand(CCmdUI* pCmdUI);

 private:
  CCorvaneDoc* PlotDocument() const;
  // The last selected object when it is a track (a well is one).
  CTrackObj* LastSelectedTrack() const;
  // Removes and destroys the selected objects, last selected first.
  void DeleteSelectedObjects();
  // The plug-in class of a tool command, nullptr when its library offers none.
  const CRuntimeClass* LoadDynamicClass(UINT id);
  // Places one pasted object; FALSE when it found no place (the caller deletes it).
  BOOL PlacePastedObject(CDrawObj* obj);
  // Mouse moves without capture: the cursor and the tooltip.
  void TrackHover(UINT nFlags, const CPoint& plot, CPoint client);
  // Moves of a running text drag, and its drop.
  void MoveTextDrag(CPoint screen);
  void DropText(CPoint screen);

  const CRuntimeClass* m_pDynamicClass = nullptr;  // the last plug-in class created
  CString m_strTipText;
  CToolTipCtrl m_ToolTip;
  BOOL m_bTipActive = FALSE;
  BOOL m_bTextDrag = FALSE;
  CImageList m_DragImage;
};
