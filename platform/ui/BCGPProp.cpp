/*
 * Implements a property grid item as a tree node that owns its sub-items and may carry a typed
 * value. Typed text passes the valid-character test, then the edit mask, and is then converted to
 * the kind the value already has. An item has one owner at a time, and its parent and grid
 * pointers are updated as it is attached or taken out. The grid is told before a sub-item leaves,
 * because its selection or open editor may lie inside it.
 */
#include "platform/ui/BCGPProp.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/ui/BCGPPropList.h"

namespace {

// A masked edit's character classes: D digit, d digit or blank, + sign or
// blank, C letter, c letter or blank, A letter or digit, a the same or blank,
// * any printable character.
bool FitsMaskChar(char mask, char c) {
  // The character functions are undefined for negative char values, hence the cast.
  const auto u = static_cast<unsigned char>(c);
  switch (mask) {
    case 'D': return std::isdigit(u) != 0;
    case 'd': return std::isdigit(u) != 0 || c == ' ';
    case '+': return c == '+' || c == '-' || c == ' ';
    case 'C': return std::isalpha(u) != 0;
    case 'c': return std::isalpha(u) != 0 || c == ' ';
    case 'A': return std::isalnum(u) != 0;
    case 'a': return std::isalnum(u) != 0 || c == ' ';
    case '*': return u >= 0x20;
    // Any other mask character stands for itself: the mask DD-DD takes 12-34 but not 12/34.
    default: return c == mask;
  }
}

// At most one character per mask position, each of its class.
bool FitsMask(const CString& mask, const CString& text) {
  // Shorter text passes, so 12 fits the mask DDDD while 12345 does not.
  if (text.GetLength() > mask.GetLength()) return false;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (!FitsMaskChar(mask[i], text[i])) return false;
  }
  return true;
}

}  // namespace

CBCGPProp::CBCGPProp(const CString& strGroupName, DWORD_PTR dwData, BOOL /*bIsValueList*/)
    : m_strName(strGroupName), m_dwData(dwData), m_bGroup(TRUE) {}

CBCGPProp::CBCGPProp(const CString& strName, const CPropValue& varValue, const char* lpszDescr, DWORD_PTR dwData,
                     const char* lpszEditMask, const char* lpszEditTemplate, const char* lpszValidChars)
    : m_varValue(varValue),
      m_strName(strName),
      m_strDescr(lpszDescr),
      m_strEditMask(lpszEditMask),
      m_strEditTempl(lpszEditTemplate),
      m_strValidChars(lpszValidChars),
      m_dwData(dwData) {}

CBCGPProp::~CBCGPProp() = default;

void CBCGPProp::SetName(const char* name, BOOL /*bRedraw*/) { m_strName = name; }

void CBCGPProp::SetValue(const CPropValue& varValue) {
  if (m_bGroup) return;
  m_varValue = varValue;
}

CString CBCGPProp::FormatProperty() { return m_bGroup ? CString() : m_varValue.AsString(); }

BOOL CBCGPProp::TextToVar(const CString& strText) {
  if (m_bGroup) return FALSE;
  if (!m_strValidChars.IsEmpty()) {
    for (char c : strText.str()) {
      if (m_strValidChars.Find(c) < 0) return FALSE;
    }
  }
  if (!m_strEditMask.IsEmpty() && !FitsMask(m_strEditMask, strText)) return FALSE;
  // The kind held now picks the conversion. For a flag, any text other than "true" in whatever
  // case becomes false and still counts as accepted.
  switch (m_varValue.GetKind()) {
    case CPropValue::Kind::Long: m_varValue = corvane::ParseLong(strText.str()); break;
    case CPropValue::Kind::Bool: m_varValue = corvane::EqualsNoCase(strText.str(), "true"); break;
    case CPropValue::Kind::String: m_varValue = strText; break;
  }
  return TRUE;
}

