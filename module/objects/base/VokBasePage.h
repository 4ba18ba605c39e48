#pragma once
// CVokBasePage: the data page of a depth-indexed object's property sheet:
// the data file and the object's name in it, the alias and unit texts,
// whether the head is shown, the draw direction, and the depth range on a
// slider whose scale comes from the data file where it can.
#include "platform/ui/PropertyPage.h"
#include "suite/plotbase/DepthSlider.h"

class CVokDrawObj;

class CVokBasePage : public CPropertyPage {
  DECLARE_DYNAMIC(CVokBasePage)

 public:
  explicit CVokBasePage(CVokDrawObj* obj);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The slider's scale and selection; 1 when the scale came from the data file.
  int InitDepthSlider();
  // The slider over start .. end at step (0.125 for a step of 0), selecting
  // the object's range; enabled when allowed and no track lays the object out.
  static void ShowDepthRange(CDepthSlider& slider, const CVokDrawObj& obj, double start, double end, double step,
                             bool allowed);
  // The data-file browser ("*.vok", then all files) in the workspace folder,
  // preset with a path; the chosen path, or empty.
  static CString BrowseDataFile(const CString& preset, CWnd* parent);

  CDepthSlider m_DepthSlider;
  CString m_AliasName;
  CString m_Unit;
  CString m_WellName;
  CString m_VokObjName;
  int m_bShowHead = 1;
  int m_nDrawDirect = 0;  // 0 a horizontal object, 1 a vertical one
  CVokDrawObj* m_pObj;    // not owned

 protected:
  afx_msg void OnChangeName();
  afx_msg void OnChangeWellname();
  afx_msg void OnBrowseWell();
  DECLARE_MESSAGE_MAP()

 private:
  // Takes a typed edit text into the value; TRUE when it changed.
  BOOL TakeTypedText(UINT id, CString& value);
};
