/*
 * Loads one channel from a data file, lets its values be changed in a grid of depth and value
 * rows, and writes them back on request. A one-dimensional channel is held whole in m_pValues
 * while the grid shows a window of it starting at m_nWindow; a two-dimensional one is held a
 * single frame at a time, read at m_ShownDepth. Edits go from cell text to m_pValues and set
 * m_bModified, which must be settled by a save or a re-read before the grid moves to another
 * depth.
 */
#include "module/curves/CurveEditDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "module/curves/CurveIds.h"
#include "module/objects/base/DialogToolBar.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowDC.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

// The four corrections share OnUpdateCurvePlus, since each is offered only for a selection of two
// or more rows.
BEGIN_MESSAGE_MAP(CCurveEditDlg, CDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_CURVE_EDIT_TABS, OnClickTab)
  ON_COMMAND(ID_TABLE_SAVE, OnCommandSaveTable)
  ON_UPDATE_COMMAND_UI(ID_TABLE_SAVE, OnUpdateSaveTable)
  ON_WM_PAINT()
  ON_COMMAND(ID_CURVE_MOVE, OnCurveMove)
  ON_COMMAND(ID_CURVE_PLUS, OnCurvePlus)
  ON_COMMAND(ID_CURVE_FILT, OnCurveFilt)
  ON_COMMAND(ID_CURVE_BASE_SHIFT, OnCurveBaseShift)
  ON_UPDATE_COMMAND_UI(ID_CURVE_MOVE, OnUpdateCurvePlus)
  ON_UPDATE_COMMAND_UI(ID_CURVE_PLUS, OnUpdateCurvePlus)
  ON_UPDATE_COMMAND_UI(ID_CURVE_FILT, OnUpdateCurvePlus)
  ON_UPDATE_COMMAND_UI(ID_CURVE_BASE_SHIFT, OnUpdateCurvePlus)
  ON_COMMAND(ID_CURVE_DATA_RESET, OnDataReset)
  ON_UPDATE_COMMAND_UI(ID_CURVE_DATA_RESET, OnUpdateDataReset)
  ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopyOrCut)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCopyOrCut)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
  ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_CURVE_EDIT_GRID, OnGridStartEdit)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_CURVE_EDIT_GRID, OnGridEndEdit)
  ON_NOTIFY(GVN_SELCHANGED, IDC_CURVE_EDIT_GRID, OnGridChange)
  ON_NOTIFY(GVN_ODCACHEHINT, IDC_CURVE_EDIT_GRID, OnGridChange)
  ON_EN_KILLFOCUS(IDC_CURVE_EDIT_DEPTH, OnEnKillfocusDep)
  ON_BN_CLICKED(IDC_CURVE_EDIT_ZOOM_IN, OnBnClickedZoomin)
  ON_BN_CLICKED(IDC_CURVE_EDIT_ZOOM_OUT, OnBnClickedZoomout)
  ON_WM_HSCROLL()
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CURVE_EDIT_SLIDER, OnNMReleasedcaptureDepthslider)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
constexpr UINT kCellFormat = 0x8826;  // right, vertically centred, one line, no prefix, end ellipsis
constexpr UINT kHeaderFormat = 0x10;  // word break
// Stands for a sample without a value; ComputePreviewRange skips whatever is at or below it.
constexpr float kMissing = -9999.0f;

CString Text(const char* field, size_t size) { return corvane::FromField(field, size).c_str(); }

// A step cut to four decimals, as the editor labels its rows.
double FourDecimals(double step) { return std::trunc(step * 10000) * 0.0001; }
}  // namespace

// A null path becomes an empty string, which OnInitDialog refuses. The caller must set m_CurveName
// before the dialog opens, because the channel is looked up by it.
CCurveEditDlg::CCurveEditDlg(const char* dataFile, CWnd* pParent)
    : CDialog(IDD_CURVE_EDIT, pParent), m_Grid(0, 0, 0, 0), m_VokFile(dataFile ? dataFile : "") {}

