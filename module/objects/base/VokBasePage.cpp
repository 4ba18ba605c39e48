/*
 * Fills a property page from a plot object, lets the user pick its data file and object, and
 * writes the choices back on OK. Until then typed or browsed names live only in the page's
 * members, and each change rescales the depth slider from the file those members name. OnOK stores
 * the fields first and rebinds the object only when the file or object name differs, since
 * rebinding reads the file again.
 */
#include "module/objects/base/VokBasePage.h"

#include "module/objects/base/VokDrawObj.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/DataExchange.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/BXFileDialog.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNAMIC(CVokBasePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVokBasePage, CPropertyPage)
  ON_EN_CHANGE(IDC_VOK_NAME, OnChangeName)
  ON_EN_CHANGE(IDC_VOK_WELLNAME, OnChangeWellname)
  ON_BN_CLICKED(IDC_VOK_BROWSE, OnBrowseWell)
END_MESSAGE_MAP()

namespace {
// Flags of the data-file browser: hide read-only, overwrite prompt, file must exist.
constexpr DWORD kOpenFlags = 0x1006;
constexpr double kDefaultStep = 0.125;
}  // namespace

CVokBasePage::CVokBasePage(CVokDrawObj* obj) : CPropertyPage(IDD_VOK_BASE_PAGE), m_pObj(obj) {}

void CVokBasePage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DEPTH_SLIDER, m_DepthSlider);
  DDX_Text(pDX, IDC_VOK_ALIAS, m_AliasName);
  DDX_Text(pDX, IDC_VOK_UNIT, m_Unit);
  DDX_Text(pDX, IDC_VOK_WELLNAME, m_WellName);
  DDX_Text(pDX, IDC_VOK_NAME, m_VokObjName);
  DDX_Check(pDX, IDC_VOK_SHOW_HEAD, m_bShowHead);
  DDX_Radio(pDX, IDC_VOK_HORIZONTAL, m_nDrawDirect);
}

BOOL CVokBasePage::OnInitDialog() {
  m_WellName = m_pObj->m_WellName;
  m_VokObjName = m_pObj->m_VokObjName;
  m_AliasName = m_pObj->GetObjAliasName();
  m_Unit = m_pObj->m_Unit;
  m_bShowHead = m_pObj->m_bShowHead;
  // The radio index runs opposite to the direction constants: index 0 stands for
  // VOK_DRAW_HORIZONTAL, which is 1. OnOK maps it back the same way.
  m_nDrawDirect = m_pObj->GetDrawDirect() == VOK_DRAW_HORIZONTAL ? 0 : 1;
  CPropertyPage::OnInitDialog();
  InitDepthSlider();
  UpdateData(FALSE);
  return TRUE;
}

// Starts from the object's own range and replaces it only if the page's names lead to a channel
// whose first axis is "Depth" with a step and a count. Tables and files that do not open keep the
// object's range, and the result is then 0.
int CVokBasePage::InitDepthSlider() {
  double start = m_pObj->m_TopDepth;
  double end = m_pObj->m_BottomDepth;
  double step = m_pObj->m_Step != 0 ? m_pObj->m_Step : kDefaultStep;
  int fromFile = 0;
  CVokIO file(m_WellName);
  if (!m_WellName.IsEmpty() && file.Open(VOK_OPEN_READ, 1024, 512, 0)) {
    if (m_pObj->m_nObjType == VOK_OBJECT_CHANNEL) {
      const int handle = file.OpenChannel(m_VokObjName);
      tagVOK_CHANNEL channel{};
      if (handle > 0 && file.GetChannelInfo(handle, channel)) {
        const tagVOK_DIMENSION& axis = channel.dimension[0];
        const std::string name = corvane::FromField(axis.axisName, sizeof(axis.axisName));
        if (corvane::EqualsNoCase(name, "Depth") && axis.step != 0 && axis.count != 0) {
          start = axis.start;
          step = axis.step;
          // The count includes both ends: start 1000, step 0.125 and 9 samples end at 1001, not
          // 1001.125.
          end = start + step * (axis.count - 1);
          fromFile = 1;
        }
      }
      if (handle > 0) file.CloseChannel(handle);
    }
    file.Close();
  }
  ShowDepthRange(m_DepthSlider, *m_pObj, start, end, step, true);
  return fromFile;
}

