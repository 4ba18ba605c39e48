/*
 * Lets the user edit a grid's lines on a property page with a live preview. The constructor and
 * OnInitDialog copy the grid's settings into the page, the control handlers change only those
 * copies and request a repaint, and OnOK writes them back and rebuilds the line positions. The
 * number, width, style and colour arrays share one item index, 0 to 2 for the depth lines and 3 to
 * 4 for the vertical ones. SelectItem moves the controls to an item, whether it was picked in the
 * list or clicked in the preview.
 */
#include "module/objects/grid/GridPage.h"

#include <algorithm>
#include <cstdlib>

#include "module/objects/grid/GridIds.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/grid/SmallGridDlg.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowDC.h"
#include "suite/drawres/FillFunctions.h"

IMPLEMENT_DYNAMIC(CGridPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CGridPage, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_GRID_ITEM, OnSelectItem)
  ON_BN_CLICKED(IDC_GRID_COLOR, OnColour)
  ON_CBN_SELCHANGE(IDC_GRID_LINE_STYLE, OnStyle)
  ON_EN_CHANGE(IDC_GRID_NUMBER, OnChangeNumber)
  ON_EN_CHANGE(IDC_GRID_WIDTH, OnChangeWidth)
  ON_BN_CLICKED(IDC_GRID_SHOW_VERT, OnShowVert)
  ON_BN_CLICKED(IDC_GRID_SHOW_HORI, OnShowHori)
  ON_BN_CLICKED(IDC_GRID_LINEAR, OnScale)
  ON_BN_CLICKED(IDC_GRID_LOG, OnScale)
  ON_BN_CLICKED(IDC_GRID_DIP, OnScale)
  ON_BN_CLICKED(IDC_GRID_SMALL_GRID, OnSmallGrid)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
constexpr int kHitDistance = 2;
// Units by which thick and medium depth lines stick out of the preview box; PreviewArea leaves 10
// at each side, so they stay within the frame.
constexpr int kThickReach = 8;
constexpr int kMediumReach = 4;
constexpr int kMaxNumber = 100;
constexpr int kMaxWidth = 20;
constexpr double kSmallestValue = 1e-7;

// The order here must match ItemNumber and the strings that OnInitDialog adds to the item list.
// The index isn't checked; callers pass 0 to 4.
LOGPEN* ItemPen(CGridObj* grid, int item) {
  LOGPEN* pens[] = {&grid->m_ThinPen, &grid->m_MediumPen, &grid->m_ThickPen, &grid->m_MinorPen, &grid->m_MajorPen};
  return pens[item];
}

int* ItemNumber(CGridObj* grid, int item) {
  int* numbers[] = {&grid->m_nThinInterval, &grid->m_nMediumInterval, &grid->m_nThickInterval, &grid->m_nPartCount,
                    &grid->m_nMajorPart};
  return numbers[item];
}

// The level of a preview step: 2 thick, 1 medium, 0 thin, -1 none.
int StepLevel(int i, const int numbers[]) {
  // The strongest level is tested first because a step may be a multiple of several intervals:
  // with 1, 5 and 10, step 10 gives 2, step 5 gives 1 and step 3 gives 0. The numbers must be at
  // least 1.
  if (i % numbers[2] == 0) return 2;
  if (i % numbers[1] == 0) return 1;
  if (i % numbers[0] == 0) return 0;
  return -1;
}

CSpinButtonCtrl* Spin(CWnd& page, UINT id) { return dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(id))); }
}  // namespace

// The page keeps the pointer without owning the grid, which must outlive it.
CGridPage::CGridPage(CGridObj* grid)
    : CPropertyPage(IDD_GRID_PAGE),
      m_bShowHoriLine(grid->m_bShowHoriLine),
      m_bShowVertLine(grid->m_bShowVertLine),
      m_bHoriLineOver(grid->m_bHoriLineOver),
      m_bVertLineOver(grid->m_bVertLineOver),
      m_pGrid(grid) {
  for (int i = 0; i < kItems; ++i) {
    const LOGPEN* pen = ItemPen(grid, i);
    m_Color[i] = pen->lopnColor;
    m_nWidth[i] = pen->lopnWidth.x;
    // Only the dash style is kept; cap and join bits are masked off, so the line style box gets a
    // plain style number.
    m_nStyle[i] = static_cast<int>(pen->lopnStyle & PS_STYLE_MASK);
    // A stored number below 1 is taken as 1: the line rules divide by it.
    m_nNumber[i] = std::max(*ItemNumber(grid, i), 1);
  }
}

