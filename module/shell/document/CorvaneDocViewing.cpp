// The plot's viewing parameters: the trajectory curve of the wells, the
// custom angle and the horizontal scale, edited in their dialog.
#include "module/objects/well/WellObj.h"
#include "module/shell/dialogs/ViewParaDlg.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/DrawObj.h"

void CCorvaneDoc::OnViewSetpara() {
  CViewParaDlg dlg(AfxGetMainWnd());
  dlg.m_nChoice = CViewParaDlg::ChoiceOfDirection(m_ViewDirection);
  dlg.m_nAngle = m_nViewAngle;
  dlg.m_strScale = "1:" + dtos(m_nViewScale);
  if (dlg.DoModal() != IDOK) return;

  int scale = m_nViewScale;
  CViewParaDlg::ParseScale(dlg.m_strScale, scale);  // the dialog refused a text without a number
  const CString direction = CViewParaDlg::DirectionOfChoice(dlg.m_nChoice);
  if (dlg.m_nAngle != m_nViewAngle || direction != m_ViewDirection || scale != m_nViewScale) SetModifiedFlag(TRUE);
  m_nViewAngle = dlg.m_nAngle;
  m_ViewDirection = direction;
  m_nViewScale = scale;

  const std::vector<CWellObj*> wells = Wells();
  for (auto it = wells.rbegin(); it != wells.rend(); ++it) (*it)->InitWellTrace();
  UpdateAllViews(nullptr, 0);
}
