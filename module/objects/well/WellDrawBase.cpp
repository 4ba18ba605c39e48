/*
 * Edits a well's data file, template, scale, depth range and title on a property page. The
 * constructor and OnInitDialog take copies from the well, InitDepthSlider fits the depth range to
 * the data file, OnKillActive checks the input, and OnOK turns the controls' state into final
 * values. Part of these stay in the page's members for the well to read, the rest go straight into
 * the well. The scale lives as text while the page is open and becomes a number through
 * ScaleFromText.
 */
#include "module/objects/well/WellDrawBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "module/objects/base/PlotContext.h"
#include "module/objects/base/VokBasePage.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WinMessages.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelMDIFrame.h"
#include "suite/plotbase/PlotBaseIds.h"

IMPLEMENT_DYNAMIC(CWellDrawBase, CPropertyPage)

BEGIN_MESSAGE_MAP(CWellDrawBase, CPropertyPage)
  ON_BN_CLICKED(IDC_WELL_BROWSE_PATH, OnBrowsewell)
  ON_CBN_CLOSEUP(IDC_WELL_SCALE, OnCloseupDepscale)
  ON_CBN_KILLFOCUS(IDC_WELL_SCALE, OnKillfocusDepscale)
  ON_BN_CLICKED(IDC_WELL_BROWSE_TEMPLATE, OnBrowstemplate)
  ON_STN_CLICKED(IDC_WELL_TEMPLATE, OnClickTemplate)
END_MESSAGE_MAP()

namespace {
const char* const kScaleEntries[] = {"1:25", "1:50", "1:100", "1:200", "1:500", "1:1000"};
// Indexed by the depth radio, so the order here must match the order of the radios in the dialog.
constexpr int kPositions[3] = {DEPTH_TRACK_LEFT, DEPTH_TRACK_RIGHT, DEPTH_TRACK_CENTRE};
// The slider's range before any curve widened it.
constexpr double kNoMin = 99999;
constexpr double kNoMax = -99999;
constexpr double kDefaultStep = 0.2;
// A typed scale is normalised only inside this range.
constexpr double kMaxScale = 100000;

// An unknown position falls back to the first radio, the left one.
int RadioOf(int position) {
  for (int i = 0; i < 3; ++i)
    if (kPositions[i] == position) return i;
  return 0;
}
}  // namespace

CWellDrawBase::CWellDrawBase(CWellObj* well)
    : CPropertyPage(IDD_WELL_DRAW_BASE),
      m_DepthScale(well->m_DepthScale),
      m_nDepthScaleIndex(well->m_nDepthScaleIndex),
      m_WellName(well->m_WellName),
      m_TemplateName(well->m_TemplateName),
      m_bShowTrace(well->m_bShowTrace),
      m_Title(well->m_Title),
      m_nTitleAlign(well->m_nTitleAlign),
      m_pWell(well),
      m_nDepthTrackPos(well->m_nDepthTrackPos),
      m_bShowDepth(well->m_bShowDepth),
      m_bShowTitle(well->m_bShowTitle) {
  // Without a plot context the direction stays empty, and CanShowWellTrace then answers 0.
  if (const CPlotContext* plot = PlotContextOf(well->GetDocument())) m_ViewDirection = plot->GetViewDirection();
}

// Text before the first colon is ignored: "1:500" and "500" both give 500. "1:" has no digits to
// read and gives 0, which callers treat as invalid.
double CWellDrawBase::ScaleFromText(const CString& text) {
  std::string number = text.str();
  if (const size_t colon = number.find(':'); colon != std::string::npos) number = number.substr(colon + 1);
  const char* begin = number.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin) return 0;
  // "1:500x" is no scale: only blanks may follow the number.
  while (*end == ' ' || *end == '\t') ++end;
  // "1:inf" or a number past the double's range gives no depth per plot unit either.
  return *end == '\0' && std::isfinite(value) ? value : 0;
}

// Looks for a curve named after the view direction in the data file. A file that cannot be opened
// still answers 1, so the switch stays available then.
int CWellDrawBase::CanShowWellTrace() const {
  if (m_ViewDirection.IsEmpty()) return 0;
  CLogIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READ)) return 1;
  const int curve = file.OpenCurve(m_ViewDirection);
  if (curve >= 0) file.CloseCurve(curve);
  file.Close();
  return curve >= 0 ? 1 : 0;
}

void CWellDrawBase::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DEPTH_SLIDER, m_DepthSlider);
  DDX_Text(pDX, IDC_WELL_PATH, m_WellName);
  DDX_Text(pDX, IDC_WELL_TEMPLATE, m_TemplateName);
  DDX_CBString(pDX, IDC_WELL_SCALE, m_ScaleText);
  DDX_Check(pDX, IDC_WELL_SHOW_TITLE, m_bShowTitleCheck);
  DDX_Check(pDX, IDC_WELL_SHOW_DEPTH, m_bShowDepthCheck);
  // The index goes through kPositions to become a position, whereas m_nTitleAlign below is itself
  // the alignment code.
  DDX_Radio(pDX, IDC_WELL_DEPTH_LEFT, m_nDepthRadio);
  DDX_Check(pDX, IDC_WELL_SHOW_TRACE, m_bShowTrace);
  DDX_Check(pDX, IDC_WELL_SHOW_ZONE_BAR, m_bShowZoneBarCheck);
  DDX_Text(pDX, IDC_WELL_TITLE, m_Title);
  DDX_Radio(pDX, IDC_WELL_ALIGN_LEFT, m_nTitleAlign);
}

