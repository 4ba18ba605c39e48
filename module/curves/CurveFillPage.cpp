/*
 * Lets the user edit a curve's fills through three things kept in step: the copies in m_Fills, the
 * rows of m_Chosen, and the members that show the fill at m_nCurrent. Edits travel from the
 * controls into the members by UpdateData(TRUE) and from there into the copy by StoreCurrent;
 * ShowCurrent takes the way back. Whatever moves m_nCurrent to another fill that stays must
 * therefore store first and show afterwards. A row number in m_Chosen is used directly as an index
 * into m_Fills, so both must keep the same order. The curve itself is changed in OnOK alone.
 */
#include "module/curves/CurveFillPage.h"

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackObj.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CCurveFillPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCurveFillPage, CPropertyPage)
  ON_BN_CLICKED(IDC_CURVE_FILL_ADD, OnAdd)
  ON_BN_CLICKED(IDC_CURVE_FILL_DELETE, OnDelete)
  ON_LBN_SELCHANGE(IDC_CURVE_FILL_CHOSEN, OnSelchangeChosen)
  ON_BN_CLICKED(IDC_CURVE_FILL_FORE_COLOR, OnForeColor)
  ON_BN_CLICKED(IDC_CURVE_FILL_BACK_COLOR, OnBackColor)
END_MESSAGE_MAP()

namespace {
constexpr int kOpaqueRadio = 1;
constexpr int kTransparentMode = 1;
constexpr int kOpaqueMode = 2;
constexpr UINT kSideRadios[] = {IDC_CURVE_FILL_SIDE_LEFT, IDC_CURVE_FILL_SIDE_RIGHT, IDC_CURVE_FILL_SIDE_BOTH};
constexpr UINT kFillControls[] = {IDC_CURVE_FILL_DELETE, IDC_CURVE_FILL_FORE_COLOR, IDC_CURVE_FILL_BACK_COLOR,
                                  IDC_CURVE_FILL_PATTERN, IDC_CURVE_FILL_DESCRIPTION};

bool IsEdge(const CString& target) { return target == kFillLeftEdge || target == kFillRightEdge; }
}  // namespace

// The curve must not be null, as its parent is read here. Under a parent that is no track m_pTrack
// is null, and FillCandidates then offers only the two edges.
CCurveFillPage::CCurveFillPage(CCurveObj* curve)
    : CPropertyPage(IDD_CURVE_FILL_PAGE), m_pCurve(curve), m_pTrack(dynamic_cast<CTrackObj*>(curve->GetParentObj())) {}

CCurveFillPage::~CCurveFillPage() = default;

// The colours have no exchange here: ShowCurrent hands them to the buttons, and OnForeColor and
// OnBackColor fetch them.
void CCurveFillPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_CURVE_FILL_CANDIDATES, m_Candidates);
  DDX_Control(pDX, IDC_CURVE_FILL_CHOSEN, m_Chosen);
  DDX_Control(pDX, IDC_CURVE_FILL_ADD, m_AddButton);
  DDX_Control(pDX, IDC_CURVE_FILL_DELETE, m_DeleteButton);
  DDX_Control(pDX, IDC_CURVE_FILL_FORE_COLOR, m_ForeButton);
  DDX_Control(pDX, IDC_CURVE_FILL_BACK_COLOR, m_BackButton);
  DDX_Control(pDX, IDC_CURVE_FILL_PATTERN, m_PatternBox);
  DDX_Text(pDX, IDC_CURVE_FILL_SOURCE, m_Source);
  DDX_Text(pDX, IDC_CURVE_FILL_TARGET, m_Target);
  DDX_CBIndex(pDX, IDC_CURVE_FILL_PATTERN, m_nPattern);
  // The radio's index is stored as the fill's side unchanged, so the group must run left, right,
  // both, in the order of the CURVE_FILL_ values 0 to 2.
  DDX_Radio(pDX, IDC_CURVE_FILL_SIDE_LEFT, m_nSide);
  DDX_Radio(pDX, IDC_CURVE_FILL_TRANSPARENT, m_nBkMode);
  DDX_Text(pDX, IDC_CURVE_FILL_PATTERN_CURVE, m_PatternCurve);
  DDX_Text(pDX, IDC_CURVE_FILL_DESCRIPTION, m_Description);
  DDX_Check(pDX, IDC_CURVE_FILL_IN_HEAD, m_bFillInHead);
}