void CVokBasePage::ShowDepthRange(CDepthSlider& slider, const CVokDrawObj& obj, double start, double end, double step,
                                  bool allowed) {
  slider.SetStartEndDepth(start, end, step != 0 ? step : kDefaultStep);
  slider.SetSelectDepth(obj.m_TopDepth, obj.m_BottomDepth);
  // An object placed by its parent's layout takes its depths from there, so the slider only
  // displays them; OnOK relies on this disabled state.
  const bool free = !obj.GetParentObj() || obj.GetParentType() != PARENT_TYPE_LAYOUT;
  if (slider.GetSafeHwnd()) slider.EnableWindow(allowed && free);
}

void CVokBasePage::OnOK() {
  CPropertyPage::OnOK();
  m_pObj->m_Unit = m_Unit;
  m_pObj->SetObjAliasName(m_AliasName);
  // A disabled slider must not write back, or its selection would replace depths that this page
  // may not change.
  if (m_DepthSlider.GetSafeHwnd() && m_DepthSlider.IsWindowEnabled())
    m_DepthSlider.GetSelectDepth(m_pObj->m_TopDepth, m_pObj->m_BottomDepth);
  if (m_VokObjName != m_pObj->m_VokObjName || m_WellName != m_pObj->m_WellName) {
    // Both names are stored before InitVokObject, which opens the file and looks up the object by
    // them.
    m_pObj->m_VokObjName = m_VokObjName;
    m_pObj->m_WellName = m_WellName;
    m_pObj->InitVokObject();
  }
  m_pObj->SetDrawDirect(m_nDrawDirect == 0 ? VOK_DRAW_HORIZONTAL : VOK_DRAW_VERTICAL);
  if (m_bShowHead != m_pObj->m_bShowHead) {
    m_pObj->m_bShowHead = m_bShowHead;
    m_pObj->OnHeadShowChange();
  }
}

// Edit controls also report changes made by the program, so only text in the focused edit counts
// as typed. Equal text returns FALSE, which spares the caller another opening of the file.
BOOL CVokBasePage::TakeTypedText(UINT id, CString& value) {
  CWnd* edit = GetDlgItem(static_cast<int>(id));
  if (!edit || CWnd::GetFocus() != edit) return FALSE;
  CString text;
  edit->GetWindowText(text);
  if (text == value) return FALSE;
  value = text;
  return TRUE;
}

void CVokBasePage::OnChangeName() {
  if (TakeTypedText(IDC_VOK_NAME, m_VokObjName)) InitDepthSlider();
}

void CVokBasePage::OnChangeWellname() {
  if (TakeTypedText(IDC_VOK_WELLNAME, m_WellName)) InitDepthSlider();
}

CString CVokBasePage::BrowseDataFile(const CString& preset, CWnd* parent) {
  CString vokLabel, allLabel;
  vokLabel.LoadString(IDS_VOK_FILE_FILTER);
  allLabel.LoadString(AFX_IDS_ALLFILTER);
  const CString filter = BXFileDialog::MakeFilter({{vokLabel, "*.vok"}, {allLabel, "*.*"}});
  BXFileDialog dialog(TRUE, nullptr, preset, kOpenFlags, filter, parent);
  CString workspace;
  if (GetWorkspaceDir(workspace)) dialog.SetInitialDir(workspace);
  dialog.m_ofn.nFilterIndex = 1;
  if (dialog.DoModal() != IDOK) return CString();
  return dialog.GetPathName();
}

void CVokBasePage::OnBrowseWell() {
  const CString chosen = BrowseDataFile(m_WellName, this);
  // An empty path means the browser was cancelled; the old name and scale stay.
  if (chosen.IsEmpty()) return;
  m_WellName = chosen;
  SetDlgItemText(IDC_VOK_WELLNAME, m_WellName);
  InitDepthSlider();
}
