/*
 * Edits the result's table settings in the page's controls and puts them back on OK. OnInitDialog
 * loads the members and lists from the result, OnButton reorders the item rows in the list alone,
 * and OnOK writes titles, switches and format back in the order then shown. A row's enabled state
 * carries the fixed mark from ShowSwitch to Switch, so it has to travel with a row that moves.
 */
#include "module/annotations/results/DataListPage.h"

#include <algorithm>
#include <string_view>

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CDataListPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDataListPage, CPropertyPage)
  ON_LBN_SELCHANGE(IDC_DATA_LIST_ITEMS, OnSelchangePrintitem)
END_MESSAGE_MAP()

namespace {
// The statistics, in the order of the statistic switches.
constexpr UINT kStatisticIds[] = {IDS_STAT_MAXIMUM,  IDS_STAT_MINIMUM, IDS_STAT_MEAN,
                                  IDS_STAT_AREA_MEAN, IDS_STAT_THIRD,  IDS_STAT_HALF,
                                  IDS_STAT_TWO_THIRDS, IDS_STAT_WEIGHTED, IDS_STAT_CURVE_VALUE};
constexpr BYTE kFixed = 2;
}  // namespace

CDataListPage::CDataListPage(CResultObj* result) : CPropertyPage(IDD_DATA_LIST_PAGE), m_pResult(result) {}

void CDataListPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DATA_LIST_UP_DOWN, m_UpDown);
  DDX_Control(pDX, IDC_DATA_LIST_STATISTICS, m_StatList);
  DDX_Control(pDX, IDC_DATA_LIST_INTEGERS_SPIN, m_IntegerSpin);
  DDX_Control(pDX, IDC_DATA_LIST_DECIMALS_SPIN, m_DecimalSpin);
  DDX_Control(pDX, IDC_DATA_LIST_ITEMS, m_ItemList);
  DDX_Check(pDX, IDC_DATA_LIST_AVERAGE, m_bAverage);
  DDX_Text(pDX, IDC_DATA_LIST_INTERVAL, m_dInterval);
  DDX_Text(pDX, IDC_DATA_LIST_DECIMALS, m_nDecimals);
  // The format is built from the two: each kept to what its spin offers.
  DDV_MinMaxInt(pDX, m_nDecimals, 0, kMaxDecimals);
  DDX_Text(pDX, IDC_DATA_LIST_INTEGERS, m_nIntegers);
  DDV_MinMaxInt(pDX, m_nIntegers, 1, kMaxIntegers);
  DDX_Check(pDX, IDC_DATA_LIST_USE_LIST, m_bUseList);
}

BOOL CDataListPage::OnInitDialog() {
  if (m_pResult) {
    m_bAverage = m_pResult->m_bAverage;
    m_bUseList = m_pResult->m_bUseList;
    m_dInterval = m_pResult->m_dInterval;
    // "%8.3f": 3 decimals, 8 - 3 - 1 = 4 integer digits.
    const std::string_view format = m_pResult->m_strFormat.str();
    // In "%8.3f" the dot stands at 2: the decimals follow it, and the total width 8 lies before
    // it.
    const size_t dot = format.find('.');
    if (dot != std::string_view::npos && !format.empty()) {
      m_nDecimals = corvane::ParseInt(format.substr(dot + 1));
      m_nIntegers = corvane::ParseInt(format.substr(1, dot - 1)) - m_nDecimals - 1;
    }
  }
  // The base call moves the members into the controls and attaches the lists, so the members are
  // set before it and the rows added after it.
  CPropertyPage::OnInitDialog();
  if (!m_pResult) return TRUE;
  const int titles = std::min<int>(static_cast<int>(m_pResult->m_ColTitles.GetSize()), CResultObj::kSwitches);
  for (int i = 0; i < titles; ++i) {
    m_ItemList.AddString(m_pResult->m_ColTitles[i]);
    ShowSwitch(m_ItemList, i, m_pResult->m_ItemShow[i]);
  }
  m_IntegerSpin.SetRange32(1, kMaxIntegers);
  m_DecimalSpin.SetRange32(0, kMaxDecimals);
  int k = 0;
  for (UINT id : kStatisticIds) {
    m_StatList.AddString(LoadModuleString(id));
    ShowSwitch(m_StatList, k, m_pResult->m_StatShow[k]);
    ++k;
  }
  // Selecting by code sends no selection message, so the buttons are updated by hand.
  m_ItemList.SetCurSel(0);
  UpdateButtons();
  return TRUE;
}

