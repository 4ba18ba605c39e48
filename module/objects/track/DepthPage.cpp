/*
 * Edits a depth scale through one set of controls shared by three tick levels. The constructor
 * spreads the settings over per-level arrays, and m_nLevel says which entries the edits, spins and
 * colour button stand for. Each handler stores its change in those arrays and marks the page for
 * repainting, and OnPaint draws the preview straight from them. OnOK joins the arrays with the
 * original settings again and passes the result to the store callback. Whoever changes m_nLevel
 * must call ShowLevel next, or the controls keep showing another level's numbers.
 */
#include "module/objects/track/DepthPage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CDepthPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDepthPage, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_DEPTH_LEVEL, OnSelchangeSelectItem)
  ON_EN_CHANGE(IDC_DEPTH_INTERVAL, OnChangeLineNum)
  ON_EN_CHANGE(IDC_DEPTH_WIDTH, OnChangeLineWidth)
  ON_EN_CHANGE(IDC_DEPTH_LENGTH, OnChangeLineLength)
  ON_BN_CLICKED(IDC_DEPTH_COLOR, OnClickLineColorPicker)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_NONE, OnDepthPosition)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_MIDDLE, OnDepthPosition)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_LEFT, OnDepthPosition)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_RIGHT, OnDepthPosition)
  ON_WM_PAINT()
END_MESSAGE_MAP()

const int CDepthPage::kRadioPositions[kLabelRadios] = {DEPTH_LABEL_NONE, DEPTH_LABEL_MIDDLE, DEPTH_LABEL_LEFT,
                                                       DEPTH_LABEL_RIGHT};

namespace {
// The values of a level, in the order of the spin ranges.
enum LevelValue { kInterval = 0, kWidth = 1, kLength = 2 };
// Ends of the spin ranges: below level 0 and above level 2.
constexpr int kLowest[3] = {1, 0, 1};
constexpr int kHighest[3] = {500, 20, 40};
constexpr UINT kSpins[3] = {IDC_DEPTH_INTERVAL_SPIN, IDC_DEPTH_WIDTH_SPIN, IDC_DEPTH_LENGTH_SPIN};
constexpr UINT kEdits[3] = {IDC_DEPTH_INTERVAL, IDC_DEPTH_WIDTH, IDC_DEPTH_LENGTH};
// The preview's margins and the sample label.
constexpr int kPreviewMargin = 10;
constexpr int kRuleInsetX = 30;
constexpr int kRuleInsetY = 20;
const char kSampleLabel[] = "9999";

// A position that matches no radio falls to the last one, right.
int RadioOf(int position) {
  for (int i = 0; i < CDepthPage::kLabelRadios; ++i)
    if (CDepthPage::kRadioPositions[i] == position) return i;
  return CDepthPage::kLabelRadios - 1;
}

// Null when the control is missing or of another class, so callers test the result.
CSpinButtonCtrl* Spin(CWnd& page, UINT id) { return dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(id))); }
}  // namespace

// The callback keeps the bare pointer, so the track must outlive the page.
CDepthPage::CDepthPage(CTrackObj* track)
    : CDepthPage(track->GetDepthScale(), [track](const DEPTH_SCALE& settings) { track->SetDepthScale(settings); }) {}

CDepthPage::CDepthPage(const DEPTH_SCALE& settings, Store store)
    : CPropertyPage(IDD_DEPTH_PAGE),
      m_nLabelPos(settings.nLabelPos),
      m_nDepthType(settings.nDepthType),
      m_bRealDepth(settings.bRealDepth),
      m_Settings(settings),
      m_store(std::move(store)),
      m_nLabelRadio(RadioOf(settings.nLabelPos)) {
  for (int i = 0; i < kLevels; ++i) {
    m_Color[i] = settings.TickPen[i].lopnColor;
    m_nWidth[i] = settings.TickPen[i].lopnWidth.x;
    m_nInterval[i] = settings.nTick[i];
    m_nLength[i] = settings.nTickLen[i];
  }
}

void CDepthPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DEPTH_COLOR, m_colour);
  DDX_Radio(pDX, IDC_DEPTH_LABEL_NONE, m_nLabelRadio);
  DDX_Radio(pDX, IDC_DEPTH_TYPE_MEASURED, m_nDepthType);
  DDX_Check(pDX, IDC_DEPTH_REAL, m_bRealDepth);
  // With no radio checked the index is -1, which the clamp turns into 0, the "none" position,
  // before the array is read.
  if (pDX->m_bSaveAndValidate) m_nLabelPos = kRadioPositions[std::clamp(m_nLabelRadio, 0, kLabelRadios - 1)];
}

