/*
 * Loads up to four state images and paints the one that fits the item's state. AutoLoad has to
 * attach to the dialog control first, because the image names are built from its caption. DrawItem
 * then works from whichever images were loaded.
 */
#include "platform/ui/BitmapButton.h"

#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(const char* up, const char* down, const char* focus, const char* disabled) {
  if (!up || !m_bitmap.LoadBitmap(up)) return FALSE;
  // The optional images may fail to load without failing the call: DrawItem tests each handle and
  // falls back to the up image.
  if (down) m_bitmapSel.LoadBitmap(down);
  if (focus) m_bitmapFocus.LoadBitmap(focus);
  if (disabled) m_bitmapDisabled.LoadBitmap(disabled);
  return TRUE;
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent) {
  if (!SubclassDlgItem(nID, pParent)) return FALSE;
  CString caption;
  GetWindowText(caption);
  if (!LoadBitmaps(caption + "U", caption + "D", caption + "F", caption + "X")) return FALSE;
  // Owner drawing is switched on only once the up image is there, so a failed load leaves the
  // button's style alone.
  ModifyStyle(0, BS_OWNERDRAW);
  return TRUE;
}

void CBitmapButton::DrawItem(DRAWITEMSTRUCT* dis) {
  const UINT state = dis->itemState;
  CBitmap* shown = &m_bitmap;
  if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle()) {
    shown = &m_bitmapSel;
  } else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle()) {
    shown = &m_bitmapFocus;
  } else if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle()) {
    shown = &m_bitmapDisabled;
  }
  if (!shown->GetSafeHandle()) return;
  std::unique_ptr<CDC> memory = dis->pDC->CreateCompatibleDC();
  CBitmap* old = memory->SelectObject(shown);
  const CSize size = shown->GetBitmapDimension();
  dis->pDC->BitBlt(dis->rcItem.left, dis->rcItem.top, size.cx, size.cy, memory.get(), 0, 0, SRCCOPY);
  // A bitmap can be selected into only one DC at a time, so it is released before the memory DC
  // goes away.
  memory->SelectObject(old);
}
