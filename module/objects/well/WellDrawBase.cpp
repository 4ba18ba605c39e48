#include "module/objects/well/WellDrawBase.h"

#include <cstdlib>

#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/DraxelDoc.h"
#include "module/shell/document/CorvaneDoc.h"

IMPLEMENT_DYNAMIC(CWellDrawBase, CPropertyPage)

namespace {
const char* const kScaleEntries[] = {"1:25", "1:50", "1:100", "1:200", "1:500", "1:1000"};
constexpr int kPositions[3] = {DEPTH_TRACK_LEFT, DEPTH_TRACK_RIGHT, DEPTH_TRACK_CENTRE};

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
  if (const auto* doc = dynamic_cast<const CCorvaneDoc*>(well->GetDocument())) m_ViewDirection = doc->m_ViewDirection;
}

double CWellDrawBase::ScaleFromText(const CString& text) {
  std::string number = text.str();
  if (const size_t colon = number.find(':'); colon != std::string::npos) number = number.substr(colon + 1);
  return std::strtod(number.c_str(), nullptr);
}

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
  DDX_Text(pDX, IDC_WELL_PATH, m_WellName);
  DDX_Text(pDX, IDC_WELL_TEMPLATE, m_TemplateName);
  DDX_CBString(pDX, IDC_WELL_SCALE, m_ScaleText);
  DDX_Check(pDX, IDC_WELL_SHOW_TITLE, m_bShowTitleCheck);
  DDX_Check(pDX, IDC_WELL_SHOW_DEPTH, m_bShowDepthCheck);
  DDX_Radio(pDX, IDC_WELL_DEPTH_LEFT, m_nDepthRadio);
  DDX_Check(pDX, IDC_WELL_SHOW_TRACE, m_bShowTrace);
  DDX_Check(pDX, IDC_WELL_SHOW_ZONE_BAR, m_bShowZoneBarCheck);
  DDX_Text(pDX, IDC_WELL_TITLE, m_Title);
  DDX_Radio(pDX, IDC_WELL_ALIGN_LEFT, m_nTitleAlign);
}

BOOL CWellDrawBase::OnInitDialog() {
  m_bShowDepthCheck = m_bShowDepth;
  m_bShowTitleCheck = m_bShowTitle;
  m_nDepthRadio = RadioOf(m_nDepthTrackPos);
  m_bShowZoneBarCheck = m_pWell->m_bShowZoneBar;
  m_ScaleText = CString("1:") + dtos(m_DepthScale);
  const bool traceOffered = CanShowWellTrace() == 1;
  if (!traceOffered) m_bShowTrace = 0;
  CPropertyPage::OnInitDialog();
  if (auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELL_SCALE)))
    for (const char* entry : kScaleEntries) scales->AddString(entry);
  if (CWnd* trace = GetDlgItem(IDC_WELL_SHOW_TRACE)) trace->EnableWindow(traceOffered);
  const CDraxelDoc* doc = m_pWell->GetDocument();
  const bool hasCard = doc && !const_cast<CDraxelDoc*>(doc)->GetMethodInfor().m_CardName.IsEmpty();
  if (CWnd* zoneBar = GetDlgItem(IDC_WELL_SHOW_ZONE_BAR)) zoneBar->EnableWindow(hasCard);
  UpdateData(FALSE);
  return TRUE;
}

BOOL CWellDrawBase::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  if (m_WellName.IsEmpty()) {
    AfxMessageBox(IDS_WELL_NAME_EMPTY, MB_ICONEXCLAMATION);
    return FALSE;
  }
  // A scale 1:N with N at or below 0 would give no depth per plot unit.
  if (!m_ScaleText.IsEmpty() && !(ScaleFromText(m_ScaleText) > 0)) {
    AfxMessageBox(IDS_SCALE_INVALID, MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

void CWellDrawBase::OnOK() {
  if (m_ScaleText.IsEmpty()) return;
  const double scale = ScaleFromText(m_ScaleText);
  if (scale > 0) m_DepthScale = scale;
  CPropertyPage::OnOK();
  m_bShowDepth = m_bShowDepthCheck;
  m_bShowTitle = m_bShowTitleCheck;
  m_pWell->m_bShowZoneBar = m_bShowZoneBarCheck;
  m_pWell->m_Title = m_Title;
  m_pWell->m_nTitleAlign = m_nTitleAlign;
  if (m_nDepthRadio >= 0 && m_nDepthRadio < 3) m_nDepthTrackPos = kPositions[m_nDepthRadio];
}
