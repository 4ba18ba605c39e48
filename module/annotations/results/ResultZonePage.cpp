/*
 * Shows one zone of a result as a property page with text fields and two grids. OnInitDialog
 * copies the zone's values into the members, lets the base class attach the controls and show the
 * fields, and only then fills the grids. The interlayer grid also yields the effective thickness,
 * so a second data exchange follows to show it. The data grid takes its TAB-separated lines from
 * the result, found by the zone's number. Nothing here changes the zone or the result.
 */
#include "module/annotations/results/ResultZonePage.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DataExchange.h"
#include "suite/gridctrl/GridCellBase.h"
#include "suite/gridctrl/GridDefs.h"

IMPLEMENT_DYNAMIC(CResultZonePage, CPropertyPage)

namespace {
constexpr UINT kInterlineFormat = 0x8826;  // right, vertically centred, one line, no prefix, end ellipsis
constexpr UINT kDataFormat = 0x8825;       // the same, centred
constexpr COLORREF kCellBackground = 0xE0FFFF;
constexpr int kDataFixedRows = 2;

// Thousandths, as the page shows thicknesses.
float Thousandths(double value) { return static_cast<float>(std::floor(value * 1000 + 0.5) * 0.001); }

void SetDefaultCell(CGridCtrl& grid, UINT format) {
  // The two FALSE arguments pick the default cell of the area outside the fixed rows and columns,
  // so the title cells are not given this format and colour.
  CGridCellBase* cell = grid.GetDefaultCell(FALSE, FALSE);
  cell->SetFormat(format);
  cell->SetBackClr(kCellBackground);
}

void SetReadOnly(CGridCtrl& grid, int row, int col, const char* text) {
  grid.SetItemText(row, col, text);
  // The read-only bit is added to the state the cell already has, so its other state bits survive.
  grid.SetItemState(row, col, grid.GetItemState(row, col) | GVIS_READONLY);
}

// The TAB-separated fields of a table line, whose every field ends with a TAB.
std::vector<std::string_view> Fields(const CString& line) {
  // "a\t\tb\t" gives "a", "" and "b": an empty field keeps its column, and the closing TAB adds no
  // fourth one. A last field without a TAB is still taken. The results are views, not copies, so
  // they must not be used once the line's text is gone.
  std::vector<std::string_view> fields;
  std::string_view rest = line.str();
  while (!rest.empty()) {
    const size_t tab = rest.find('\t');
    fields.push_back(rest.substr(0, tab));
    if (tab == std::string_view::npos) break;
    rest.remove_prefix(tab + 1);
  }
  return fields;
}
}  // namespace

// Either pointer may be null: without a zone the fields keep their defaults, and without either
// one the grids are not filled.
CResultZonePage::CResultZonePage(CResultObj* result, RESULT_DATA* zone)
    : CPropertyPage(IDD_RESULT_ZONE_PAGE), m_pResult(result), m_pZone(zone) {}

void CResultZonePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ZONE_PAGE_DATA_GRID, m_DataGrid);
  DDX_Control(pDX, IDC_ZONE_PAGE_INTERLINE_GRID, m_InterlineGrid);
  DDX_Text(pDX, IDC_ZONE_PAGE_TOP, m_fTop);
  DDX_Text(pDX, IDC_ZONE_PAGE_BOTTOM, m_fBottom);
  DDX_Text(pDX, IDC_ZONE_PAGE_THICKNESS, m_fThickness);
  DDX_Text(pDX, IDC_ZONE_PAGE_EFFECTIVE, m_fEffective);
  DDX_Text(pDX, IDC_ZONE_PAGE_NAME, m_strName);
  DDX_Text(pDX, IDC_ZONE_PAGE_NUMBER, m_nNumber);
}

