/*
 * Holds the top-level property items in order, lays the shown ones out as rows and edits one value
 * at a time in an edit control placed over its row. Typed text goes from that control through
 * EndEditItem and SetPropertyText into the item, and a real change is then reported to the owner
 * window. AdjustLayout computes the row rectangles that HitTest reads. The selection is a plain
 * pointer, so it has to be dropped before its item is deleted.
 */
#include "platform/ui/BCGPPropList.h"

#include <algorithm>
#include <utility>

#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"

// The id is assigned at run time, so handlers must compare with this variable and cannot use it as
// a case label.
const UINT BCGM_PROPERTY_CHANGED = RegisterWindowMessage("BCGM_PROPERTY_CHANGED");

IMPLEMENT_DYNAMIC(CBCGPPropList, CWnd)

BEGIN_MESSAGE_MAP(CBCGPPropList, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr UINT kInPlaceEditId = 3;

// An item counts as within itself, so removing the selected item and removing one of its ancestors
// are handled alike.
bool Within(const CBCGPProp* item, const CBCGPProp* ancestor) {
  for (; item; item = item->GetParent()) {
    if (item == ancestor) return true;
  }
  return false;
}

// A parent is listed before its sub-items, and a collapsed item hides its whole subtree.
void AppendShown(CBCGPProp* item, std::vector<CBCGPProp*>& out) {
  out.push_back(item);
  if (!item->IsExpanded()) return;
  for (int i = 0; i < item->GetSubItemsCount(); ++i) AppendShown(item->GetSubItem(i), out);
}

// The expanded state is ignored here, so alphabetic mode also lists values inside collapsed
// groups.
void AppendValues(CBCGPProp* item, std::vector<CBCGPProp*>& out) {
  if (!item->IsGroup()) out.push_back(item);
  for (int i = 0; i < item->GetSubItemsCount(); ++i) AppendValues(item->GetSubItem(i), out);
}

// Searches depth first and tests an item before its sub-items, so the first match in tree order
// wins when several carry the same data.
CBCGPProp* FindByData(CBCGPProp* item, DWORD_PTR data, bool deep) {
  if (item->GetData() == data) return item;
  if (!deep) return nullptr;
  for (int i = 0; i < item->GetSubItemsCount(); ++i) {
    if (CBCGPProp* found = FindByData(item->GetSubItem(i), data, true)) return found;
  }
  return nullptr;
}

}  // namespace

CBCGPPropList::CBCGPPropList() = default;

// Text still being edited is dropped here, not stored.
CBCGPPropList::~CBCGPPropList() { CloseInPlaceEdit(); }

BOOL CBCGPPropList::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
  if (!CWnd::Create("BCGPPropList", "", dwStyle, rect, pParentWnd, nID)) return FALSE;
  AdjustLayout();
  return TRUE;
}

int CBCGPPropList::IndexOf(const CBCGPProp* pProp) const {
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i].get() == pProp) return static_cast<int>(i);
  }
  return -1;
}

int CBCGPPropList::AddProperty(CBCGPProp* pProp, BOOL /*bRedraw*/, BOOL bAdjustLayout) {
  if (!InsertPropertyBefore(pProp, nullptr)) return -1;
  if (bAdjustLayout) AdjustLayout();
  return GetPropertyCount() - 1;
}

BOOL CBCGPPropList::InsertPropertyBefore(CBCGPProp* pProp, CBCGPProp* before) {
  // Only an item without an owner is accepted, because the list will delete it. On FALSE it still
  // belongs to the caller.
  if (!pProp || pProp->GetParent() || pProp->GetOwnerList()) return FALSE;
  const int at = IndexOf(before);
  m_items.insert(at < 0 ? m_items.end() : m_items.begin() + at, std::unique_ptr<CBCGPProp>(pProp));
  pProp->SetOwnerList(this);
  AdjustLayout();
  return TRUE;
}

BOOL CBCGPPropList::DeleteProperty(CBCGPProp*& pProp, BOOL /*bRedraw*/, BOOL bAdjustLayout) {
  if (!pProp) return FALSE;
  if (CBCGPProp* parent = pProp->GetParent()) {
    // RemoveSubItem calls ForgetItem itself and clears the caller's pointer; the branch below has
    // to do both for a top-level item.
    if (!parent->RemoveSubItem(pProp, TRUE)) return FALSE;
  } else {
    const int at = IndexOf(pProp);
    if (at < 0) return FALSE;
    ForgetItem(pProp);
    m_items.erase(m_items.begin() + at);
    pProp = nullptr;
  }
  if (bAdjustLayout) AdjustLayout();
  return TRUE;
}

