#pragma once
// The status bar: panes of text; SetPaneText shows the text at once.
#include <vector>

#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameworkIds.h"

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_STRETCH = 0x0800;

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)

 public:
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
  // One pane per id; a pane's first text is its id's string (none for ID_SEPARATOR).
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
  int GetCount() const override { return static_cast<int>(m_panes.size()); }
  int CommandToIndex(UINT nIDFind) const;
  UINT GetItemID(int nIndex) const;
  BOOL SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate = TRUE);
  CString GetPaneText(int nIndex) const;
  void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
  void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);

 private:
  struct Pane {
    UINT id = 0;
    UINT style = 0;
    int width = 100;
    CString text;
  };
  std::vector<Pane> m_panes;
};
