/*
 * Gives the depth-scale page a callback that writes through the bar's pointer, so the bar must
 * outlive the page.
 */
#include "module/annotations/depthbar/DepthBarBase.h"

#include "module/annotations/depthbar/DepthBarObj.h"

IMPLEMENT_DYNAMIC(CDepthBarBase, CDepthPage)

CDepthBarBase::CDepthBarBase(CDepthBarObj* bar)
    : CDepthPage(bar->m_DepthScale, [bar](const DEPTH_SCALE& settings) { bar->m_DepthScale = settings; }), m_pBar(bar) {}