BOOL CGridPage::OnInitDialog() {
  // The scale and edge values must be set before the base call, which transfers the members to the
  // controls. The clamp keeps the scale a valid index for the three radio buttons.
  m_nScaleType = std::clamp(m_pGrid->m_nScaleType, 0, 2);
  m_LeftValue = m_pGrid->m_LeftValue;
  m_RightValue = m_pGrid->m_RightValue;
  CPropertyPage::OnInitDialog();
  m_style.SetStyleKind(LINE_STYLE_KIND_PEN);
  m_style.Fill();
  if (auto* items = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_GRID_ITEM)))) {
    for (UINT id = IDS_GRID_ITEM_FIRST; id <= IDS_GRID_ITEM_MAJOR; ++id) items->AddString(LoadModuleString(id));
    items->SetCurSel(0);
  }
  for (const auto& pair : {std::pair{IDC_GRID_NUMBER_SPIN, IDC_GRID_NUMBER}, std::pair{IDC_GRID_WIDTH_SPIN, IDC_GRID_WIDTH}})
    if (CSpinButtonCtrl* spin = Spin(*this, pair.first)) spin->SetBuddy(GetDlgItem(static_cast<int>(pair.second)));
  UpdateData(FALSE);
  EnableScaleControls();
  // Comes last, as it needs the filled list and style box and the spin buttons tied to their
  // fields.
  SelectItem(0);
  return TRUE;
}

void CGridPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID_COLOR, m_colour);
  DDX_Control(pDX, IDC_GRID_LINE_STYLE, m_style);
  DDX_Check(pDX, IDC_GRID_SHOW_VERT, m_bShowVertLine);
  DDX_Check(pDX, IDC_GRID_VERT_OVER, m_bVertLineOver);
  DDX_Check(pDX, IDC_GRID_SHOW_HORI, m_bShowHoriLine);
  DDX_Check(pDX, IDC_GRID_HORI_OVER, m_bHoriLineOver);
  DDX_Text(pDX, IDC_GRID_LEFT_VALUE, m_LeftValue);
  DDX_Text(pDX, IDC_GRID_RIGHT_VALUE, m_RightValue);
  // The radio index is used directly as the scale type, so the group's order must be linear,
  // logarithmic, dip.
  DDX_Radio(pDX, IDC_GRID_LINEAR, m_nScaleType);
}

// Limits for the spin buttons, row 0 for the number and row 1 for the width, taken from
// neighbouring items to keep them in order. With intervals 1, 5 and 10, the medium one may run
// from 1 to 10. With 5 parts the major step may run from 1 to 5, and the part count from the major
// step to 100.
void CGridPage::ItemRanges(int range[2][2]) const {
  const int k = m_nItem;
  static constexpr int kNumberLow[kItems] = {-1, 0, 1, 4, -1};  // the item giving the low end, -1 for 1
  static constexpr int kNumberHigh[kItems] = {1, 2, -1, -1, 3};  // the item giving the high end, -1 for 100
  range[0][0] = kNumberLow[k] < 0 ? 1 : m_nNumber[kNumberLow[k]];
  range[0][1] = kNumberHigh[k] < 0 ? kMaxNumber : m_nNumber[kNumberHigh[k]];
  // Widths keep order within the depth lines (0..2) and within the vertical lines (3, 4).
  const int first = k < 3 ? 0 : 3;
  const int last = k < 3 ? 2 : 4;
  range[1][0] = k > first ? m_nWidth[k - 1] : 1;
  range[1][1] = k < last ? m_nWidth[k + 1] : kMaxWidth;
}

