#pragma once
// CDraxelMDIFrame: the main frame base. It knows the depth scales offered
// (names "1:N" and their factors N) and keeps the frame's options in the
// settings store.
#include <vector>

#include "platform/ui/MDIFrameWnd.h"

// One option of the frame's option list: label, value, kind, and the
// choices as "TEXT0|TEXT1|" (index = value).
struct COptionItem {
  COptionItem(const char* label, int value, int kind = 0, const char* choices = "FALSE|TRUE|");
  CString m_Label;
  int m_nValue;
  int m_nKind;
  CString m_Choices;
  // The choice text of a value, empty when there is none.
  CString ChoiceText(int value) const;
};

class CDraxelMDIFrame : public CMDIFrameWnd {
  DECLARE_DYNCREATE(CDraxelMDIFrame)

 public:
  CDraxelMDIFrame();

  // The depth-scale list.
  static int GetDepthScaleCount();
  static CString GetDepthScaleName(int index);  // "1:500"; empty out of range
  static double GetDepthScaleFactor(int index); // 500; 0 out of range
  // The index of a factor, -1 when the list does not hold it.
  static int FindDepthScale(double factor);

  // Options: stored under the settings key of this frame, by label.
  int GetOptionsInt(const char* label, int defaultValue) const;
  void SetOptionsInt(const char* label, int value);
  // The option list shown in the options pane; values come from the store.
  void AddOptionItem(const COptionItem& item);
  const std::vector<COptionItem>& GetOptionItems() const { return m_options; }
  // Writes every option's current value back.
  void SaveOptionItems();
  static std::string OptionsKey();

  // Shows the depth scale of the active plot.
  virtual void ShowScale(const CString& scale) { m_strScale = scale; }
  const CString& GetScale() const { return m_strScale; }

 protected:
  std::vector<COptionItem> m_options;
  CString m_strScale;
};
