#include "module/objects/track/DepthPage.h"

#include <algorithm>
#include <cstdlib>

#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CDepthPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDepthPage, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_DEPTH_LEVEL, OnSelectLevel)
  ON_EN_CHANGE(IDC_DEPTH_INTERVAL, OnChangeInterval)
  ON_EN_CHANGE(IDC_DEPTH_WIDTH, OnChangeWidth)
  ON_EN_CHANGE(IDC_DEPTH_LENGTH, OnChangeLength)
  ON_BN_CLICKED(IDC_DEPTH_COLOR, OnColour)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_NONE, OnLabelPosition)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_MIDDLE, OnLabelPosition)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_LEFT, OnLabelPosition)
  ON_BN_CLICKED(IDC_DEPTH_LABEL_RIGHT, OnLabelPosition)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
// The label positions by radio, in the dialog's order.
constexpr int kRadioPositions[4] = {DEPTH_LABEL_NONE, DEPTH_LABEL_MIDDLE, DEPTH_LABEL_LEFT, DEPTH_LABEL_RIGHT};
// Ends of the spin ranges: below level 0 and above level 2.
constexpr int kLowest[3] = {1, 0, 1};    // interval, width, length
constexpr int kHighest[3] = {500, 20, 40};
// The preview's margins and the sample label.
constexpr int kPreviewMargin = 10;
constexpr int kRuleInsetX = 30;
constexpr int kRuleInsetY = 20;
const char kSampleLabel[] = "9999";

int RadioOf(int position) {
  for (int i = 0; i < 4; ++i)
    if (kRadioPositions[i] == position) return i;
  return 3;
}

CSpinButtonCtrl* Spin(CWnd& page, UINT id) { return dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(id))); }
}  // namespace

CDepthPage::CDepthPage(CTrackObj* track) : CPropertyPage(IDD_DEPTH_PAGE), m_pTrack(track) {
  for (int i = 0; i < kLevels; ++i) {
    m_Color[i] = track->m_DepthTickPen[i].lopnColor;
    m_nWidth[i] = track->m_DepthTickPen[i].lopnWidth.x;
    m_nInterval[i] = track->m_nDepthTick[i];
    m_nLength[i] = track->m_nDepthTickLen[i];
  }
}

void CDepthPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DEPTH_COLOR, m_colour);
  DDX_Radio(pDX, IDC_DEPTH_LABEL_NONE, m_nLabelRadio);
  DDX_Radio(pDX, IDC_DEPTH_TYPE_MEASURED, m_nDepthType);
  DDX_Check(pDX, IDC_DEPTH_REAL, m_bRealDepth);
  if (pDX->m_bSaveAndValidate) m_nLabelPos = kRadioPositions[std::clamp(m_nLabelRadio, 0, 3)];
}

BOOL CDepthPage::OnInitDialog() {
  m_nLabelPos = m_pTrack->m_nDepthLabelPos;
  m_nLabelRadio = RadioOf(m_nLabelPos);
  m_nDepthType = m_pTrack->m_nDepthType;
  m_bRealDepth = m_pTrack->m_bRealDepth;
  CPropertyPage::OnInitDialog();
  if (auto* levels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_DEPTH_LEVEL)))) {
    for (UINT id : {IDS_DEPTH_LEVEL_THIN, IDS_DEPTH_LEVEL_MEDIUM, IDS_DEPTH_LEVEL_THICK})
      levels->AddString(LoadModuleString(id));
    levels->SetCurSel(0);
  }
  // Each spin sets its own edit's number.
  const UINT pairs[3][2] = {{IDC_DEPTH_INTERVAL_SPIN, IDC_DEPTH_INTERVAL},
                            {IDC_DEPTH_WIDTH_SPIN, IDC_DEPTH_WIDTH},
                            {IDC_DEPTH_LENGTH_SPIN, IDC_DEPTH_LENGTH}};
  for (const auto& pair : pairs)
    if (CSpinButtonCtrl* spin = Spin(*this, pair[0])) spin->SetBuddy(GetDlgItem(static_cast<int>(pair[1])));
  m_nLevel = 0;
  ShowLevel();
  UpdateData(FALSE);
  return TRUE;
}

void CDepthPage::LevelRanges(int range[3][2]) const {
  const int* values[3] = {m_nInterval, m_nWidth, m_nLength};
  for (int v = 0; v < 3; ++v) {
    range[v][0] = m_nLevel > 0 ? values[v][m_nLevel - 1] : kLowest[v];
    range[v][1] = m_nLevel < kLevels - 1 ? values[v][m_nLevel + 1] : kHighest[v];
  }
}

void CDepthPage::ShowLevel() {
  int range[3][2];
  LevelRanges(range);
  const UINT spins[3] = {IDC_DEPTH_INTERVAL_SPIN, IDC_DEPTH_WIDTH_SPIN, IDC_DEPTH_LENGTH_SPIN};
  const UINT edits[3] = {IDC_DEPTH_INTERVAL, IDC_DEPTH_WIDTH, IDC_DEPTH_LENGTH};
  const int values[3] = {m_nInterval[m_nLevel], m_nWidth[m_nLevel], m_nLength[m_nLevel]};
  for (int v = 0; v < 3; ++v) {
    if (CSpinButtonCtrl* spin = Spin(*this, spins[v])) {
      spin->SetRange32(range[v][0], range[v][1]);
      spin->SetPos(values[v]);
    }
    SetDlgItemInt(static_cast<int>(edits[v]), static_cast<UINT>(values[v]));
  }
  m_colour.SetColour(m_Color[m_nLevel]);
  RedrawPreview();
}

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

