/*
 * Edits a rectangle held in whole plot units through four millimetre fields. ShowRect converts the
 * rectangle into the fields, the data exchange moves them to and from the controls, and OnOK
 * converts them back. The rectangle stays the reference: locked sides are taken from it and not
 * from the fields.
 */
#include "suite/drawres/LocationPage.h"

#include <cmath>

#include "platform/ui/DataExchange.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CLocationPage, CPropertyPage)

namespace {

constexpr UINT kEdits[4] = {IDC_LOC_LEFT, IDC_LOC_WIDTH, IDC_LOC_TOP, IDC_LOC_HEIGHT};

double ToMillimetres(int units) { return units * CLocationPage::kMillimetresPerUnit; }
// Rounds to the nearest unit: 1 mm is 3.94 units and becomes 4, which then shows as 1.016 mm. The
// floor keeps the rounding direction the same for negative positions.
int ToUnits(double millimetres) {
  return static_cast<int>(std::floor(millimetres / CLocationPage::kMillimetresPerUnit + 0.5));
}

}  // namespace

CLocationPage::CLocationPage(const CRect& rect, BOOL bLeft, BOOL bWidth, BOOL bTop, BOOL bHeight)
    : CPropertyPage((RegisterDrawResResources(), IDD_LOCATION_PAGE)), m_rect(rect),
      m_bFree{bLeft, bWidth, bTop, bHeight} {
  // Swaps reversed edges so that width and height are not negative.
  m_rect.NormalizeRect();
  ShowRect();
}

void CLocationPage::ShowRect() {
  m_dLeft = ToMillimetres(m_rect.left);
  m_dTop = ToMillimetres(m_rect.top);
  m_dWidth = ToMillimetres(m_rect.Width());
  m_dHeight = ToMillimetres(m_rect.Height());
}

BOOL CLocationPage::OnInitDialog() {
  ShowRect();
  CPropertyPage::OnInitDialog();
  for (int i = 0; i < 4; ++i) {
    if (CWnd* edit = GetDlgItem(static_cast<int>(kEdits[i]))) edit->EnableWindow(m_bFree[i]);
  }
  return TRUE;
}

void CLocationPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_LOC_LEFT, m_dLeft);
  DDX_Text(pDX, IDC_LOC_TOP, m_dTop);
  DDX_Text(pDX, IDC_LOC_WIDTH, m_dWidth);
  // Checked only when free; a locked width of zero would otherwise fail the minimum of one unit
  // and block the page.
  if (m_bFree[1]) DDV_MinMaxDouble(pDX, m_dWidth, kMillimetresPerUnit, 100000.0);
  DDX_Text(pDX, IDC_LOC_HEIGHT, m_dHeight);
  if (m_bFree[3]) DDV_MinMaxDouble(pDX, m_dHeight, kMillimetresPerUnit, 100000.0);
}

void CLocationPage::OnOK() {
  if (!IsCreated()) return;
  const int left = m_bFree[0] ? ToUnits(m_dLeft) : m_rect.left;
  const int width = m_bFree[1] ? ToUnits(m_dWidth) : m_rect.Width();
  const int top = m_bFree[2] ? ToUnits(m_dTop) : m_rect.top;
  const int height = m_bFree[3] ? ToUnits(m_dHeight) : m_rect.Height();
  // The right and bottom edges follow from position plus size, so moving an edge keeps the size.
  m_rect = CRect(left, top, left + width, top + height);
  // Shows the rounded values, so that a repeated OK yields the same rectangle.
  ShowRect();
}