// Members are set before the base call, which runs the first exchange into the controls. The
// slider needs its window, so it is set up afterwards.
BOOL CWellDrawBase::OnInitDialog() {
  m_bShowDepthCheck = m_bShowDepth;
  m_bShowTitleCheck = m_bShowTitle;
  m_nDepthRadio = RadioOf(m_nDepthTrackPos);
  m_bShowZoneBarCheck = m_pWell->m_bShowZoneBar;
  m_ScaleText = CString("1:") + dtos(m_DepthScale);
  const bool traceOffered = CanShowWellTrace() == 1;
  // Cleared before the exchange, so a switch that is not offered also appears unchecked.
  if (!traceOffered) m_bShowTrace = 0;
  CPropertyPage::OnInitDialog();

  // An unset range is filled from the data file.
  const bool unset = m_pWell->m_TopDepth == CWellObj::kUnsetTop && m_pWell->m_BottomDepth == CWellObj::kUnsetBottom;
  // A set range is the starting point and curves can only widen it: a well at 1000 to 1500 with
  // curves from 1200 to 2000 gives a slider from 1000 to 2000, with 1000 to 1500 selected.
  m_DepthMin = unset ? kNoMin : m_pWell->m_TopDepth;
  m_DepthMax = unset ? kNoMax : m_pWell->m_BottomDepth;
  m_SelectTop = m_pWell->m_TopDepth;
  m_SelectBottom = m_pWell->m_BottomDepth;
  InitDepthSlider();
  // The well's own range takes the adjusted one at once, whatever the sheet's answer.
  m_pWell->m_TopDepth = m_SelectTop;
  m_pWell->m_BottomDepth = m_SelectBottom;

  if (auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELL_SCALE)))
    for (const char* entry : kScaleEntries) scales->AddString(entry);
  if (CWnd* trace = GetDlgItem(IDC_WELL_SHOW_TRACE)) trace->EnableWindow(traceOffered);
  const CDraxelDoc* doc = m_pWell->GetDocument();
  const bool hasCard = doc && !const_cast<CDraxelDoc*>(doc)->GetMethodInfor().m_CardName.IsEmpty();
  if (CWnd* zoneBar = GetDlgItem(IDC_WELL_SHOW_ZONE_BAR)) zoneBar->EnableWindow(hasCard);
  UpdateData(FALSE);
  // Comes after the list is filled and after the exchange, so a listed scale can be found and
  // selected.
  ShowScaleText(m_ScaleText);
  return TRUE;
}

// Expects m_DepthMin and m_DepthMax to hold either a range to widen or the kNoMin and kNoMax
// markers, and m_SelectTop and m_SelectBottom to hold the wanted selection.
void CWellDrawBase::InitDepthSlider() {
  double step = kDefaultStep;
  CWellObj::ForEachCurve(m_WellName, VOK_OPEN_READ, [&](const char*, const tagVOK_CURVE& info) {
    m_DepthMin = std::min<double>(m_DepthMin, info.top);
    m_DepthMax = std::max<double>(m_DepthMax, info.bottom);
    // The finest positive step wins, starting from 0.2: a curve at 0.125 lowers it, one at 0.5
    // does not.
    if (info.step > 0) step = std::min<double>(step, info.step);
  });
  // A marker still in place means that no curve moved this end, so it must not reach the slider as
  // a depth.
  if (m_DepthMin == kNoMin) m_DepthMin = CWellObj::kUnsetTop;
  if (m_DepthMax == kNoMax) m_DepthMax = CWellObj::kUnsetBottom;
  m_DepthSlider.SetStartEndDepth(m_DepthMin, m_DepthMax, step);

  // An unset end takes the file's range, then both ends come inside it.
  double top = m_SelectTop;
  double bottom = m_SelectBottom;
  // One unset end is enough to replace both.
  if (top == CWellObj::kUnsetTop || bottom == CWellObj::kUnsetBottom) {
    top = m_DepthMin;
    bottom = m_DepthMax;
  }
  // std::clamp requires its lower bound not to exceed the upper one, which this ensures even for
  // an inverted range.
  const double high = std::max(m_DepthMin, m_DepthMax);
  top = std::clamp(top, m_DepthMin, high);
  bottom = std::clamp(bottom, m_DepthMin, high);
  // A range wholly outside another file's would shrink to nothing: it takes that file's.
  if (!(top < bottom) && m_DepthMin < m_DepthMax) {
    top = m_DepthMin;
    bottom = m_DepthMax;
  }
  m_SelectTop = top;
  m_SelectBottom = bottom;
  m_DepthSlider.SetSelectDepth(top, bottom);
}