BOOL CBCGPPropList::MoveProperty(CBCGPProp* pProp, CBCGPProp* before) {
  const int from = IndexOf(pProp);
  if (from < 0 || pProp == before) return FALSE;
  std::unique_ptr<CBCGPProp> taken = std::move(m_items[static_cast<size_t>(from)]);
  m_items.erase(m_items.begin() + from);
  // The position is looked up after the erase because later items have shifted. Moving A before C
  // in A, B, C finds C at 1 and gives B, A, C. If before is nullptr or not a top-level item, the
  // item goes to the end.
  const int at = IndexOf(before);
  m_items.insert(at < 0 ? m_items.end() : m_items.begin() + at, std::move(taken));
  AdjustLayout();
  return TRUE;
}

BOOL CBCGPPropList::SwapProperties(CBCGPProp* a, CBCGPProp* b) {
  const int i = IndexOf(a);
  const int j = IndexOf(b);
  if (i < 0 || j < 0) return FALSE;
  std::swap(m_items[static_cast<size_t>(i)], m_items[static_cast<size_t>(j)]);
  AdjustLayout();
  return TRUE;
}

BOOL CBCGPPropList::ReplaceProperty(CBCGPProp* pOld, CBCGPProp* pNew) {
  if (!pOld || !pNew || pNew->GetParent() || pNew->GetOwnerList()) return FALSE;
  BOOL replaced = FALSE;
  if (CBCGPProp* parent = pOld->GetParent()) {
    replaced = parent->ReplaceSubItem(pOld, pNew);
  } else if (const int at = IndexOf(pOld); at >= 0) {
    ForgetItem(pOld);
    m_items[static_cast<size_t>(at)].reset(pNew);
    pNew->SetOwnerList(this);
    replaced = TRUE;
  }
  if (replaced) AdjustLayout();
  return replaced;
}

void CBCGPPropList::RemoveAll() {
  // The editor and the selection go first, since both refer to items that are about to be deleted.
  CloseInPlaceEdit();
  m_pSel = nullptr;
  m_items.clear();
}

CBCGPProp* CBCGPPropList::GetProperty(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetPropertyCount()) return nullptr;
  return m_items[static_cast<size_t>(nIndex)].get();
}

CBCGPProp* CBCGPPropList::FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems) const {
  for (const auto& item : m_items) {
    if (CBCGPProp* found = FindByData(item.get(), dwData, bSearchSubItems != FALSE)) return found;
  }
  return nullptr;
}

void CBCGPPropList::EnableHeaderCtrl(BOOL bEnable, const char* lpszLeftColumn, const char* lpszRightColumn) {
  m_bHeaderCtrl = bEnable;
  m_strLeftHeader = lpszLeftColumn;
  m_strRightHeader = lpszRightColumn;
  AdjustLayout();
}

void CBCGPPropList::SetAlphabeticMode(BOOL bSet) {
  m_bAlphabeticMode = bSet;
  AdjustLayout();
}

std::vector<CBCGPProp*> CBCGPPropList::ShownItems() const {
  std::vector<CBCGPProp*> shown;
  if (m_bAlphabeticMode) {
    for (const auto& item : m_items) AppendValues(item.get(), shown);
    // The sort is stable, so names that differ only in case keep their tree order.
    std::stable_sort(shown.begin(), shown.end(), [](const CBCGPProp* a, const CBCGPProp* b) {
      return corvane::CompareNoCase(a->GetName().str(), b->GetName().str()) < 0;
    });
  } else {
    for (const auto& item : m_items) AppendShown(item.get(), shown);
  }
  return shown;
}

void CBCGPPropList::AdjustLayout() {
  const auto clear = [](auto& self, CBCGPProp* item) -> void {
    // Old rectangles are cleared first, otherwise an item that no longer fits would still be hit
    // at its former place.
    item->m_Rect.SetRectEmpty();
    for (int i = 0; i < item->GetSubItemsCount(); ++i) self(self, item->GetSubItem(i));
  };
  for (const auto& item : m_items) clear(clear, item.get());
  CRect client;
  GetClientRect(&client);
  const int bottom = client.bottom - (m_bDescriptionArea ? m_nDescrHeight : 0);
  int y = client.top + (m_bHeaderCtrl ? m_nRowHeight : 0);
  for (CBCGPProp* item : ShownItems()) {
    if (y >= bottom) break;
    // The last row may be cut short: with rows 18 high in an area from 0 to 100, the sixth starts
    // at 90 and is 10 high.
    item->m_Rect = CRect(client.left, y, client.right, std::min(y + m_nRowHeight, bottom));
    y += m_nRowHeight;
  }
  if (m_pWndInPlace && m_pSel) {
    CRect value = m_pSel->GetRect();
    // The editor covers the value column only. A column width of 0 or less puts the split at half
    // the client width; HitTest uses the same rule, so change both together.
    value.left += m_nLeftColumnWidth > 0 ? m_nLeftColumnWidth : client.Width() / 2;
    m_pWndInPlace->MoveWindow(&value);
  }
}

void CBCGPPropList::PlaceItem(CBCGPProp* pProp, const CRect& rect) {
  // The rectangle given here lasts until the next AdjustLayout, which computes it afresh.
  if (pProp && pProp->GetOwnerList() == this) pProp->m_Rect = rect;
}