BOOL CBCGPProp::AddOption(const char* lpszOption, BOOL bInsertUnique) {
  if (!lpszOption) return FALSE;
  if (bInsertUnique && std::find(m_options.begin(), m_options.end(), CString(lpszOption)) != m_options.end()) {
    return FALSE;
  }
  m_options.emplace_back(lpszOption);
  return TRUE;
}

const char* CBCGPProp::GetOption(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetOptionCount()) return nullptr;
  // The pointer leads into the stored option, so it must not be kept across changes to the
  // options.
  return m_options[static_cast<size_t>(nIndex)].c_str();
}

int CBCGPProp::IndexOf(const CBCGPProp* pProp) const {
  for (size_t i = 0; i < m_subItems.size(); ++i) {
    if (m_subItems[i].get() == pProp) return static_cast<int>(i);
  }
  return -1;
}

void CBCGPProp::SetOwnerList(CBCGPPropList* list) {
  m_pWndList = list;
  // The whole subtree carries the same grid pointer, so a change is pushed down to the sub-items.
  for (auto& sub : m_subItems) sub->SetOwnerList(list);
}

BOOL CBCGPProp::AddSubItem(CBCGPProp* pProp) { return InsertSubItem(pProp, nullptr); }

BOOL CBCGPProp::InsertSubItem(CBCGPProp* pProp, CBCGPProp* before) {
  // An item that already has an owner is refused, since two owners would delete it twice. On FALSE
  // the caller still owns pProp.
  if (!pProp || pProp == this || pProp->m_pParent || pProp->m_pWndList) return FALSE;
  const int at = IndexOf(before);
  const auto where = at < 0 ? m_subItems.end() : m_subItems.begin() + at;
  m_subItems.insert(where, std::unique_ptr<CBCGPProp>(pProp));
  pProp->m_pParent = this;
  pProp->SetOwnerList(m_pWndList);
  return TRUE;
}

BOOL CBCGPProp::RemoveSubItem(CBCGPProp*& pProp, BOOL bDelete) {
  const int at = IndexOf(pProp);
  if (at < 0) return FALSE;
  // This must come before the item is taken out, or the grid could keep a selection pointing at an
  // item it no longer holds.
  if (m_pWndList) m_pWndList->ForgetItem(pProp);
  std::unique_ptr<CBCGPProp> taken = std::move(m_subItems[static_cast<size_t>(at)]);
  m_subItems.erase(m_subItems.begin() + at);
  taken->m_pParent = nullptr;
  taken->SetOwnerList(nullptr);
  if (bDelete) {
    // The item is deleted when taken goes out of scope, so the caller's pointer is cleared.
    // Otherwise release() hands ownership back to the caller, whose pointer stays set.
    pProp = nullptr;
  } else {
    taken.release();
  }
  return TRUE;
}

BOOL CBCGPProp::SwapSubItems(CBCGPProp* a, CBCGPProp* b) {
  const int i = IndexOf(a);
  const int j = IndexOf(b);
  if (i < 0 || j < 0) return FALSE;
  std::swap(m_subItems[static_cast<size_t>(i)], m_subItems[static_cast<size_t>(j)]);
  return TRUE;
}

BOOL CBCGPProp::ReplaceSubItem(CBCGPProp* pOld, CBCGPProp* pNew) {
  const int at = IndexOf(pOld);
  if (at < 0 || !pNew || pNew->m_pParent || pNew->m_pWndList) return FALSE;
  if (m_pWndList) m_pWndList->ForgetItem(pOld);
  // This deletes pOld together with its sub-items. Passing pOld as pNew was refused above, because
  // it still has a parent.
  m_subItems[static_cast<size_t>(at)].reset(pNew);
  pNew->m_pParent = this;
  pNew->SetOwnerList(m_pWndList);
  return TRUE;
}

CBCGPProp* CBCGPProp::GetSubItem(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetSubItemsCount()) return nullptr;
  return m_subItems[static_cast<size_t>(nIndex)].get();
}
