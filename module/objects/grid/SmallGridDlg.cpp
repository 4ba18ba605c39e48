/*
 * Edits the small-grid settings of one grid on a copy held in the dialog's members. The
 * constructor copies the values out of the grid, data exchange moves them between members and
 * controls, and OnOK alone writes them back. Leaving by Cancel therefore keeps the grid as it was.
 */
#include "module/objects/grid/SmallGridDlg.h"

#include <algorithm>

#include "module/objects/grid/GridIds.h"
#include "module/objects/grid/GridObj.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CSmallGridDlg, CDialog)

BEGIN_MESSAGE_MAP(CSmallGridDlg, CDialog)
  ON_BN_CLICKED(IDC_SMALL_COLOR, OnColour)
END_MESSAGE_MAP()

namespace {
// The list position is stored as the style number, so this order must follow the SMALL_GRID_
// constants.
const char* const kStyles[] = {"十字", "点", "线", "水平刻度", "左刻度", "右刻度", "垂直刻度"};
}

CSmallGridDlg::CSmallGridDlg(CGridObj* grid, CWnd* pParent)
    : CDialog(IDD_SMALL_GRID, pParent),
      m_pGrid(grid),
      m_bSmallGrid(grid->m_bSmallGrid),
      m_nSubRows(grid->m_nSubRows),
      m_nSmallGridStyle(grid->m_nSmallGridStyle),
      m_nMarkSize(grid->m_nMarkSize),
      m_nPenWidth(grid->m_SmallGridPen.lopnWidth.x),
      m_nSubColumns(grid->m_nSubColumns),
      m_Color(grid->m_SmallGridPen.lopnColor) {}

BOOL CSmallGridDlg::OnInitDialog() {
  // The list is filled before the base call, whose data exchange selects the current style by
  // index; an empty list would have nothing to select.
  if (auto* styles = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_SMALL_STYLE))))
    for (const char* style : kStyles) styles->AddString(style);
  CDialog::OnInitDialog();
  m_colour.SetColour(m_Color);
  return TRUE;
}

void CSmallGridDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SMALL_COLOR, m_colour);
  DDX_Check(pDX, IDC_SMALL_SHOW, m_bSmallGrid);
  DDX_Text(pDX, IDC_SMALL_ROWS, m_nSubRows);
  DDV_MinMaxInt(pDX, m_nSubRows, kLowest, kHighest);
  DDX_Text(pDX, IDC_SMALL_COLUMNS, m_nSubColumns);
  DDV_MinMaxInt(pDX, m_nSubColumns, kLowest, kHighest);
  DDX_Text(pDX, IDC_SMALL_MARK_SIZE, m_nMarkSize);
  DDV_MinMaxInt(pDX, m_nMarkSize, kLowest, kHighest);
  DDX_Text(pDX, IDC_SMALL_PEN_WIDTH, m_nPenWidth);
  DDV_MinMaxInt(pDX, m_nPenWidth, kLowest, kHighest);
  DDX_CBIndex(pDX, IDC_SMALL_STYLE, m_nSmallGridStyle);
}

void CSmallGridDlg::OnColour() {
  // Data exchange does not carry the colour, so it is copied into m_Color here for OnOK to write.
  m_colour.ChooseColour();
  m_Color = m_colour.GetColour();
}

void CSmallGridDlg::OnOK() {
  // A number outside kLowest to kHighest fails here, before anything is written, and the dialog
  // stays open.
  if (!UpdateData(TRUE)) return;
  // With no style selected the index is -1, which the clamp brings into the valid range.
  m_pGrid->m_nSmallGridStyle = std::clamp(m_nSmallGridStyle, SMALL_GRID_CROSS, SMALL_GRID_VERTICAL_TICKS);
  m_pGrid->m_SmallGridPen.lopnColor = m_Color;
  m_pGrid->m_SmallGridPen.lopnWidth = CPoint(m_nPenWidth, m_nPenWidth);
  m_pGrid->m_nMarkSize = m_nMarkSize;
  m_pGrid->m_bSmallGrid = m_bSmallGrid;
  m_pGrid->m_nSubRows = m_nSubRows;
  m_pGrid->m_nSubColumns = m_nSubColumns;
  EndDialog(IDOK);
}
