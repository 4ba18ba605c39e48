#pragma once
// The toolkit's property grid, as a model: items in rows (groups with their
// sub-items, or every value sorted by name in alphabetic mode), a name and
// a value column, an optional header and description area, the current
// item, and an in-place edit whose committed text becomes the item's value
// and is told to the owner with BCGM_PROPERTY_CHANGED.
#include <memory>
#include <vector>

#include "platform/ui/BCGPProp.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Wnd.h"

// Sent to the owner after a user changed an item: wParam the grid's id, lParam the CBCGPProp*.
extern const UINT BCGM_PROPERTY_CHANGED;

class CBCGPPropList : public CWnd {
  DECLARE_DYNAMIC(CBCGPPropList)

 public:
  CBCGPPropList();
  ~CBCGPPropList() override;

  BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

  // Items (the grid takes ownership of what it is given).
  int AddProperty(CBCGPProp* pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
  // Before `before` (at the end when it is nullptr or not a top-level item).
  BOOL InsertPropertyBefore(CBCGPProp* pProp, CBCGPProp* before);
  BOOL DeleteProperty(CBCGPProp*& pProp, BOOL bRedraw = TRUE, BOOL bAdjustLayout = TRUE);
  // Takes a top-level item out and puts it back before `before`.
  BOOL MoveProperty(CBCGPProp* pProp, CBCGPProp* before);
  BOOL SwapProperties(CBCGPProp* a, CBCGPProp* b);
  // Puts pNew in pOld's place, at the top level or among its parent's sub-items, and deletes pOld.
  BOOL ReplaceProperty(CBCGPProp* pOld, CBCGPProp* pNew);
  void RemoveAll();
  int GetPropertyCount() const { return static_cast<int>(m_items.size()); }
  CBCGPProp* GetProperty(int nIndex) const;
  CBCGPProp* FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems = TRUE) const;

  // Look.
  void EnableHeaderCtrl(BOOL bEnable = TRUE, const char* lpszLeftColumn = "Property",
                        const char* lpszRightColumn = "Value");
  BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
  const CString& GetHeaderLabel(int column) const { return column == 0 ? m_strLeftHeader : m_strRightHeader; }
  void EnableDescriptionArea(BOOL bEnable = TRUE) { m_bDescriptionArea = bEnable; AdjustLayout(); }
  BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
  void SetVSDotNetLook(BOOL bSet = TRUE) { m_bVSDotNetLook = bSet; }
  BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
  void SetAlphabeticMode(BOOL bSet = TRUE);
  BOOL IsAlphabeticMode() const { return m_bAlphabeticMode; }
  // The name column's width and the description area's height, in pixels.
  void SetLeftColumnWidth(int width) { m_nLeftColumnWidth = width; AdjustLayout(); }
  int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
  void SetDescriptionHeight(int height) { m_nDescrHeight = height; AdjustLayout(); }
  int GetDescriptionHeight() const { return m_nDescrHeight; }
  int GetRowHeight() const { return m_nRowHeight; }
  virtual void AdjustLayout();
  // The items in the order they are shown.
  std::vector<CBCGPProp*> ShownItems() const;
  // A screen host that lays the grid out itself tells where an item shows
  // (client coordinates; empty: not shown), so hit tests find what the user
  // sees. The next AdjustLayout places the items again.
  void PlaceItem(CBCGPProp* pProp, const CRect& rect);

  // Selection, hit tests and editing.
  CBCGPProp* GetCurSel() const { return m_pSel; }
  // Commits an edit in progress on the previous item first.
  void SetCurSel(CBCGPProp* pProp, BOOL bRedraw = TRUE);
  // The item shown at the point (client coordinates), nullptr for none; area says which part.
  CBCGPProp* HitTest(CPoint pt, CBCGPProp::ClickArea* pnArea = nullptr, BOOL bPropsOnly = FALSE) const;
  // Opens the in-place edit on an enabled value item (selecting it); FALSE otherwise.
  virtual BOOL EditItem(CBCGPProp* pProp, LPPOINT lptClick = nullptr);
  // Closes the in-place edit, taking its text when bUpdateData is TRUE; FALSE
  // (still editing) when the text is not valid for the item.
  virtual BOOL EndEditItem(BOOL bUpdateData = TRUE);
  CEdit* GetInPlaceEdit() const { return m_pWndInPlace.get(); }
  // What a user's entry does: the text becomes the item's value (only one of
  // the options when free text is off); the owner is told when it changed.
  BOOL SetPropertyText(CBCGPProp* pProp, const CString& strText);

  // Tells the owner (BCGM_PROPERTY_CHANGED).
  virtual void OnPropertyChanged(CBCGPProp* pProp) const;

 protected:
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  friend class CBCGPProp;
  // An item (or an ancestor of the selection) is leaving the grid.
  void ForgetItem(CBCGPProp* pProp);
  int IndexOf(const CBCGPProp* pProp) const;
  void CloseInPlaceEdit();

  std::vector<std::unique_ptr<CBCGPProp>> m_items;
  CBCGPProp* m_pSel = nullptr;
  std::unique_ptr<CEdit> m_pWndInPlace;
  BOOL m_bHeaderCtrl = TRUE;
  CString m_strLeftHeader = "Property";
  CString m_strRightHeader = "Value";
  BOOL m_bDescriptionArea = FALSE;
  BOOL m_bVSDotNetLook = FALSE;
  BOOL m_bAlphabeticMode = FALSE;
  int m_nLeftColumnWidth = 0;  // 0: half the width
  int m_nDescrHeight = 0;
  int m_nRowHeight = 18;
};