void CWellDrawBase::ShowScaleText(const CString& text) {
  auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELL_SCALE));
  if (!scales) return;
  const int entry = scales->FindStringExact(-1, text);
  if (entry >= 0) {
    scales->SetCurSel(entry);
  } else {
    // Clearing the selection also clears the edit field, so the text is set after it. OnOK sees no
    // selected entry and reads the field instead.
    scales->SetCurSel(-1);
    scales->SetWindowText(text);
  }
}

void CWellDrawBase::OnCloseupDepscale() {
  auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELL_SCALE));
  // Closing the list without a selected entry keeps the previous scale text.
  if (!scales || scales->GetCurSel() < 0) return;
  scales->GetLBText(scales->GetCurSel(), m_ScaleText);
}

void CWellDrawBase::OnKillfocusDepscale() {
  CWnd* scales = GetDlgItem(IDC_WELL_SCALE);
  if (!scales) return;
  CString typed;
  scales->GetWindowText(typed);
  const double value = ScaleFromText(typed);
  // Text that is no number, zero, negative or above the limit is left as typed.
  if (!(value > 0 && value <= kMaxScale)) return;
  m_ScaleText = CString("1:") + dtos(value);
  ShowScaleText(m_ScaleText);
}

BOOL CWellDrawBase::PreTranslateMessage(MSG* pMsg) {
  // The key is not consumed; the base class still handles it after the scale has been rewritten.
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) OnKillfocusDepscale();
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CWellDrawBase::OnBrowsewell() {
  const CString chosen = CVokBasePage::BrowseDataFile(m_WellName, this);
  if (chosen.IsEmpty()) return;
  m_WellName = chosen;
  SetDlgItemText(IDC_WELL_PATH, m_WellName);
  // Back to the markers, so the new file's range is not merged with the old one's. The earlier
  // selection is kept and fitted by InitDepthSlider.
  m_DepthMin = kNoMin;
  m_DepthMax = kNoMax;
  InitDepthSlider();
  m_Title = corvane::FileTitle(m_WellName.str());
  SetDlgItemText(IDC_WELL_TITLE, m_Title);
}

void CWellDrawBase::OnBrowstemplate() {
  const CString chosen = m_pWell->ChooseTemplate(false, m_TemplateName);
  if (chosen.IsEmpty()) return;
  m_TemplateName = chosen;
  SetDlgItemText(IDC_WELL_TEMPLATE, m_TemplateName);
}

// The sheet calls this before OnOK, so the exchange here is what brings the controls' values into
// the members that OnOK copies. Returning FALSE keeps the page active.
BOOL CWellDrawBase::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  if (m_WellName.IsEmpty() && IsWindowVisible()) {
    AfxMessageBox(IDS_WELL_NAME_EMPTY, MB_ICONEXCLAMATION);
    return FALSE;
  }
  // A scale 1:N whose N is no number above 0 would give no depth per plot unit;
  // an empty one would make OK drop the page's other changes.
  if (!(ScaleFromText(m_ScaleText) > 0)) {
    AfxMessageBox(IDS_SCALE_INVALID, MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

void CWellDrawBase::OnOK() {
  // The scale frame functions need no main window here, so the page applies without one too.
  auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELL_SCALE));
  // A selected entry takes precedence, then the edit field; m_ScaleText serves when there is no
  // combo box.
  const int entry = scales ? scales->GetCurSel() : -1;
  CString scaleText = m_ScaleText;
  if (entry >= 0) scales->GetLBText(entry, scaleText);
  else if (scales) scales->GetWindowText(scaleText);
  // Leaves before any member or the well is changed.
  if (scaleText.IsEmpty()) return;
  const double scale = ScaleFromText(scaleText);
  if (scale > 0) m_DepthScale = scale;
  // The page lists its own entries; the document's scale index is the frame's index of that N.
  if (entry >= 0) {
    // An entry that the frame does not list keeps the old index, although m_DepthScale already has
    // the new value.
    const int frameIndex = CDraxelMDIFrame::FindDepthScale(scale);
    if (frameIndex >= 0) m_nDepthScaleIndex = frameIndex;
  }
  CPropertyPage::OnOK();
  m_bShowDepth = m_bShowDepthCheck;
  m_bShowTitle = m_bShowTitleCheck;
  m_pWell->m_bShowZoneBar = m_bShowZoneBarCheck;
  m_pWell->m_Title = m_Title;
  m_pWell->m_nTitleAlign = m_nTitleAlign;
  if (m_nDepthRadio >= 0 && m_nDepthRadio < 3) m_nDepthTrackPos = kPositions[m_nDepthRadio];
  // Without a slider window there is no selection to read, and the well keeps its range.
  if (m_DepthSlider.GetSafeHwnd()) m_DepthSlider.GetSelectDepth(m_pWell->m_TopDepth, m_pWell->m_BottomDepth);
}
