#pragma once
// The scroll-bar control type that scroll messages name.
#include "platform/ui/Wnd.h"

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
};