CCurveEditDlg::~CCurveEditDlg() = default;

void CCurveEditDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CURVE_EDIT_TABS, m_Tabs);
  DDX_Text(pDX, IDC_CURVE_EDIT_UNIT_ALIAS, m_UnitAlias);
  DDX_Text(pDX, IDC_CURVE_EDIT_NAME, m_CurveName);
  DDX_Text(pDX, IDC_CURVE_EDIT_UNIT, m_Unit);
  DDX_Text(pDX, IDC_CURVE_EDIT_AXIS_NAME, m_DimensionName);
  DDX_Text(pDX, IDC_CURVE_EDIT_AXIS_UNIT, m_DimensionUnit);
  DDX_Text(pDX, IDC_CURVE_EDIT_ALIAS, m_Alias);
  DDX_Text(pDX, IDC_CURVE_EDIT_TYPE, m_DataType);
  DDX_Text(pDX, IDC_CURVE_EDIT_DIMENSIONS, m_nDimensions);
  DDX_Text(pDX, IDC_CURVE_EDIT_MAX_POINTS, m_nMaxPoints);
  DDX_Text(pDX, IDC_CURVE_EDIT_POINTS, m_nPoints);
  DDX_Text(pDX, IDC_CURVE_EDIT_SAMPLES, m_nSamplesPerDepth);
  DDX_Text(pDX, IDC_CURVE_EDIT_STEP, m_fIncrement);
  DDX_Text(pDX, IDC_CURVE_EDIT_MAXIMUM, m_fMaximum);
  DDX_Text(pDX, IDC_CURVE_EDIT_START, m_fInitial);
  DDX_Control(pDX, IDC_CURVE_EDIT_TOOLBAR_POS, m_ToolBarPos);
  DDX_Control(pDX, IDC_CURVE_EDIT_GRID, m_Grid);
  DDX_Control(pDX, IDC_CURVE_EDIT_PREVIEW, m_PreviewFrame);
  DDX_Text(pDX, IDC_CURVE_EDIT_FIRST_DEPTH, m_FirstDepth);
  DDX_Text(pDX, IDC_CURVE_EDIT_LAST_DEPTH, m_LastDepth);
  DDX_Text(pDX, IDC_CURVE_EDIT_DEPTH, m_CurDepth);
  DDX_Control(pDX, IDC_CURVE_EDIT_SLIDER, m_DepthSlider);
}

CString CCurveEditDlg::TypeName(int code) {
  static const char* const kNames[] = {"Int",    "Short", "Long",          "Float",          "Double",
                                       "String", "Char",  "Unsigned Char", "Unsigned Short", "Unsigned Int"};
  return code >= 1 && code <= 10 ? CString(kNames[code - 1]) : CString();
}