void CBCGPPropList::SetCurSel(CBCGPProp* pProp, BOOL /*bRedraw*/) {
  if (pProp == m_pSel) return;
  // The open edit is stored while m_pSel still names the item it belongs to.
  EndEditItem(TRUE);
  m_pSel = pProp && pProp->GetOwnerList() == this ? pProp : nullptr;
}

CBCGPProp* CBCGPPropList::HitTest(CPoint pt, CBCGPProp::ClickArea* pnArea, BOOL /*bPropsOnly*/) const {
  CRect client;
  GetClientRect(&client);
  if (m_bDescriptionArea && pt.y >= client.bottom - m_nDescrHeight && client.PtInRect(pt)) {
    // The description belongs to no item, so the area is set although the result is nullptr. A
    // point that hits nothing leaves pnArea untouched.
    if (pnArea) *pnArea = CBCGPProp::ClickDescription;
    return nullptr;
  }
  const int nameWidth = m_nLeftColumnWidth > 0 ? m_nLeftColumnWidth : client.Width() / 2;
  for (CBCGPProp* item : ShownItems()) {
    if (!item->GetRect().PtInRect(pt)) continue;
    if (pnArea) {
      // The expand box is as wide as a row is high and exists only for items with sub-items. The
      // rest of a group's row counts as its name, as a group has no value.
      const bool onBox = item->GetSubItemsCount() > 0 && pt.x < item->GetRect().left + m_nRowHeight;
      *pnArea = onBox ? CBCGPProp::ClickExpandBox
                : item->IsGroup() || pt.x < item->GetRect().left + nameWidth ? CBCGPProp::ClickName
                                                                             : CBCGPProp::ClickValue;
    }
    return item;
  }
  return nullptr;
}

BOOL CBCGPPropList::EditItem(CBCGPProp* pProp, LPPOINT /*lptClick*/) {
  if (!pProp || pProp->IsGroup() || !pProp->IsEnabled() || pProp->GetOwnerList() != this) return FALSE;
  // For the item already being edited this returns at once, and its open editor is kept.
  SetCurSel(pProp);
  if (m_pWndInPlace) return TRUE;
  auto edit = std::make_unique<CEdit>();
  DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  if (!pProp->IsAllowEdit()) style |= ES_READONLY;
  if (!edit->Create("Edit", pProp->FormatProperty(), style, CRect(), this, kInPlaceEditId)) return FALSE;
  // The member is set only once the window exists. AdjustLayout then moves the editor from its
  // empty rectangle onto the row.
  m_pWndInPlace = std::move(edit);
  AdjustLayout();
  m_pWndInPlace->SetFocus();
  return TRUE;
}

BOOL CBCGPPropList::EndEditItem(BOOL bUpdateData) {
  if (!m_pWndInPlace) return TRUE;
  if (bUpdateData && m_pSel) {
    CString text;
    m_pWndInPlace->GetWindowText(text);
    // Refused text leaves the editor open with what was typed still in it.
    if (!SetPropertyText(m_pSel, text)) return FALSE;
  }
  // The owner may have removed the item during the notification and so closed the editor already;
  // this call then does nothing.
  CloseInPlaceEdit();
  return TRUE;
}

BOOL CBCGPPropList::SetPropertyText(CBCGPProp* pProp, const CString& strText) {
  if (!pProp || pProp->IsGroup() || !pProp->IsEnabled()) return FALSE;
  // Unchanged text succeeds at once, so closing an untouched editor neither converts the value nor
  // notifies the owner.
  if (strText == pProp->FormatProperty()) return TRUE;
  if (!pProp->IsAllowEdit()) {
    bool listed = false;
    for (int i = 0; i < pProp->GetOptionCount(); ++i) listed = listed || strText == pProp->GetOption(i);
    if (!listed) return FALSE;
  }
  const CPropValue before = pProp->GetValue();
  if (!pProp->TextToVar(strText)) return FALSE;
  // Accepted text need not change the value: typing TRUE over true passes, but the owner is not
  // told.
  if (!(pProp->GetValue() == before)) OnPropertyChanged(pProp);
  return TRUE;
}

void CBCGPPropList::OnPropertyChanged(CBCGPProp* pProp) const {
  if (CWnd* owner = GetOwner()) {
    // SendMessage waits for the handler, so the owner has dealt with the change before
    // SetPropertyText returns.
    owner->SendMessage(BCGM_PROPERTY_CHANGED, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(pProp));
  }
}

void CBCGPPropList::OnSize(UINT, int, int) { AdjustLayout(); }

void CBCGPPropList::ForgetItem(CBCGPProp* pProp) {
  // Only a selection inside pProp is affected, and any text being edited there is discarded.
  if (m_pSel && Within(m_pSel, pProp)) {
    CloseInPlaceEdit();
    m_pSel = nullptr;
  }
}

void CBCGPPropList::CloseInPlaceEdit() {
  if (!m_pWndInPlace) return;
  m_pWndInPlace->DestroyWindow();
  m_pWndInPlace.reset();
}
