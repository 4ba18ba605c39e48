#pragma once
// The page of an object's pens: one to four labelled pens, each with its
// colour, style and width. The pens given are changed only when the sheet
// closes with OK.
#include <vector>

#include "platform/core/GdiRecords.h"
#include "suite/drawres/LabelledListPage.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/LineStyleBox.h"

class CLineListPage : public CLabelledListPage {
  DECLARE_DYNAMIC(CLineListPage)

 public:
  static constexpr int kMaxItems = 4;
  static constexpr int kMaxWidth = 100;

  CLineListPage();
  // FALSE beyond four pens. The pen must outlive the page.
  BOOL AddLine(LOGPEN& pen, UINT nLabelID);
  int GetItemCount() const { return static_cast<int>(m_targets.size()); }
  // The pen as edited so far.
  const LOGPEN& GetEditedPen(int index) const { return m_edited[static_cast<size_t>(index)]; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  int m_nWidth = 1;

 protected:
  afx_msg void OnColour() { m_colour.ChooseColour(); }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowItem(int index) override;
  std::vector<LOGPEN*> m_targets;
  std::vector<LOGPEN> m_edited;
  std::vector<UINT> m_labels;
  CColorPickerButton m_colour;
  CLineStyleBox m_style;
};