void CGridPage::SelectItem(int item) {
  // A click that hits no line and an empty list selection both arrive as -1 and leave the current
  // item as it is.
  if (item < 0 || item >= kItems) return;
  // Set before ShowItem fills the fields, so the change notices this causes are booked on the new
  // item.
  m_nItem = item;
  if (auto* items = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_GRID_ITEM)))) items->SetCurSel(item);
  ShowItem();
}

void CGridPage::ShowItem() {
  int range[2][2];
  ItemRanges(range);
  // Only the linear scale is built from the part count and major step, so for items 3 and 4 the
  // number is disabled on the other scales.
  const bool numberUsed = m_nItem < 3 || Linear();
  for (UINT id : {IDC_GRID_NUMBER, IDC_GRID_NUMBER_SPIN})
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(numberUsed);
  if (CSpinButtonCtrl* spin = Spin(*this, IDC_GRID_NUMBER_SPIN); spin && numberUsed) {
    // The range goes first because the spin button limits a new position to the range it has at
    // that moment.
    spin->SetRange32(range[0][0], range[0][1]);
    spin->SetPos(m_nNumber[m_nItem]);
  }
  if (CSpinButtonCtrl* spin = Spin(*this, IDC_GRID_WIDTH_SPIN)) {
    spin->SetRange32(range[1][0], range[1][1]);
    spin->SetPos(m_nWidth[m_nItem]);
  }
  SetDlgItemInt(static_cast<int>(IDC_GRID_NUMBER), static_cast<UINT>(m_nNumber[m_nItem]));
  SetDlgItemInt(static_cast<int>(IDC_GRID_WIDTH), static_cast<UINT>(m_nWidth[m_nItem]));
  if (m_style.GetSafeHwnd()) m_style.SetLineStyle(m_nStyle[m_nItem]);
  m_colour.SetColour(m_Color[m_nItem]);
  RedrawPreview();
}

void CGridPage::EnableScaleControls() {
  // The linear scale divides the width evenly and never reads the edge values.
  for (UINT id : {IDC_GRID_LEFT_VALUE, IDC_GRID_RIGHT_VALUE})
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(!Linear());
}

void CGridPage::OnSelectItem() {
  auto* items = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_GRID_ITEM)));
  if (items) SelectItem(items->GetCurSel());
}

void CGridPage::OnColour() {
  m_colour.ChooseColour();
  m_Color[m_nItem] = m_colour.GetColour();
  RedrawPreview();
}

void CGridPage::OnStyle() {
  // A negative style means nothing is selected, and the item keeps the one it had.
  if (m_style.GetLineStyle() >= 0) m_nStyle[m_nItem] = m_style.GetLineStyle();
  RedrawPreview();
}

void CGridPage::OnChangeNumber() {
  CString text;
  GetDlgItemText(static_cast<int>(IDC_GRID_NUMBER), text);
  const int number = std::atoi(text.c_str());
  // Empty or unreadable text gives 0 and is ignored, so the last good number stays and StepLevel
  // never divides by 0. The equality test ends the notice that ShowItem causes by writing the
  // field.
  if (number < 1 || number == m_nNumber[m_nItem]) return;
  m_nNumber[m_nItem] = number;
  RedrawPreview();
}

void CGridPage::OnChangeWidth() {
  CString text;
  GetDlgItemText(static_cast<int>(IDC_GRID_WIDTH), text);
  const int width = std::atoi(text.c_str());
  // Unlike the number, a width of 0 is accepted, and text that atoi cannot read also counts as 0.
  if (width < 0 || width == m_nWidth[m_nItem]) return;
  m_nWidth[m_nItem] = width;
  RedrawPreview();
}

void CGridPage::OnShowVert() {
  // Flips the copy instead of calling UpdateData, which would also parse the edge value fields.
  m_bShowVertLine = !m_bShowVertLine;
  RedrawPreview();
}

void CGridPage::OnShowHori() {
  m_bShowHoriLine = !m_bShowHoriLine;
  RedrawPreview();
}