void CDepthPage::OnChangeInterval() {
  if (TakeNumber(IDC_DEPTH_INTERVAL, m_nInterval[m_nLevel], 1)) RedrawPreview();
}

void CDepthPage::OnChangeWidth() {
  if (TakeNumber(IDC_DEPTH_WIDTH, m_nWidth[m_nLevel], 0)) RedrawPreview();
}

void CDepthPage::OnChangeLength() {
  if (TakeNumber(IDC_DEPTH_LENGTH, m_nLength[m_nLevel], 0)) RedrawPreview();
}

void CDepthPage::OnSelectLevel() {
  auto* levels = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_DEPTH_LEVEL)));
  const int level = levels ? levels->GetCurSel() : -1;
  if (level < 0 || level >= kLevels) return;
  m_nLevel = level;
  ShowLevel();
}

void CDepthPage::OnColour() {
  m_colour.ChooseColour();
  m_Color[m_nLevel] = m_colour.GetColour();
  RedrawPreview();
}

void CDepthPage::OnLabelPosition() {
  UpdateData(TRUE);
  RedrawPreview();
}

void CDepthPage::RedrawPreview() {
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CDepthPage::OnPaint() {
  CPaintDC dc(this);
  CWnd* frame = GetDlgItem(static_cast<int>(IDC_DEPTH_PREVIEW));
  if (!frame) return;
  CRect r;
  frame->GetWindowRect(&r);
  ScreenToClient(&r);
  DrawPreview(&dc, r);
}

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
    CSelectGuard<CPen> guard(*dc, &rule);
    dc->MoveTo(left, top);
    dc->LineTo(left, bottom);
    dc->MoveTo(right, top);
    dc->LineTo(right, bottom);
  }
  const int thick = UsableInterval(m_nInterval[2]);
  const int steps = thick + 2;
  int lastThickY = -1;
  for (int i = 1; i <= thick + 1; ++i) {
    const int level = i % thick == 0                          ? 2
                      : i % UsableInterval(m_nInterval[1]) == 0 ? 1
                      : i % UsableInterval(m_nInterval[0]) == 0 ? 0
                                                                : -1;
    if (level < 0) continue;
    const int y = top + (bottom - top) * i / steps;
    if (level == 2) lastThickY = y;
    if (m_nWidth[level] == 0) continue;
    CPen pen(PS_SOLID, m_nWidth[level], m_Color[level]);
    CSelectGuard<CPen> guard(*dc, &pen);
    if (m_nLabelPos != DEPTH_LABEL_LEFT) {
      dc->MoveTo(left, y);
      dc->LineTo(left + m_nLength[level], y);
    }
    if (m_nLabelPos != DEPTH_LABEL_RIGHT) {
      dc->MoveTo(right, y);
      dc->LineTo(right - m_nLength[level], y);
    }
  }
  if (lastThickY < 0 || m_nLabelPos == DEPTH_LABEL_NONE) return;
  CFont font;
  font.CreateFontIndirect(&m_pTrack->m_DepthLabelFont);
  CSelectGuard<CFont> fontGuard(*dc, &font);
  dc->SetTextColor(m_pTrack->m_DepthLabelColor);
  dc->SetBkMode(TRANSPARENT);
  const bool downward = m_pTrack->m_DepthLabelFont.lfEscapement == kDownwardEscapement;
  dc->SetTextAlign(TA_BOTTOM | (m_nLabelPos == DEPTH_LABEL_LEFT && !downward    ? TA_LEFT
                                : m_nLabelPos == DEPTH_LABEL_RIGHT && !downward ? TA_RIGHT
                                                                                : TA_CENTER));
  const int x = m_nLabelPos == DEPTH_LABEL_LEFT ? left + 2 : m_nLabelPos == DEPTH_LABEL_RIGHT ? right - 2 : (left + right) / 2;
  dc->TextOut(x, lastThickY, kSampleLabel);
}

void CDepthPage::OnOK() {
  CPropertyPage::OnOK();
  if (!GetSafeHwnd()) return;
  m_pTrack->m_bRealDepth = m_bRealDepth;
  m_pTrack->m_nDepthLabelPos = static_cast<WORD>(m_nLabelPos);
  m_pTrack->m_nDepthType = m_nDepthType;
  for (int i = 0; i < kLevels; ++i) {
    m_pTrack->m_nDepthTick[i] = UsableInterval(m_nInterval[i]);
    m_pTrack->m_nDepthTickLen[i] = m_nLength[i];
    m_pTrack->m_DepthTickPen[i].lopnWidth.x = m_nWidth[i];
    m_pTrack->m_DepthTickPen[i].lopnColor = m_Color[i];
  }
}
