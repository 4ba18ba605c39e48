#pragma once
// A static text, frame, bitmap or icon; clicks reach the parent only with SS_NOTIFY.
#include "platform/ui/Wnd.h"

struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HICON__;
using HICON = HICON__*;

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const { return m_bitmap; }
  HICON SetIcon(HICON icon);
  HICON GetIcon() const { return m_icon; }
  // A user's click (scripted runs and hosts).
  void Click();

 private:
  HBITMAP m_bitmap = nullptr;
  HICON m_icon = nullptr;
};
