/*
 * Shows a bitmap or icon by handle and reports clicks to the parent. Handles passed to the setters
 * stay the caller's to free; a picture loaded from the template is owned by the control.
 */
#include "platform/ui/Static.h"

#include <cstdlib>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

void CStatic::OnCreatedFromTemplate() {
  if ((GetStyle() & SS_TYPEMASK) != SS_BITMAP) return;
  CString name;
  GetWindowText(name);
  // The text names the picture; a picture control shows no caption.
  SetWindowText("");
  auto bitmap = std::make_unique<CBitmap>();
  const std::string text = name.str();
  // "#128" loads the resource with id 128; other text is taken as a resource name.
  const bool loaded = !text.empty() && text[0] == '#'
                          ? bitmap->LoadBitmap(static_cast<UINT>(std::strtoul(text.c_str() + 1, nullptr, 10)))
                          : bitmap->LoadBitmap(text.c_str());
  if (!loaded) return;
  SetBitmap(bitmap->GetSafeHandle());
  // Keeps the bitmap object alive for as long as the control shows its handle.
  m_templateBitmap = std::move(bitmap);
}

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
