#pragma once
// CView: a window showing a document. Commands it does not handle go on to
// its document; painting prepares a context and calls OnDraw.
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Wnd.h"

class CDocument;
class CFrameWnd;

// Sent to a frame's descendants once its document and views exist.
constexpr UINT WM_INITIALUPDATE = 0x0364;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }

  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnInitialUpdate();
  // Default: the whole view is invalidated.
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
  virtual void OnActivateFrame(UINT, CFrameWnd*) {}

  // Printing and preview hooks, called in this order by AfxPrintView.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return pInfo != nullptr; }
  virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
  virtual void OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
  virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
  virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint, CView*) { OnEndPrinting(pDC, pInfo); }

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CDocument* m_pDocument = nullptr;
  BOOL m_bAutoDelete = FALSE;  // set for views a frame creates

 protected:
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};

// Prints (or previews) a view on a paged context: OnPreparePrinting, then
// OnBeginPrinting, OnPrepareDC + OnPrint per page up to the last page or
// until m_bContinuePrinting goes off, then OnEndPrinting. Pages printed.
int AfxPrintView(CView* pView, CDC* pDC, CPrintInfo* pInfo, const char* docName = "");