BOOL CCurveEditDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the controls, so it comes before the
  // toolbar, tabs, slider and grid are touched.
  CDialog::OnInitDialog();
  CreateDialogToolBar(m_wndToolBar, *this, m_ToolBarPos, IDR_CURVE_EDIT_TOOLBAR);
  CLogIO file(m_VokFile);
  // Each early exit below leaves m_pValues null, and the edits and the save test that before they
  // do anything.
  if (m_VokFile.IsEmpty() || !file.Open(VOK_OPEN_READ, 1024, 512, 0)) return FALSE;
  const int handle = file.OpenChannel(m_CurveName);
  if (handle <= 0 || !file.GetChannelInfo(handle, m_Channel)) {
    if (handle > 0) file.CloseChannel(handle);
    file.Close();
    return FALSE;
  }
  // Dimension 0 must be current when UpdateDimensionInfo runs: the m_fInitial and m_fMaximum it
  // sets are taken below as the depth limits.
  m_nCurDimension = 0;
  const tagVOK_DIMENSION& depth = m_Channel.dimension[0];
  m_Unit = Text(m_Channel.unit, sizeof m_Channel.unit);
  m_Alias = Text(m_Channel.alias, sizeof m_Channel.alias);
  m_UnitAlias = Text(m_Channel.unitAlias, sizeof m_Channel.unitAlias);
  m_nDimensions = m_Channel.dimensions;
  m_nSamplesPerDepth = 1;
  m_DataType = TypeName(m_Channel.dataType);
  UpdateDimensionInfo();

  // A step of 0.15248 becomes 0.1524, so that row depths are multiples of a step the labels can
  // show in full.
  m_Step = FourDecimals(depth.step);
  // A step the four decimals cut to 0 would divide every depth by 0: the channel shows empty.
  if (m_Step >= kMinStep) {
    // The limits are cut to whole steps: a start of 1000.06 with a step of 0.125 is 8000.48 steps,
    // cut to 8000, so m_Top is 1000. These copies stay put when another tab changes m_fInitial and
    // m_fMaximum.
    m_FirstDepth = m_Top = m_CurDepth = m_Step * std::trunc(m_fInitial / m_Step);
    m_LastDepth = m_Bottom = m_Step * std::trunc(m_fMaximum / m_Step);
  }
  static const UINT kTabs[] = {IDS_CURVE_GRID_DEPTH, IDS_CURVE_EDIT_TAB_2D, IDS_CURVE_EDIT_TAB_3D,
                               IDS_CURVE_EDIT_TAB_4D};
  // One tab for each dimension, at least one and at most four, which keeps d inside kTabs.
  for (int d = 0; d < std::clamp<int>(m_nDimensions, 1, 4); ++d)
  {
    CString label;
    label.LoadString(kTabs[d]);
    m_Tabs.InsertItem(d, label);
  }
  const int from = static_cast<int>(std::trunc(m_fInitial));
  const int to = static_cast<int>(std::trunc(m_fMaximum));
  m_DepthSlider.SetRange(from, to);
  // A page is a tenth of the range in whole depth units: 1000 to 2500 gives 150.
  m_DepthSlider.SetPageSize((to - from) / 10);
  m_DepthSlider.SetLineSize((to - from) / 10);

  m_Grid.SetColumnCount(2);
  m_Grid.SetFixedRowCount(1);
  m_Grid.SetFixedColumnCount(1);
  m_Grid.GetDefaultCell(FALSE, FALSE)->SetFormat(kCellFormat);
  m_Grid.SetListMode(TRUE);
  m_Grid.SetFixedColumnSelection(TRUE);
  m_Grid.SetRowCount(2);
  // The first column is headed by the last axis: depth for a curve, the second axis for a frame.
  // The clamp keeps the index inside the dimension array.
  const int lastDimension = std::clamp<int>(m_nDimensions, 1, VOK_MAX_DIMENSIONS) - 1;
  const tagVOK_DIMENSION& last = m_Channel.dimension[lastDimension];
  m_Grid.SetItemText(0, 0, Text(last.axisName, sizeof last.axisName));
  m_Grid.SetItemText(0, 1, m_CurveName);
  m_Grid.SetItemFormat(0, 0, kHeaderFormat);
  m_Grid.SetItemFormat(0, 1, kHeaderFormat);
  UpdateData(FALSE);

  // Only a curve is read through this handle; a frame is read by RefreshFrameGrid, called at the
  // end.
  if (m_nDimensions == 1 && m_Step >= kMinStep) {
    CWaitCursor wait;
    // Both ends count: 1000 to 1010 at 0.125 is 80 steps and so 81 samples.
    const long long count = static_cast<long long>(std::trunc((m_Bottom - m_Top) / m_Step)) + 1;
    // A cut step is smaller than the file's and yields more samples. More than one beyond the
    // file's own count is refused before anything is allocated, and the grid then shows no rows.
    if (count > 0 && count <= depth.count + 1LL) {
      try {
        m_pValues = std::make_unique<float[]>(static_cast<size_t>(count));
        m_nCount = static_cast<int>(count);
        // make_unique fills with 0, a valid reading, so samples the read leaves untouched are
        // marked as missing first.
        std::fill_n(m_pValues.get(), m_nCount, kMissing);
        file.ReadCurve(handle, static_cast<float>(m_Top), m_nCount, m_pValues.get());
      } catch (const std::bad_alloc&) {
        // Pointer and count are cleared together; the loops over m_nCount rely on the two
        // agreeing.
        m_pValues.reset();
        m_nCount = 0;
      }
    }
    ComputePreviewRange();
  }
  // Closed before the refresh, which opens the same file again for a two-dimensional channel.
  file.CloseChannel(handle);
  file.Close();
  RefreshGridCtrl(m_CurDepth);
  return TRUE;
}

