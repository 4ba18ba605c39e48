/*
 * Edits copies of the pens handed to AddLine and writes them back in OnOK. Targets, copies and
 * labels are parallel lists that share the index of the item list. ShowItem moves a copy into the
 * controls, and a saving DoDataExchange moves the controls into the copy at m_nCurrent.
 */
#include "suite/drawres/LineListPage.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CLineListPage, CLabelledListPage)

BEGIN_MESSAGE_MAP(CLineListPage, CLabelledListPage)
  ON_BN_CLICKED(IDC_LINE_COLOR, OnColour)
END_MESSAGE_MAP()

CLineListPage::CLineListPage() : CLabelledListPage((RegisterDrawResResources(), IDD_LINE_LIST_PAGE)) {}

BOOL CLineListPage::AddLine(LOGPEN& pen, UINT nLabelID) {
  // The item list is filled just once, in OnInitDialog, so a pen added after creation would have
  // no entry.
  if (GetItemCount() >= kMaxItems || IsCreated()) return FALSE;
  m_targets.push_back(&pen);
  m_edited.push_back(pen);
  m_labels.push_back(nLabelID);
  return TRUE;
}

BOOL CLineListPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The kind decides what Fill lists, and the styles must be listed before FillItemList shows the
  // first pen, as SetLineStyle refuses styles beyond the item count.
  m_style.SetStyleKind(LINE_STYLE_KIND_PEN);
  m_style.Fill();
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LINE_WIDTH_SPIN))) spin->SetRange32(0, kMaxWidth);
  FillItemList(m_labels);
  return TRUE;
}

void CLineListPage::ShowItem(int index) {
  const bool any = index >= 0;
  for (UINT id : {IDC_LINE_COLOR, IDC_LINE_STYLE, IDC_LINE_WIDTH, IDC_LINE_WIDTH_SPIN}) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(any);
  }
  if (!any) return;
  const LOGPEN& pen = m_edited[static_cast<size_t>(index)];
  m_nWidth = pen.lopnWidth.x;
  UpdateData(FALSE);
  m_colour.SetColour(pen.lopnColor);
  m_style.SetLineStyle(static_cast<int>(pen.lopnStyle & PS_STYLE_MASK));
}

void CLineListPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_LINE_COLOR, m_colour);
  DDX_Control(pDX, IDC_LINE_STYLE, m_style);
  DDX_Text(pDX, IDC_LINE_WIDTH, m_nWidth);
  DDV_MinMaxInt(pDX, m_nWidth, 0, kMaxWidth);
  // Without a current record there is no copy to write to.
  if (pDX->m_bSaveAndValidate && m_nCurrent >= 0) {
    LOGPEN& pen = m_edited[static_cast<size_t>(m_nCurrent)];
    pen.lopnColor = m_colour.GetColour();
    // A style beyond the six listed, such as 6, leaves nothing selected; the pen then keeps its
    // own style instead of taking -1.
    if (m_style.GetLineStyle() >= 0) {
      pen.lopnStyle = (pen.lopnStyle & ~PS_STYLE_MASK) | static_cast<UINT>(m_style.GetLineStyle());
    }
    pen.lopnWidth.x = m_nWidth;
  }
}

void CLineListPage::OnOK() {
  // A page that was never created has no edits, and writing its copies would undo changes made to
  // the pens since AddLine.
  if (!IsCreated()) return;
  for (size_t i = 0; i < m_targets.size(); ++i) *m_targets[i] = m_edited[i];
}