BOOL CCurveFillPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_AddButton.LoadBitmaps("ADDU", "ADDD", "ADDF", "ADDX");
  m_DeleteButton.LoadBitmaps("DELU", "DELD", "DELF", "DELX");
  // The list needs its items before ShowCurrent can select one by index.
  m_PatternBox.SetGroup("LITH");
  m_PatternBox.Fill();
  for (const CCurveFill* fill : m_pCurve->m_FillCurves) m_Fills.push_back(std::make_unique<CCurveFill>(*fill));
  m_Source = m_pCurve->GetDisplayName();
  m_bFillInHead = m_pCurve->m_bFillInHead;
  m_nCurrent = m_Fills.empty() ? -1 : 0;
  ShowCurrent();
  for (const auto& fill : m_Fills) m_Chosen.AddString(fill->m_Target);
  FillCandidates();
  EnableFillControls(m_nCurrent >= 0);
  if (m_nCurrent >= 0) m_Chosen.SetCurSel(m_nCurrent);
  m_Candidates.SetCurSel(0);
  EnableSides();
  return TRUE;
}

// Targets already in use are looked up in the curve, not in the copies, so this is right only
// before the first edit. The curve itself is not left out, since a fill may run against its own
// mirror image.
void CCurveFillPage::FillCandidates() {
  if (m_pTrack) {
    const CQndObList& children = m_pTrack->GetObjList();
    for (POSITION pos = children.GetHeadPosition(); pos;) {
      auto* curve = dynamic_cast<CCurveObj*>(children.GetNextObj(pos));
      if (!curve || curve->GetParentType() == PARENT_TYPE_CREATING) continue;
      if (!m_pCurve->IsFillCurve(curve->GetDisplayName())) m_Candidates.AddString(curve->GetDisplayName());
    }
  }
  for (const char* edge : {kFillLeftEdge, kFillRightEdge})
    if (!m_pCurve->IsFillCurve(CString(edge))) m_Candidates.AddString(edge);
}

// ---- the current fill ------------------------------------------------------------------

void CCurveFillPage::StoreCurrent() {
  if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_Fills.size())) return;
  CCurveFill& fill = *m_Fills[static_cast<size_t>(m_nCurrent)];
  fill.m_ForeColor = m_ForeColor;
  fill.m_BackColor = m_BackColor;
  fill.m_BkMode = m_nBkMode == kOpaqueRadio ? kOpaqueMode : kTransparentMode;
  // Item 0 of the list is no pattern; with nothing chosen the pattern stays.
  if (m_nPattern >= 0) fill.m_Pattern = static_cast<WORD>(m_nPattern - 1);
  fill.m_Description = m_Description;
  fill.m_Target = m_Target;
  fill.m_FillSide = static_cast<WORD>(m_nSide);
  fill.m_PatternCurve = m_PatternCurve;
}

void CCurveFillPage::ShowCurrent() {
  if (m_nCurrent >= 0 && m_nCurrent < static_cast<int>(m_Fills.size())) {
    const CCurveFill& fill = *m_Fills[static_cast<size_t>(m_nCurrent)];
    m_ForeColor = fill.m_ForeColor;
    m_BackColor = fill.m_BackColor;
    // A mode other than 1 shows as opaque and is stored back as 2.
    m_nBkMode = fill.m_BkMode == kTransparentMode ? 0 : kOpaqueRadio;
    // Pattern 7 is shown at index 8; StoreCurrent takes the 1 off again.
    m_nPattern = fill.m_Pattern + 1;
    m_Description = fill.m_Description;
    m_Target = fill.m_Target;
    m_nSide = fill.m_FillSide;
    m_PatternCurve = fill.m_PatternCurve;
  }
  UpdateData(FALSE);
  m_ForeButton.SetColour(m_ForeColor);
  m_BackButton.SetColour(m_BackColor);
}

void CCurveFillPage::EnableFillControls(BOOL enable) {
  for (UINT id : kFillControls)
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(enable);
  for (UINT id : kSideRadios)
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(enable);
}

// Runs after ShowCurrent, whose m_Target it tests, and after EnableFillControls, which switches
// the same radios on whatever the target. A fill against an edge is drawn without regard to its
// side, so there is nothing to choose.
void CCurveFillPage::EnableSides() {
  const BOOL enable = m_nCurrent >= 0 && !IsEdge(m_Target);
  for (UINT id : kSideRadios)
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(enable);
}