void CCurveEditDlg::ComputePreviewRange() {
  // The start values are reversed so that the first valid sample replaces both: -9999, 12.5 and 40
  // give 12.5 to 40. With no valid sample the maximum stays below the minimum.
  m_PreviewMax = -9999;
  m_PreviewMin = 9999;
  for (int i = 0; i < m_nCount; ++i) {
    const float v = m_pValues[static_cast<size_t>(i)];
    if (v <= kMissing) continue;
    m_PreviewMax = std::max<double>(m_PreviewMax, v);
    m_PreviewMin = std::min<double>(m_PreviewMin, v);
  }
}

// ---- the grid ---------------------------------------------------------------------------

void CCurveEditDlg::ShowRow(int row, double depth, float value) {
  m_Grid.SetItemText(row, 0, corvane::Format("%9.4f", depth).c_str());
  // The read-only bit is added to the cell's other state bits. A depth follows from the row's
  // position, so an edit of it would have nowhere to go.
  m_Grid.SetItemState(row, 0, m_Grid.GetItemState(row, 0) | GVIS_READONLY);
  m_Grid.SetItemText(row, 1, corvane::Format("%9.4f", static_cast<double>(value)).c_str());
  m_Grid.SetItemFormat(row, 0, kCellFormat);
  m_Grid.SetItemFormat(row, 1, kCellFormat);
}

// A curve is shown again from memory, unsaved edits included, but a frame is read from the file
// over the values held. Callers therefore settle the edits first.
void CCurveEditDlg::RefreshGridCtrl(double depth) {
  CWaitCursor wait;
  if (m_nDimensions == 1) RefreshCurveGrid(depth);
  else if (m_nDimensions == 2) RefreshFrameGrid(depth);
  // Three or four dimensions hold no values: the grid keeps its rows.
  m_Grid.AutoSizeColumns();
}

void CCurveEditDlg::RefreshCurveGrid(double depth) {
  if (m_Step < kMinStep || !m_pValues || m_nCount <= 0) {
    m_Grid.SetRowCount(1);
    return;
  }
  // Gives the sample at or above the depth asked for, kept inside the array. With m_Top 1000 and a
  // step of 0.125, depth 1000.3 is 2.4 steps, so o is 2, row 1 shows sample 2 and m_ShownDepth is
  // 1000.25.
  const int o = std::clamp(static_cast<int>(std::trunc((depth - m_Top) / m_Step)), 0, m_nCount - 1);
  const int g = std::min(o + kMaxRows, m_nCount);
  m_Grid.SetRowCount(g - o + 1);
  m_nWindow = o;
  m_ShownDepth = m_Top + o * m_Step;
  // Rows are labelled by their samples' depths, whatever depth was typed.
  for (int m = 1; m <= g - o; ++m) ShowRow(m, m_Top + (o + m - 1) * m_Step, m_pValues[static_cast<size_t>(o + m - 1)]);
}