BOOL CDepthPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  if (auto* levels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_DEPTH_LEVEL)))) {
    for (UINT id : {IDS_DEPTH_LEVEL_THIN, IDS_DEPTH_LEVEL_MEDIUM, IDS_DEPTH_LEVEL_THICK})
      levels->AddString(LoadModuleString(id));
    levels->SetCurSel(0);
  }
  // Each spin sets its own edit's number.
  for (int v = 0; v < 3; ++v)
    if (CSpinButtonCtrl* spin = Spin(*this, kSpins[v])) spin->SetBuddy(GetDlgItem(static_cast<int>(kEdits[v])));
  m_nLevel = 0;
  ShowLevel();
  UpdateData(FALSE);
  return TRUE;
}

// ---- the current level ----------------------------------------------------------------

void CDepthPage::LevelRanges(int range[3][2]) const {
  // Neighbouring levels bound each other. With intervals 1, 5 and 10, level 0 may run from 1 to 5,
  // level 1 from 1 to 10 and level 2 from 5 to 500.
  const int* values[3] = {m_nInterval, m_nWidth, m_nLength};
  for (int v = 0; v < 3; ++v) {
    range[v][0] = m_nLevel > 0 ? values[v][m_nLevel - 1] : kLowest[v];
    range[v][1] = m_nLevel < kLevels - 1 ? values[v][m_nLevel + 1] : kHighest[v];
  }
}

void CDepthPage::SetRange(int value, UINT spinId, UINT editId, int current) {
  int range[3][2];
  LevelRanges(range);
  if (CSpinButtonCtrl* spin = Spin(*this, spinId)) {
    // The range goes in before the position, because the spin control holds a position within the
    // range it has at that moment.
    spin->SetRange32(range[value][0], range[value][1]);
    spin->SetPos(current);
  }
  // This write raises EN_CHANGE too. TakeNumber then finds the number it already holds and returns
  // FALSE, so it does not pass for a user's edit.
  SetDlgItemInt(static_cast<int>(editId), static_cast<UINT>(current));
}

void CDepthPage::SetNumRange() { SetRange(kInterval, kSpins[kInterval], kEdits[kInterval], m_nInterval[m_nLevel]); }
void CDepthPage::SetWidthRange() { SetRange(kWidth, kSpins[kWidth], kEdits[kWidth], m_nWidth[m_nLevel]); }
void CDepthPage::SetLengthRange() { SetRange(kLength, kSpins[kLength], kEdits[kLength], m_nLength[m_nLevel]); }

void CDepthPage::ShowLevel() {
  SetNumRange();
  SetWidthRange();
  SetLengthRange();
  m_colour.SetColour(m_Color[m_nLevel]);
  Preview();
}

// Empty text or letters read as 0. For an interval that is refused and the old value stays: while
// 10 is being replaced by 25, the value goes 10, 2, 25. A width accepts the 0.
BOOL CDepthPage::TakeNumber(UINT id, int& value, int lowest) {
  if (!GetDlgItem(static_cast<int>(id))) return FALSE;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // A number below the lowest is refused as typed: an interval below 1
  // would reach the scale and its preview as a divisor.
  const int number = std::atoi(text.c_str());
  if (number < lowest || number == value) return FALSE;
  value = number;
  return TRUE;
}

// ---- handlers --------------------------------------------------------------------------

void CDepthPage::OnChangeLineNum() {
  if (TakeNumber(IDC_DEPTH_INTERVAL, m_nInterval[m_nLevel], kLowest[kInterval])) Preview();
}

void CDepthPage::OnChangeLineWidth() {
  if (TakeNumber(IDC_DEPTH_WIDTH, m_nWidth[m_nLevel], kLowest[kWidth])) Preview();
}

void CDepthPage::OnChangeLineLength() {
  if (TakeNumber(IDC_DEPTH_LENGTH, m_nLength[m_nLevel], 0)) Preview();
}

void CDepthPage::OnSelchangeSelectItem() {
  auto* levels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_DEPTH_LEVEL)));
  const int level = levels ? levels->GetCurSel() : -1;
  if (level < 0 || level >= kLevels || level == m_nLevel) return;
  // Set before ShowLevel fills the edits, so that the change notices they raise land in the new
  // level and not in the one just left.
  m_nLevel = level;
  ShowLevel();
}

void CDepthPage::OnClickLineColorPicker() {
  m_colour.ChooseColour();
  m_Color[m_nLevel] = m_colour.GetColour();
  Preview();
}

void CDepthPage::OnDepthPosition() {
  // Runs DoDataExchange, which turns the checked radio into m_nLabelPos before the preview reads
  // it.
  UpdateData(TRUE);
  Preview();
}

