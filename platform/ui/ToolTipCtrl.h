#pragma once
// Tool tips: rectangles of a window with their texts; relayed mouse moves
// decide which tip shows. A screen host draws the shown tip.
#include <vector>

#include "platform/ui/Wnd.h"

constexpr UINT TTI_NONE = 0;
constexpr UINT TTI_INFO = 1;

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  struct Tool {
    HWND window = nullptr;
    UINT id = 0;
    CString text;
    CRect rect;
  };

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
  BOOL AddTool(CWnd* pWnd, const char* text, LPCRECT lpRectTool = nullptr, UINT nIDTool = 0);
  BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT nIDTool = 0);
  void DelTool(CWnd* pWnd, UINT nIDTool = 0);
  void SetToolRect(CWnd* pWnd, UINT nIDTool, LPCRECT lpRect);
  void UpdateTipText(const char* text, CWnd* pWnd, UINT nIDTool = 0);
  void Activate(BOOL bActivate) { m_bActive = bActivate; if (!bActivate) m_shown = -1; }
  BOOL IsActive() const { return m_bActive; }
  BOOL SetTitle(UINT uIcon, const char* title);
  const CString& GetTitle() const { return m_strTitle; }
  int GetToolCount() const { return static_cast<int>(m_tools.size()); }
  const Tool* FindTool(CWnd* pWnd, UINT nIDTool) const;
  // A mouse message for a tool's window: over a tool rectangle its tip shows.
  void RelayEvent(MSG* pMsg);
  // The tool whose tip shows now, nullptr when none.
  const Tool* ShownTool() const;

 private:
  Tool* Find(CWnd* pWnd, UINT nIDTool);
  std::vector<Tool> m_tools;
  BOOL m_bActive = TRUE;
  CString m_strTitle;
  UINT m_nTitleIcon = TTI_NONE;
  int m_shown = -1;
};