void CCurveEditDlg::RefreshFrameGrid(double depth) {
  const tagVOK_DIMENSION& axis = m_Channel.dimension[1];
  const double step = FourDecimals(axis.step);
  if (step < kMinStep || axis.count <= 0) {
    m_Grid.SetRowCount(1);
    m_pValues.reset();
    m_nCount = 0;
    return;
  }
  CLogIO file(m_VokFile);
  // A file or wave that does not open returns before any member changes, so the frame on screen
  // still matches m_ShownDepth.
  if (!file.Open(VOK_OPEN_READ, 1024, 512, 0)) return;
  const int wave = file.OpenWave(m_CurveName);
  if (wave <= 0) {
    file.Close();
    return;
  }
  // From here m_Step, m_Top and m_Bottom describe the frame's second axis, no longer depth.
  m_Step = step;
  m_Top = step * std::trunc(axis.start / step);
  m_Bottom = step * std::trunc((axis.start + axis.step * (axis.count - 1)) / step);
  try {
    auto values = std::make_unique<float[]>(static_cast<size_t>(axis.count));
    std::fill_n(values.get(), axis.count, kMissing);
    file.ReadWave(wave, static_cast<float>(depth), 1, values.get());
    m_pValues = std::move(values);
    m_nCount = axis.count;
  } catch (const std::bad_alloc&) {
    m_pValues.reset();
    m_nCount = 0;
  }
  file.CloseCurve(wave);
  file.Close();
  m_nWindow = 0;
  // WriteValues sends the frame back to this depth, so it must change together with the values.
  m_ShownDepth = depth;
  ComputePreviewRange();
  m_Grid.SetRowCount(m_nCount + 1);
  for (int m = 1; m <= m_nCount; ++m) ShowRow(m, m_Top + (m - 1) * m_Step, m_pValues[static_cast<size_t>(m - 1)]);
}

void CCurveEditDlg::UpdateDimensionInfo() {
  const int d = std::clamp(m_nCurDimension, 0, VOK_MAX_DIMENSIONS - 1);
  const tagVOK_DIMENSION& axis = m_Channel.dimension[d];
  m_DimensionName = Text(axis.axisName, sizeof axis.axisName);
  m_DimensionUnit = Text(axis.unit, sizeof axis.unit);
  m_fInitial = axis.start;
  m_fIncrement = axis.step;
  m_nPoints = axis.count;
  // The last sample lies count - 1 steps from the first: 81 samples from 1000 at 0.125 end at
  // 1010.
  m_fMaximum = axis.start + axis.step * static_cast<float>(axis.count - 1);
  m_nMaxPoints = axis.maxCount;
  if (GetSafeHwnd()) UpdateData(FALSE);
}

float* CCurveEditDlg::ValueOfRow(int row) {
  // Row 0 is the header, so row 1 stands for sample m_nWindow: with a window at 200, row 5 is
  // sample 204.
  const long long index = static_cast<long long>(row) + m_nWindow - 1;
  // Only rows the grid shows stand for values; nothing beyond them is written.
  if (!m_pValues || row < 1 || row >= m_Grid.GetRowCount() || index < 0 || index >= m_nCount) return nullptr;
  // Points into m_pValues, so it must not be kept across a refresh, which may replace the array.
  return &m_pValues[static_cast<size_t>(index)];
}

void CCurveEditDlg::UpdateCurveData() {
  // Cut and paste do not say which cells they changed, so the value column of every shown row is
  // parsed again. Samples outside the window keep their values, and text that does not begin with
  // a number counts as 0.
  for (int r = 1; r < m_Grid.GetRowCount(); ++r)
    if (float* value = ValueOfRow(r)) *value = static_cast<float>(std::atof(m_Grid.GetItemText(r, 1).c_str()));
}

// ---- the values in the file -------------------------------------------------------------

