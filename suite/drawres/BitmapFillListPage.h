#pragma once
// The page of an object's fills: one to four labelled fill symbols, each a
// symbol group and pattern, fore and back colour and transparency. The
// fills given are changed only when the sheet closes with OK.
#include <vector>

#include "suite/drawres/LabelledListPage.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/FillPatternBox.h"
#include "suite/drawres/LogSymbol.h"


class CBitmapFillListPage : public CLabelledListPage {
  DECLARE_DYNAMIC(CBitmapFillListPage)

 public:
  static constexpr int kMaxItems = 4;

  CBitmapFillListPage();
  // FALSE beyond four fills. The fill must outlive the page.
  BOOL AddFill(LOGSYMBOL& fill, UINT nLabelID);
  int GetItemCount() const { return static_cast<int>(m_targets.size()); }
  const LOGSYMBOL& GetEditedFill(int index) const { return m_edited[static_cast<size_t>(index)]; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  int m_bTransparent = 0;

 protected:
  afx_msg void OnSelectGroup();
  afx_msg void OnForeColour() { m_fore.ChooseColour(); }
  afx_msg void OnBackColour() { m_back.ChooseColour(); }
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox* Groups() const;
  void ShowItem(int index) override;
  std::vector<LOGSYMBOL*> m_targets;
  std::vector<LOGSYMBOL> m_edited;
  std::vector<UINT> m_labels;
  CFillPatternBox m_pattern;
  CColorPickerButton m_fore;
  CColorPickerButton m_back;
};
