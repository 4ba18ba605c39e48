/*
 * Forwards window creation settings to the base child frame unchanged.
 */
#include "suite/chartframe/SembrinMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CSembrinMDIChildWnd, CDraxelMDIChildWnd)

BOOL CSembrinMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) { return CDraxelMDIChildWnd::PreCreateWindow(cs); }