void CGridPage::OnScale() {
  if (IsDlgButtonChecked(static_cast<int>(IDC_GRID_LINEAR))) m_nScaleType = GRID_SCALE_LINEAR;
  else if (IsDlgButtonChecked(static_cast<int>(IDC_GRID_LOG))) m_nScaleType = GRID_SCALE_LOG;
  else if (IsDlgButtonChecked(static_cast<int>(IDC_GRID_DIP))) m_nScaleType = GRID_SCALE_DIP;
  EnableScaleControls();
  ShowItem();
}

void CGridPage::OnSmallGrid() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  // The dialog is given the grid itself, not the page's copies. The scope above holds the module's
  // resources in place while it runs.
  CSmallGridDlg dialog(m_pGrid, this);
  dialog.DoModal();
  RedrawPreview();
}

CRect CGridPage::PreviewFrame() {
  CWnd* frame = GetDlgItem(static_cast<int>(IDC_GRID_PREVIEW));
  // The empty rectangle makes OnPaint skip the preview and ItemAt find nothing.
  if (!frame) return CRect();
  CRect r;
  frame->GetWindowRect(&r);
  ScreenToClient(&r);
  return r;
}

CRect CGridPage::PreviewArea(const CRect& frame) {
  return CRect(frame.left + 10, frame.top + 20, frame.right - 10, frame.bottom - 10);
}

void CGridPage::BuildPreviewLines(const CRect& area) {
  // A temporary grid runs the same line rules as the real one, so the preview follows them without
  // a second copy of the code. Edges raised for the logarithm change only this temporary; the
  // page's values stay as entered.
  CGridObj rule(area, 0, 1, GRID_SCALE_LINEAR);
  rule.m_nScaleType = m_nScaleType;
  rule.m_LeftValue = m_LeftValue;
  rule.m_RightValue = m_RightValue;
  rule.m_nPartCount = m_nNumber[3];
  rule.m_nMajorPart = m_nNumber[4];
  rule.CreateVerLine();
  m_PreviewLines = rule.LinePositions();
}

void CGridPage::DrawPreview(CDC* dc, const CRect& frame) {
  dc->FillSolidRect(&frame, 0xFFFFFF);
  const CRect area = PreviewArea(frame);
  {
    CPen black(PS_SOLID, 1, 0x000000);
    CSelectGuard<CPen> guard(*dc, &black);
    dc->MoveTo(area.left, area.top);
    dc->LineTo(area.right, area.top);
    dc->LineTo(area.right, area.bottom);
    dc->LineTo(area.left, area.bottom);
    dc->LineTo(area.left, area.top);
  }
  if (m_bShowHoriLine) {
    const int thick = m_nNumber[2];
    // Runs one step past the thick interval, so a thick line always has something below it. With
    // intervals 1, 5 and 10 the height is cut into 12: in a box 120 high the medium line lies at
    // 50 and the thick one at 100.
    for (int i = 1; i <= thick + 1; ++i) {
      const int level = StepLevel(i, m_nNumber);
      if (level < 0) continue;
      const int y = area.top + area.Height() * i / (thick + 2);
      const int reach = level == 2 ? kThickReach : level == 1 ? kMediumReach : 0;
      CPen pen;
      MakeFlatPen(pen, m_Color[level], m_nWidth[level], m_nStyle[level]);
      // Declared after the pen, so it is undone first and the pen is no longer selected when it is
      // destroyed.
      CSelectGuard<CPen> guard(*dc, &pen);
      dc->MoveTo(area.left - reach, y);
      dc->LineTo(area.right + reach, y);
    }
  }
  if (m_bShowVertLine) {
    BuildPreviewLines(area);
    // The outer two positions coincide with the sides of the box drawn above.
    for (size_t i = 1; i + 1 < m_PreviewLines.size(); ++i) {
      const int item = m_PreviewLines[i] < 0 ? 4 : 3;
      CPen pen;
      MakeFlatPen(pen, m_Color[item], m_nWidth[item], m_nStyle[item]);
      CSelectGuard<CPen> guard(*dc, &pen);
      dc->MoveTo(std::abs(m_PreviewLines[i]), area.top);
      dc->LineTo(std::abs(m_PreviewLines[i]), area.bottom);
    }
  }
}