// ---- commands --------------------------------------------------------------------------

void CCurveFillPage::OnAdd() {
  const int candidate = m_Candidates.GetCurSel();
  if (candidate < 0) {
    if (m_Candidates.GetCount() == 0) GetDlgItem(static_cast<int>(IDC_CURVE_FILL_ADD))->EnableWindow(FALSE);
    return;
  }
  const CString target = m_Candidates.GetItemText(candidate);
  m_Candidates.DeleteString(static_cast<UINT>(candidate));
  m_Chosen.AddString(target);
  auto fill = std::make_unique<CCurveFill>();
  fill->m_Target = target;
  fill->m_Source = m_Source;
  if (target == kFillLeftEdge) fill->m_FillSide = CURVE_FILL_LEFT;
  if (target == kFillRightEdge) fill->m_FillSide = CURVE_FILL_RIGHT;
  m_Fills.push_back(std::move(fill));
  // m_nCurrent still names the previous fill here, so its shown values are saved before the new
  // fill's replace them. With no previous fill there is nothing to save.
  if (m_nCurrent < 0) {
    EnableFillControls(TRUE);
  } else {
    UpdateData(TRUE);
    StoreCurrent();
  }
  m_nCurrent = static_cast<int>(m_Fills.size()) - 1;
  ShowCurrent();
  m_Chosen.SetCurSel(m_nCurrent);
  EnableSides();
  const int left = m_Candidates.GetCount();
  if (left == 0) {
    GetDlgItem(static_cast<int>(IDC_CURVE_FILL_ADD))->EnableWindow(FALSE);
  } else {
    // Selects the candidate that moved up into the freed row, or else the last one: taking row 4
    // of five leaves four, so row 3 is selected.
    m_Candidates.SetCurSel(candidate < left ? candidate : left - 1);
  }
}

void CCurveFillPage::OnDelete() {
  const int chosen = m_Chosen.GetCurSel();
  if (chosen < 0 || chosen >= static_cast<int>(m_Fills.size())) return;
  m_Candidates.AddString(m_Fills[static_cast<size_t>(chosen)]->m_Target);
  m_Chosen.DeleteString(static_cast<UINT>(chosen));
  m_Fills.erase(m_Fills.begin() + chosen);
  GetDlgItem(static_cast<int>(IDC_CURVE_FILL_ADD))->EnableWindow(TRUE);
  if (m_Candidates.GetCurSel() < 0) m_Candidates.SetCurSel(0);
  const int left = static_cast<int>(m_Fills.size());
  if (left == 0) {
    // With -1, StoreCurrent ignores the deleted fill's values, which the page still shows.
    m_nCurrent = -1;
    EnableFillControls(FALSE);
    return;
  }
  // Of three fills, deleting number 0 makes its successor current, again as 0; deleting number 2
  // falls back to 1.
  m_nCurrent = chosen < left ? chosen : left - 1;
  ShowCurrent();
  m_Chosen.SetCurSel(m_nCurrent);
  EnableSides();
}

void CCurveFillPage::OnSelchangeChosen() {
  const int chosen = m_Chosen.GetCurSel();
  if (chosen < 0 || chosen >= static_cast<int>(m_Fills.size())) return;
  // Must come before m_nCurrent moves, or the old fill's values would be written over the newly
  // chosen one.
  UpdateData(TRUE);
  StoreCurrent();
  m_nCurrent = chosen;
  ShowCurrent();
  EnableSides();
}

void CCurveFillPage::OnForeColor() {
  m_ForeButton.ChooseColour();
  m_ForeColor = m_ForeButton.GetColour();
}

void CCurveFillPage::OnBackColor() {
  m_BackButton.ChooseColour();
  m_BackColor = m_BackButton.GetColour();
}

void CCurveFillPage::OnOK() {
  StoreCurrent();
  m_pCurve->RemoveAllFillCurve();
  // The curve takes the copies over, in their order.
  for (auto& fill : m_Fills) m_pCurve->AddFillCurve(fill.release());
  // After release() the vector holds only null pointers. Emptying it and resetting m_nCurrent
  // keeps StoreCurrent from dereferencing one.
  m_Fills.clear();
  m_nCurrent = -1;
  m_pCurve->FindAllFillCurve();
  m_pCurve->m_bFillInHead = m_bFillInHead;
  SetModified();
}