bool CCurveEditDlg::ReadCurveValues() {
  if (m_nDimensions != 1 || !m_pValues) return false;
  CLogIO file(m_VokFile);
  if (!file.Open(VOK_OPEN_READ, 1024, 512, 0)) return false;
  const int curve = file.OpenCurve(m_CurveName);
  if (curve <= 0) {
    file.Close();
    return false;
  }
  // Cleared only once the curve is open, so a failed open leaves the edited values as they were.
  std::fill_n(m_pValues.get(), m_nCount, kMissing);
  file.ReadCurve(curve, static_cast<float>(m_Top), m_nCount, m_pValues.get());
  file.CloseCurve(curve);
  file.Close();
  ComputePreviewRange();
  return true;
}

bool CCurveEditDlg::WriteValues() {
  if (!m_pValues || m_nCount <= 0 || (m_nDimensions != 1 && m_nDimensions != 2)) return false;
  CEditStep step(m_pDocument, IDS_UNDO_DATA);
  // The backup spans the depths about to be overwritten and has to come before the write. Failing
  // returns below skip Commit. A frame gets no backup here.
  if (m_nDimensions == 1) step.BackupCurve(m_VokFile, m_CurveName, m_Top, m_Bottom);
  CLogIO file(m_VokFile);
  if (!file.Open(VOK_OPEN_READWRITE, 1024, 512, 0)) return false;
  const int handle = m_nDimensions == 1 ? file.OpenCurve(m_CurveName) : file.OpenWave(m_CurveName);
  if (handle <= 0) {
    file.Close();
    return false;
  }
  // A frame goes back to the depth it was read from, whatever the depth edit says now.
  const int written = m_nDimensions == 1
                          ? file.WriteCurve(handle, static_cast<float>(m_Top), m_nCount, m_pValues.get())
                          : file.WriteWave(handle, static_cast<float>(m_ShownDepth), 1, m_pValues.get());
  file.CloseCurve(handle);
  file.Close();
  // Nothing written counts as a failure, and then neither the update notice nor the commit takes
  // place.
  if (written <= 0) return false;
  SetUpdateVokObject(m_VokFile, m_CurveName, VOK_UPDATE_CURVE);
  step.Commit();
  return true;
}

BOOL CCurveEditDlg::OnSaveTable() {
  // On failure m_bModified stays set, and the FALSE tells OnOK and ConfirmDepthChange to stop with
  // the edits intact.
  if (!WriteValues()) {
    AfxMessageBox(IDS_CURVE_EDIT_SAVE_FAILED, MB_ICONEXCLAMATION);
    return FALSE;
  }
  m_bModified = 0;
  return TRUE;
}

void CCurveEditDlg::OnDataReset() {
  // A curve needs its own read because the refresh shows it from memory; a frame is read by the
  // refresh itself. A failed curve read leaves edits and flag alone.
  if (m_nDimensions == 1 && !ReadCurveValues()) return;
  RefreshGridCtrl(m_CurDepth);
  m_bModified = 0;
  CurvePreview();
}

// ---- commands and their states ----------------------------------------------------------

void CCurveEditDlg::OnUpdateSaveTable(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bModified); }
void CCurveEditDlg::OnUpdateDataReset(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bModified); }
void CCurveEditDlg::OnUpdateEditCopyOrCut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_Grid.GetSelectedCount() > 0); }
void CCurveEditDlg::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(IsClipboardFormatAvailable(CF_TEXT)); }

LRESULT CCurveEditDlg::OnKickIdle(WPARAM, LPARAM) {
  // A modal dialog has no frame window to refresh its toolbar, so its idle message runs the update
  // handlers. TRUE disables buttons that have no handler.
  if (m_wndToolBar.GetSafeHwnd()) m_wndToolBar.OnUpdateCmdUI(AfxAsUpdateFrame(this), TRUE);
  return 0;
}

void CCurveEditDlg::OnClickTab(NMHDR*, LRESULT* pResult) {
  m_nCurDimension = m_Tabs.GetCurSel();
  // Only the axis fields follow the tab; the grid and the values stay.
  UpdateDimensionInfo();
  *pResult = 0;
}

void CCurveEditDlg::OnEditCopy() { m_Grid.OnEditCopy(); }