void CDataListPage::ShowSwitch(CCheckListBox& list, int index, BYTE value) {
  list.SetCheck(index, value);
  if (value == kFixed) list.Enable(index, FALSE);
}

BYTE CDataListPage::Switch(const CCheckListBox& list, int index) {
  // The check is read only on an enabled row; a disabled one gives back 2 whatever its check.
  return list.IsEnabled(index) ? static_cast<BYTE>(list.GetCheck(index)) : kFixed;
}

void CDataListPage::UpdateButtons() {
  // Without a selection this is -1 and both buttons go off, as they do for a single row.
  const int selected = m_ItemList.GetCurSel();
  const int count = m_ItemList.GetCount();
  m_UpDown.m_UpButton.EnableWindow(selected > 0);
  m_UpDown.m_DownButton.EnableWindow(selected >= 0 && selected < count - 1);
}

void CDataListPage::OnSelchangePrintitem() { UpdateButtons(); }

void CDataListPage::OnButton(int direction) {
  const int s = m_ItemList.GetCurSel();
  const int count = m_ItemList.GetCount();
  if (s < 0 || (direction == kMoveUp && s == 0) || (direction == kMoveDown && s >= count - 1)) return;
  const CString text = m_ItemList.GetItemText(s);
  const int check = m_ItemList.GetCheck(s);
  const BOOL enabled = m_ItemList.IsEnabled(s);
  m_ItemList.DeleteString(static_cast<UINT>(s));
  int to = 0;
  if (direction == kMoveUp) {
    // A fixed item does not move: the moved one passes it.
    to = s >= 2 && !m_ItemList.IsEnabled(s - 1) ? s - 2 : s - 1;
  } else {
    // With the row gone, its lower neighbour has index s. Moving A down in A, B (fixed), C, D
    // leaves B, C, D; B is disabled at 0 and not last, so A goes in at 2: B, C, A, D.
    const int last = m_ItemList.GetCount() - 1;
    to = !m_ItemList.IsEnabled(s) && s != last ? s + 2 : s + 1;
  }
  to = m_ItemList.InsertString(to, text);
  m_ItemList.SetCheck(to, check);
  m_ItemList.Enable(to, enabled);
  m_ItemList.SetCurSel(to);
  UpdateButtons();
}

void CDataListPage::OnOK() {
  // A page that was never opened has no window and no rows to read, so the result keeps its
  // settings.
  if (!m_pResult || !GetSafeHwnd()) return;
  const int items = std::min(m_ItemList.GetCount(), CResultObj::kSwitches);
  for (int i = 0; i < items; ++i) {
    // Title and switch come from the same row, so they stay paired after a reorder.
    if (i < m_pResult->m_ColTitles.GetSize()) m_pResult->m_ColTitles[i] = m_ItemList.GetItemText(i);
    m_pResult->m_ItemShow[i] = Switch(m_ItemList, i);
  }
  const int statistics = std::min(m_StatList.GetCount(), CResultObj::kSwitches);
  for (int k = 0; k < statistics; ++k) m_pResult->m_StatShow[k] = Switch(m_StatList, k);
  CPropertyPage::OnOK();
  m_pResult->m_bAverage = m_bAverage;
  m_pResult->m_bUseList = m_bUseList;
  m_pResult->m_dInterval = m_dInterval;
  // 4 integer digits and 3 decimals give the width 4 + 1 + 3 = 8, the 1 being the dot: "%8.3f".
  m_pResult->m_strFormat.Format("%%%d.%df", m_nIntegers + 1 + m_nDecimals, m_nDecimals);
}
