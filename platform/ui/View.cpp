/*
 * Ties a window to a document: creation adds the view to the document named in the create context,
 * destruction takes it out again. Painting and printing both run OnPrepareDC before the drawing
 * hook. Unhandled commands pass on to the document.
 */
#include "platform/ui/View.h"

#include "platform/gdi/DC.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
  // Switched off first, or PostNcDestroy would delete the object a second time from inside its own
  // destructor.
  m_bAutoDelete = FALSE;
  if (m_hWnd) DestroyWindow();
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
  auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  // The frame must let go of its active view before this window is gone.
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) {
    frame->SetActiveView(nullptr, FALSE);
  }
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
  if (bActivate && pActivateView == this) SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int AfxPrintView(CView* pView, CDC* pDC, CPrintInfo* pInfo, const char* docName) {
  // A refusal here ends the job before OnBeginPrinting, so OnEndPrinting is not called either; a
  // failed StartDoc still reaches it.
  if (!pView || !pDC || !pInfo || !pView->OnPreparePrinting(pInfo)) return 0;
  pView->OnBeginPrinting(pDC, pInfo);
  int pages = 0;
  if (pDC->StartDoc(docName) > 0) {
    for (pInfo->m_nCurPage = pInfo->GetFromPage(); pInfo->m_nCurPage <= pInfo->GetToPage();
         ++pInfo->m_nCurPage) {
      // Set again for each page, so OnPrepareDC can end the job by clearing it. With pages 2 to 4
      // and a stop while preparing 4, two pages are counted.
      pInfo->m_bContinuePrinting = TRUE;
      pView->OnPrepareDC(pDC, pInfo);
      if (!pInfo->m_bContinuePrinting) break;
      pDC->StartPage();
      pView->OnPrint(pDC, pInfo);
      pDC->EndPage();
      ++pages;
    }
    pDC->EndDoc();
  }
  pView->OnEndPrinting(pDC, pInfo);
  return pages;
}