// Cut and paste change the values as an edit does: save must see them.
void CCurveEditDlg::OnEditCut() {
  // The grid changes its texts first, then the values are taken from them, and the preview comes
  // last so that it sees the result.
  m_Grid.OnEditCut();
  UpdateCurveData();
  if (m_pValues) m_bModified = 1;
  CurvePreview();
}

void CCurveEditDlg::OnEditPaste() {
  m_Grid.OnEditPaste();
  UpdateCurveData();
  if (m_pValues) m_bModified = 1;
  CurvePreview();
}

void CCurveEditDlg::OnGridStartEdit(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CCurveEditDlg::OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* item = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  *pResult = 0;
  // Channels of three or four dimensions hold no values to edit.
  float* value = ValueOfRow(item->iRow);
  // Column 0 holds the depth and is ignored, as are the header and rows without a value behind
  // them.
  if (!value || item->iColumn != 1) return;
  *value = static_cast<float>(std::atof(m_Grid.GetItemText(item->iRow, 1).c_str()));
  m_bModified = 1;
  CurvePreview();
}

void CCurveEditDlg::OnGridChange(NMHDR*, LRESULT* pResult) {
  CurvePreview();
  *pResult = 0;
}

// A depth is accepted only with Return. Leaving the edit puts m_CurDepth back over whatever was
// typed.
void CCurveEditDlg::OnEnKillfocusDep() { UpdateData(FALSE); }

// The paint DC marks the window as painted, without which WM_PAINT would keep coming; the braces
// end it before the preview draws.
void CCurveEditDlg::OnPaint() {
  { CPaintDC dc(this); }
  CurvePreview();
}

// ---- closing and keys -------------------------------------------------------------------

void CCurveEditDlg::OnOK() {
  // Yes saves and closes, No closes without saving, and Cancel returns to the dialog.
  if (m_bModified) {
    switch (AfxMessageBox(IDS_CURVE_EDIT_SAVE_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDYES:
        // A save that failed keeps the dialog and its edits.
        if (!OnSaveTable()) return;
        break;
      case IDNO: break;
      default: return;
    }
  }
  CDialog::OnOK();
}

// True means the edits are saved or dropped and the grid may be reloaded. After No, a frame needs
// no read here because the caller's refresh replaces it.
bool CCurveEditDlg::ConfirmDepthChange() {
  if (!m_bModified) return true;
  if (AfxMessageBox(IDS_CURVE_EDIT_SAVE_QUESTION, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    if (!OnSaveTable()) return false;
  } else if (m_nDimensions == 1) {
    // The edits are dropped: the values go back to the file's, as undo does.
    ReadCurveValues();
  }
  m_bModified = 0;
  return true;
}

BOOL CCurveEditDlg::PreTranslateMessage(MSG* pMsg) {
  // Return is caught for the dialog's controls too, so it moves the grid to the typed depth and
  // never presses the default button.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    const double before = m_CurDepth;
    if (!UpdateData(TRUE)) return TRUE;
    if (m_CurDepth == before) return TRUE;
    // With limits 1000 and 1010, a typed 1200 becomes 1010, and a curve then shows just its last
    // sample.
    m_CurDepth = std::clamp(m_CurDepth, m_FirstDepth, m_LastDepth);
    if (!ConfirmDepthChange()) {
      // The rows shown stay, and so does the depth they were read at.
      m_CurDepth = m_ShownDepth;
      UpdateData(FALSE);
      return TRUE;
    }
    RefreshGridCtrl(m_CurDepth);
    // Shows the depth after clamping. It comes before the focus moves, since leaving the edit
    // writes m_CurDepth again.
    UpdateData(FALSE);
    CurvePreview();
    m_Grid.SetFocus();
    return TRUE;
  }
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    // Escape only restores the fields; passed on, it would cancel the dialog without asking about
    // unsaved edits.
    UpdateData(FALSE);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}