BOOL CResultZonePage::OnInitDialog() {
  if (m_pZone) {
    m_nNumber = m_pZone->nOrder;
    m_fTop = m_pZone->fTop;
    m_fBottom = m_pZone->fBottom;
    m_fThickness = Thousandths(static_cast<double>(m_fBottom - m_fTop));
    m_fEffective = 0;
    m_strName = m_pZone->Name();
  }
  // The base call runs DoDataExchange, which attaches the grids and shows the members. The values
  // must therefore be set before it, and the grids can be filled only after it.
  CPropertyPage::OnInitDialog();
  OnInitGrid();
  return TRUE;
}

void CResultZonePage::OnInitGrid() {
  if (!m_pResult || !m_pZone) return;
  FillInterlineGrid();
  FillDataGrid();
  // The first exchange showed an effective thickness of 0; this one shows the value
  // FillInterlineGrid has worked out.
  UpdateData(FALSE);
}

void CResultZonePage::FillInterlineGrid() {
  CGridCtrl& grid = m_InterlineGrid;
  SetDefaultCell(grid, kInterlineFormat);
  const int count = m_pZone->InterlineCount();
  grid.SetColumnCount(4);
  // One row more than there are interlayers, for the titles; interlayer i stands in row i + 1.
  grid.SetRowCount(count + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(0);
  const UINT titles[] = {IDS_TITLE_LAYER_NUMBER, IDS_TITLE_TOP, IDS_TITLE_BOTTOM, IDS_TITLE_INTERLINE_NAME};
  for (int col = 0; col < 4; ++col) grid.SetItemText(0, col, LoadModuleString(titles[col]));
  double thickness = 0;
  for (int i = 0; i < count; ++i) {
    const INTERLINING_TYPE& interline = *m_pZone->Interline(i);
    const int row = i + 1;
    CString id;
    id.Format("%d", static_cast<int>(interline.nId));
    SetReadOnly(grid, row, 0, id);
    SetReadOnly(grid, row, 1, m_pResult->FormatTableNumber(interline.fTop));
    SetReadOnly(grid, row, 2, m_pResult->FormatTableNumber(interline.fBottom));
    SetReadOnly(grid, row, 3, corvane::FromField(interline.szName, sizeof interline.szName).c_str());
    thickness += static_cast<double>(interline.fBottom - interline.fTop);
  }
  // What the interlayers leave of the zone: a thickness of 5 with interlayers of 0.5 and 0.25
  // gives 4.25. It needs m_fThickness, which OnInitDialog sets beforehand.
  m_fEffective = Thousandths(static_cast<double>(m_fThickness) - thickness);
  grid.SetListMode(FALSE);
  grid.AutoSizeColumns();
}

void CResultZonePage::FillDataGrid() {
  CGridCtrl& grid = m_DataGrid;
  SetDefaultCell(grid, kDataFormat);
  CStringArray lines;
  // Zone numbers start at 1 but the result counts from 0, so zone 3 asks for index 2. A number
  // below 1 asks for nothing and leaves the grid without rows and columns.
  if (m_nNumber >= 1) m_pResult->GetZoneData(static_cast<UINT>(m_nNumber - 1), lines);
  const int count = static_cast<int>(lines.GetSize());
  // The first line sets the width of the table. A longer line loses its extra fields, and a
  // shorter one leaves its last cells without text.
  const int columns = count > 0 ? static_cast<int>(Fields(lines[0]).size()) : 0;
  grid.SetColumnCount(columns);
  grid.SetRowCount(count);
  // The fixed parts may not exceed the table, so a table of one line gets one fixed row, and an
  // empty one gets none.
  grid.SetFixedRowCount(std::min(kDataFixedRows, count));
  grid.SetFixedColumnCount(std::min(1, columns));
  for (int row = 0; row < count; ++row) {
    const std::vector<std::string_view> fields = Fields(lines[row]);
    for (int col = 0; col < columns && col < static_cast<int>(fields.size()); ++col) {
      const std::string text(fields[static_cast<size_t>(col)]);
      if (row < kDataFixedRows) grid.SetItemText(row, col, text.c_str());
      else SetReadOnly(grid, row, col, text.c_str());
    }
  }
  grid.SetListMode(TRUE);
  grid.AutoSizeColumns();
}

void CResultZonePage::OnOK() { CPropertyPage::OnOK(); }
