#include "platform/ui/Static.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  std::swap(m_bitmap, bitmap);
  Invalidate();
  return bitmap;
}

HICON CStatic::SetIcon(HICON icon) {
  std::swap(m_icon, icon);
  Invalidate();
  return icon;
}

void CStatic::Click() {
  if (IsWindowEnabled() && (GetStyle() & SS_NOTIFY)) NotifyParent(STN_CLICKED);
}