int CGridPage::ItemAt(const CPoint& point, const CRect& frame) {
  const CRect area = PreviewArea(frame);
  if (!area.PtInRect(point)) return -1;
  if (m_bShowHoriLine) {
    const int thick = m_nNumber[2];
    for (int i = 1; i <= thick + 1; ++i) {
      const int level = StepLevel(i, m_nNumber);
      // Must stay the same formula as in DrawPreview, or clicks would miss the drawn lines.
      const int y = area.top + area.Height() * i / (thick + 2);
      if (level >= 0 && std::abs(point.y - y) <= kHitDistance) return level;
    }
  }
  // Depth lines are tried first, so they win where both kinds cross.
  if (m_bShowVertLine) {
    BuildPreviewLines(area);
    for (size_t i = 1; i + 1 < m_PreviewLines.size(); ++i)
      if (std::abs(point.x - std::abs(m_PreviewLines[i])) <= kHitDistance) return m_PreviewLines[i] < 0 ? 4 : 3;
  }
  return -1;
}

void CGridPage::OnMouseMove(UINT, CPoint point) {
  if (ItemAt(point, PreviewFrame()) >= 0) ::SetCursor(AfxLoadSystemCursor(IDC_CROSS));
}

void CGridPage::OnLButtonDown(UINT, CPoint point) { SelectItem(ItemAt(point, PreviewFrame())); }

void CGridPage::OnLButtonUp(UINT, CPoint) {}

void CGridPage::OnPaint() {
  CPaintDC dc(this);
  const CRect frame = PreviewFrame();
  if (!frame.IsRectEmpty()) DrawPreview(&dc, frame);
}

void CGridPage::RedrawPreview() {
  // No background erase is needed, because DrawPreview fills the whole frame itself.
  if (GetSafeHwnd()) Invalidate(FALSE);
}

BOOL CGridPage::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  // The edge values are checked for the logarithmic scale alone; returning FALSE keeps the user on
  // the page.
  if (m_nScaleType != GRID_SCALE_LOG) return TRUE;
  const char* refusal = m_LeftValue < kSmallestValue    ? "leftvalue <= 0"
                        : m_RightValue < kSmallestValue ? "rightvalue <= 0"
                        // Equal edges give the scale no width in log units.
                        : m_LeftValue == m_RightValue ? "leftvalue = rightvalue"
                                                      : nullptr;
  if (!refusal) return TRUE;
  AfxMessageBox(refusal);
  return FALSE;
}

void CGridPage::OnOK() {
  CPropertyPage::OnOK();
  // A page that was never opened has no window and has not run OnInitDialog, so its scale and edge
  // values are not the grid's and must not be written back.
  if (!GetSafeHwnd()) return;
  for (int i = 0; i < kItems; ++i) {
    *ItemNumber(m_pGrid, i) = m_nNumber[i];
    LOGPEN* pen = ItemPen(m_pGrid, i);
    pen->lopnWidth.x = m_nWidth[i];
    pen->lopnColor = m_Color[i];
    pen->lopnStyle = static_cast<UINT>(m_nStyle[i]);
  }
  m_pGrid->m_bShowHoriLine = m_bShowHoriLine;
  m_pGrid->m_bShowVertLine = m_bShowVertLine;
  m_pGrid->m_bHoriLineOver = m_bHoriLineOver;
  m_pGrid->m_bVertLineOver = m_bVertLineOver;
  m_pGrid->m_nScaleType = m_nScaleType;
  m_pGrid->m_LeftValue = m_LeftValue;
  m_pGrid->m_RightValue = m_RightValue;
  m_PreviewLines.clear();
  // Must follow the assignments above, since the positions are computed from the fields just
  // written.
  m_pGrid->CreateVerLine();
}
