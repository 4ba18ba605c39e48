#pragma once
// CDraxelDoc: the plot document base. It owns the top-level objects, the
// page (rectangle, origin margins, bottom margin, orientation), the depth
// unit and scale, the method record, its version tag and magic, and the
// editing flags that every drawable reads. Objects report their changes
// through the child notifications and OnObjectChange; views paint by asking
// every top-level object to draw itself.
#include "platform/core/VersionTag.h"
#include "platform/ui/Document.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/plotbase/QndObList.h"

class CArchive;
class CClipRectObj;
class CDraxelView;

// Change hints of OnObjectChange.
constexpr int HINT_OBJECT_CREATED = 0;
constexpr int HINT_CONTENT_CHANGED = 1;
constexpr int HINT_OBJECT_MOVED = 2;
constexpr int HINT_OBJECT_RESIZED = 3;
constexpr int HINT_OBJECT_REMOVED = 4;
constexpr int HINT_DATA_REREAD = 5;
constexpr int HINT_SCALE_CHANGED = 8;

// Commands of the plot-base document.
constexpr UINT ID_EDIT_ENABLE = 42539;
constexpr UINT ID_PLOT_EDIT_REDO = 0xE12C;

// Depth units.
constexpr int DEPTH_UNIT_METRE = 0;
constexpr int DEPTH_UNIT_FEET = 1;

class CDraxelDoc : public CDocument {
  DECLARE_DYNCREATE(CDraxelDoc)

 public:
  CDraxelDoc();
  ~CDraxelDoc() override;

  // ---- top-level objects (the document owns them)
  const CQndObList& GetObjList() const { return m_ObjList; }
  CQndObList& GetObjList() { return m_ObjList; }
  // Appends a top-level object (no parent) and gives it this document.
  virtual void AddObj(CDrawObj* obj);
  // Unlinks a top-level object; it is neither told nor deleted.
  virtual void RemoveObj(CDrawObj* obj);
  // The change has happened: every view is updated with the hint.
  virtual void OnObjectChange(CDrawObj* obj, int hint);

  // ---- child notifications of top-level objects (nothing while m_bLayoutNotify is clear)
  virtual void OnChildCreate(CDrawObj* obj);
  virtual void OnChildRemove(CDrawObj* obj);
  virtual void OnChildPosChange(CDrawObj* obj);
  virtual void OnChildWidthChange(CDrawObj* obj);
  virtual void OnChildHeightChange(CDrawObj* obj);
  virtual void OnChildScaleChange(CDrawObj* obj);

  // ---- look-ups
  // The object at the point, the topmost (last drawn) first.
  virtual CDrawObj* ObjectAt(CDraxelView* view, const CPoint& point);
  // The cursor of the selected object under the point; FALSE when none was set.
  virtual BOOL OnSetCursor(CDraxelView* view, UINT flags, const CPoint& point);
  virtual BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text);
  // The drop target under a dragged focus copy.
  virtual CDrawObj* GetLocateObject(CDrawObj* obj);
  CClipRectObj* GetClipRectObject() const;
  void FindVokObject(CQndObList& list, const char* file, const char* object, int kind);
  void FindWell(CQndObList& list, const char* file);

  // ---- page
  const CRect& GetRect() const { return m_PageRect; }
  void SetRect(const CRect& rect);
  CPoint GetPageOrigin() const { return CPoint(m_nLeftMargin, m_nTopMargin); }
  // The page from the default printer's page, margins and orientation.
  void ComputePageSize();
  // Called after the page rectangle changed.
  virtual void OnPageSizeChange();
  // Plot units to page units and back (only used while WNT is 0): the
  // vertical page offset is taken off.
  void LPtoPP(CRect* rect) const;
  void LPtoPP(CPoint* points, int count = 1) const;
  void PPtoLP(CRect* rect) const;
  void PPtoLP(CPoint* points, int count = 1) const;
  int GetPageOffset() const { return m_nPageOffset; }
  void SetPageOffset(int offset) { m_nPageOffset = offset; }

  // ---- depth scale
  // Depth per plot unit of scale 1:N in the document's unit.
  double GetDepC() const;
  static double DepCFor(double scaleN, int depthUnit);
  // Passes a depth per plot unit to every top-level object.
  virtual void SetDepC(double depC, int flag);

  // ---- method record
  CMethodInfor& GetMethodInfor() { return m_MethodInfor; }
  // Takes a new method record (the document's own copy).
  virtual void OnMethodChange(const CMethodInfor& method);

  // ---- file
  const char* GetMagic() const { return m_Magic; }
  void SetMagic(const char* magic);  // 11 bytes, blank-padded
  const VersionTag& GetVersion() const { return m_Version; }
  const VersionTag& GetReadVersion() const { return m_ReadVersion; }
  // A restore file is a saved copy that stands in for a document: the path
  // in m_strRestorePath, or a file whose extension is ".rst".
  BOOL IsRestoreFile(const char* path) const;
  // The body: page, depth settings and every object.
  void Serialize(CArchive& ar) override;
  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(const char* lpszPathName) override;
  // Deletes every object; views drop their selections first.
  void DeleteContents() override;
  // Writes or reads the whole document through Serialize (undo snapshots and tests).
  void StoreTo(std::vector<BYTE>& bytes);
  void LoadFrom(const std::vector<BYTE>& bytes);

  // ---- views
  // Takes obj (every object when nullptr) out of the selection of every plot view.
  void DeselectInAllViews(CDrawObj* obj = nullptr);
  void SelectInAllViews(CDrawObj* obj, BOOL add);
  void UpdateAllPlotViews(LPARAM hint, CObject* hintObj = nullptr) { UpdateAllViews(nullptr, hint, hintObj); }

  // ---- state (read by every drawable)
  WORD m_bDocMode = 1;          // 1 bound to data files, 0 while a well template is read or written
  int m_bEditEnable = 1;        // graphics editing
  int m_bLayoutNotify = 1;      // child notifications lay out
  int m_bMultiSelect = 0;
  int m_bNoReselectOnTemplateLoad = 0;  // the well keeps the selection after its template loaded
  int m_nDepthUnit = DEPTH_UNIT_METRE;
  int m_nDepthScaleIndex = 3;
  double m_DepthScale = 500;
  int m_nScaleFactor = 100;     // percent of the natural size the plot is drawn at
  BOOL m_bLandscape = FALSE;
  WORD m_nLeftMargin = 50;
  WORD m_nTopMargin = 50;
  WORD m_nBottomMargin = 50;
  CString m_strRestorePath;

  static const char kDefaultMagic[];
  static const char kVersion[];

 protected:
  afx_msg void OnEditEnable();
  afx_msg void OnUpdateEditEnable(CCmdUI* pCmdUI);
  afx_msg void OnEditUndo();
  afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
  afx_msg void OnEditRedo();
  afx_msg void OnUpdateEditRedo(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 protected:
  // Sends a notification hint unless notifications are off.
  void NotifyHint(CDrawObj* obj, int hint);

  CQndObList m_ObjList;
  CRect m_PageRect;
  int m_nPageOffset = 0;
  CMethodInfor m_MethodInfor;
  char m_Magic[12];
  VersionTag m_Version = kVersion;
  VersionTag m_ReadVersion = kVersion;
};
