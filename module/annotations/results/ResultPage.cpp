/*
 * Exchanges the column's position, width and label choice with a property page on which moving the
 * slider rewrites the width field.
 */
#include "module/annotations/results/ResultPage.h"

#include "module/annotations/results/ResultResourceIds.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CResultPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CResultPage, CPropertyPage)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CResultPage::CResultPage() : CPropertyPage(IDD_RESULT_PAGE) {}

void CResultPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RESULT_SLIDER, m_Slider);
  DDX_Radio(pDX, IDC_RESULT_LEFT, m_nResultPos);
  DDX_Text(pDX, IDC_RESULT_WIDTH, m_nResultWidth);
  // The range check must directly follow the width's exchange, since a failed check returns the
  // focus to the control exchanged last.
  DDV_MinMaxInt(pDX, m_nResultWidth, kMinWidth, kMaxWidth);
  DDX_Radio(pDX, IDC_RESULT_SHOW_ORDER, m_nShowOrder);
}

BOOL CResultPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_Slider.SetRange(kMinWidth, kMaxWidth);
  m_Slider.SetLineSize(1);
  m_Slider.SetPageSize(1);
  // Set after the range, which would otherwise limit the position.
  m_Slider.SetPos(m_nResultWidth);
  return TRUE;
}

void CResultPage::OnHScroll(UINT, UINT, CScrollBar*) {
  // Only the user's own moves: the slider set from the edit tells nothing.
  if (CWnd::GetFocus() != &m_Slider) return;
  m_nResultWidth = m_Slider.GetPos();
  UpdateData(FALSE);
}
