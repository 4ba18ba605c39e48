/*
 * Hands window creation, message filtering and the first update straight to the base view, adding
 * nothing.
 */
#include "suite/chartframe/SembrinView.h"

IMPLEMENT_DYNCREATE(CSembrinView, CDraxelView)

BOOL CSembrinView::PreCreateWindow(CREATESTRUCT& cs) { return CDraxelView::PreCreateWindow(cs); }
BOOL CSembrinView::PreTranslateMessage(MSG* pMsg) { return CDraxelView::PreTranslateMessage(pMsg); }
void CSembrinView::OnInitialUpdate() { CDraxelView::OnInitialUpdate(); }