// Only marks the page; OnPaint does the drawing. The background is not erased, as DrawPreview
// fills its own.
void CDepthPage::Preview() {
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CDepthPage::OnPaint() {
  // Built before the frame test, because it validates the update region; without it Windows would
  // keep sending WM_PAINT.
  CPaintDC dc(this);
  CWnd* frame = GetDlgItem(static_cast<int>(IDC_DEPTH_PREVIEW));
  if (!frame) return;
  CRect r;
  frame->GetWindowRect(&r);
  // The frame's rectangle comes in screen coordinates, while the context draws in the page's
  // client coordinates.
  ScreenToClient(&r);
  DrawPreview(&dc, r);
}

// ---- the preview -----------------------------------------------------------------------

void CDepthPage::DrawPreview(CDC* dc, const CRect& frame) const {
  CRect inner = frame;
  inner.DeflateRect(kPreviewMargin, kPreviewMargin);
  dc->FillSolidRect(&inner, 0xFFFFFF);
  const int left = frame.left + kRuleInsetX;
  const int right = frame.right - kRuleInsetX;
  const int top = frame.top + kRuleInsetY;
  const int bottom = frame.bottom - kRuleInsetY;
  {
    CPen rule(PS_SOLID, 2, 0x000000);
    // Declared after its pen: locals are destroyed in reverse order, so the guard ends while the
    // pen still exists.
    CSelectGuard<CPen> guard(*dc, &rule);
    dc->MoveTo(left, top);
    dc->LineTo(left, bottom);
    dc->MoveTo(right, top);
    dc->LineTo(right, bottom);
  }
  // A stored interval below 1 shows as 1, as the scale draws it.
  const int thick = UsableInterval(m_nInterval[2]);
  const int medium = UsableInterval(m_nInterval[1]);
  const int thin = UsableInterval(m_nInterval[0]);
  // Two spare parts keep the ticks off both ends of the rules. Rules 120 high with a thick
  // interval of 10 give a step of 10, so the ticks run from 10 to 110 below the top.
  const double step = static_cast<double>(bottom - top) / (thick + 2);
  int labelY = -1;
  for (int k = 1; k <= thick + 1; ++k) {
    // The coarsest level that divides k wins. With 1, 5 and 10, k = 5 is medium, 10 is thick and
    // 11 is thin.
    const int level = k % thick == 0 ? 2 : k % medium == 0 ? 1 : k % thin == 0 ? 0 : -1;
    if (level < 0) continue;
    const int y = top + static_cast<int>(k * step + 0.5);
    // Noted before the width test, so the label still shows when thick ticks have width 0.
    if (level == 2) labelY = y;
    // GDI draws a pen of width 0 one pixel wide, so a level meant to have no ticks has to be
    // skipped.
    if (m_nWidth[level] == 0) continue;
    CPen pen(PS_SOLID, m_nWidth[level], m_Color[level]);
    CSelectGuard<CPen> guard(*dc, &pen);
    // Ticks are left out on the side where the label stands; "middle" and "none" get them on both
    // sides.
    if (m_nLabelPos != DEPTH_LABEL_LEFT) {
      dc->MoveTo(left, y);
      dc->LineTo(left + m_nLength[level], y);
    }
    if (m_nLabelPos != DEPTH_LABEL_RIGHT) {
      dc->MoveTo(right, y);
      dc->LineTo(right - m_nLength[level], y);
    }
  }
  if (labelY < 0) return;
  DEPTH_SCALE label = m_Settings;
  label.nLabelPos = m_nLabelPos;
  DrawDepthLabel(dc, kSampleLabel, label, left, right, labelY);
}

DEPTH_SCALE CDepthPage::Edited() const {
  // Starting from the original copy keeps what the page does not edit, such as the label's font
  // and colour.
  DEPTH_SCALE settings = m_Settings;
  settings.bRealDepth = m_bRealDepth;
  settings.nLabelPos = m_nLabelPos;
  settings.nDepthType = m_nDepthType;
  for (int i = 0; i < kLevels; ++i) {
    settings.nTick[i] = UsableInterval(m_nInterval[i]);
    settings.nTickLen[i] = m_nLength[i];
    settings.TickPen[i].lopnWidth.x = m_nWidth[i];
    settings.TickPen[i].lopnColor = m_Color[i];
  }
  return settings;
}

void CDepthPage::OnOK() {
  CPropertyPage::OnOK();
  // A page the sheet never showed changes nothing.
  if (!GetSafeHwnd() || !m_store) return;
  m_store(Edited());
}
