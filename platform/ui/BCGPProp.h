#pragma once
// An item of the toolkit's property grid: a group (a name and sub-items) or
// a value (name, value, description, options), owned by its parent item or
// by the grid.
#include <memory>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/ui/PropValue.h"

class CBCGPPropList;

class CBCGPProp {
 public:
  enum ClickArea { ClickExpandBox, ClickName, ClickValue, ClickDescription };

  // A group.
  explicit CBCGPProp(const CString& strGroupName, DWORD_PTR dwData = 0, BOOL bIsValueList = FALSE);
  // A value; mask and template make a masked edit, validChars limits what may be typed.
  CBCGPProp(const CString& strName, const CPropValue& varValue, const char* lpszDescr = nullptr,
            DWORD_PTR dwData = 0, const char* lpszEditMask = nullptr, const char* lpszEditTemplate = nullptr,
            const char* lpszValidChars = nullptr);
  virtual ~CBCGPProp();
  CBCGPProp(const CBCGPProp&) = delete;
  CBCGPProp& operator=(const CBCGPProp&) = delete;

  BOOL IsGroup() const { return m_bGroup; }
  const CString& GetName() const { return m_strName; }
  void SetName(const char* name, BOOL bRedraw = TRUE);
  const CString& GetDescription() const { return m_strDescr; }
  void SetDescription(const CString& descr) { m_strDescr = descr; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  BOOL IsEnabled() const { return m_bEnabled; }
  void Enable(BOOL bEnable = TRUE) { m_bEnabled = bEnable; }
  BOOL IsExpanded() const { return m_bExpanded; }
  void Expand(BOOL bExpand = TRUE) { m_bExpanded = bExpand; }

  virtual const CPropValue& GetValue() const { return m_varValue; }
  virtual void SetValue(const CPropValue& varValue);
  // The value as the grid shows it: a number in decimal, a flag as "false" or "true".
  virtual CString FormatProperty();
  // Takes a typed text as the new value, converted to the value's kind;
  // FALSE (value unchanged) when it holds a character that is not valid or
  // does not fit the edit mask (one character per mask position).
  virtual BOOL TextToVar(const CString& strText);

  // Options of a drop-down value; with free text off only they may be chosen.
  BOOL AddOption(const char* lpszOption, BOOL bInsertUnique = TRUE);
  void RemoveAllOptions() { m_options.clear(); }
  int GetOptionCount() const { return static_cast<int>(m_options.size()); }
  const char* GetOption(int nIndex) const;
  void AllowEdit(BOOL bAllow = TRUE) { m_bAllowEdit = bAllow; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  const CString& GetEditMask() const { return m_strEditMask; }
  const CString& GetEditTemplate() const { return m_strEditTempl; }
  const CString& GetValidChars() const { return m_strValidChars; }

  // Sub-items (the item takes ownership of what it is given).
  BOOL AddSubItem(CBCGPProp* pProp);
  // Before `before` (at the end when it is nullptr or not a sub-item).
  BOOL InsertSubItem(CBCGPProp* pProp, CBCGPProp* before);
  // Takes the sub-item out; deletes it unless bDelete is FALSE.
  BOOL RemoveSubItem(CBCGPProp*& pProp, BOOL bDelete = TRUE);
  BOOL SwapSubItems(CBCGPProp* a, CBCGPProp* b);
  // Puts pNew in pOld's place and deletes pOld.
  BOOL ReplaceSubItem(CBCGPProp* pOld, CBCGPProp* pNew);
  int GetSubItemsCount() const { return static_cast<int>(m_subItems.size()); }
  CBCGPProp* GetSubItem(int nIndex) const;
  CBCGPProp* GetParent() const { return m_pParent; }
  CBCGPPropList* GetOwnerList() const { return m_pWndList; }

  // Where the grid last laid the item out (empty when not shown).
  const CRect& GetRect() const { return m_Rect; }

 protected:
  CPropValue m_varValue;

 private:
  friend class CBCGPPropList;
  int IndexOf(const CBCGPProp* pProp) const;
  void SetOwnerList(CBCGPPropList* list);

  CString m_strName;
  CString m_strDescr;
  CString m_strEditMask;
  CString m_strEditTempl;
  CString m_strValidChars;
  DWORD_PTR m_dwData = 0;
  BOOL m_bGroup = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bExpanded = TRUE;
  BOOL m_bAllowEdit = TRUE;
  std::vector<CString> m_options;
  std::vector<std::unique_ptr<CBCGPProp>> m_subItems;
  CBCGPProp* m_pParent = nullptr;
  CBCGPPropList* m_pWndList = nullptr;
  CRect m_Rect;
};
