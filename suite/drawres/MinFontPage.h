#pragma once
// The page of an object's texts: one to four labelled records of a sample
// text, its font, colour, background mode and background colour. The page
// keeps the records; the owner reads them back after OnOK, which commits
// what the page's controls show. OnOK may run more than once, and also on a
// page the sheet never created (then nothing changes).
#include <vector>

#include "platform/core/GdiRecords.h"
#include "suite/drawres/LabelledListPage.h"
#include "suite/drawres/ColorPickerButton.h"


struct TEXTFONTITEM {
  UINT nLabelID = 0;
  CString strText;
  int nMode = 1;  // 1 transparent, 2 opaque background
  COLORREF crColor = 0;
  LOGFONT lfFont;
  COLORREF crBack = 0xFFFFFF;
  bool operator==(const TEXTFONTITEM&) const = default;
};

class CMinFontPage : public CLabelledListPage {
  DECLARE_DYNAMIC(CMinFontPage)

 public:
  static constexpr int kMaxItems = 4;

  CMinFontPage();
  // The record's index, -1 beyond four.
  int AddFont(UINT nLabelID, const char* text, const LOGFONT& font, COLORREF color, int mode = 1,
              COLORREF back = 0xFFFFFF);
  int AddFont(const TEXTFONTITEM& item);
  int GetFontCount() const { return static_cast<int>(m_items.size()); }
  // The committed record.
  const TEXTFONTITEM& GetFont(int index) const { return m_items[static_cast<size_t>(index)]; }
  const LOGFONT& GetLogFont(int index) const { return GetFont(index).lfFont; }
  COLORREF GetColor(int index) const { return GetFont(index).crColor; }
  const CString& GetText(int index) const { return GetFont(index).strText; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  CString m_strText;
  CString m_strFace;
  int m_nHeight = 12;
  int m_bBold = 0;
  int m_bItalic = 0;
  int m_bOpaque = 0;

 protected:
  afx_msg void OnColour() { m_colour.ChooseColour(); }
  afx_msg void OnBackColour() { m_back.ChooseColour(); }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowItem(int index) override;
  std::vector<TEXTFONTITEM> m_items;
  std::vector<TEXTFONTITEM> m_edited;
  CColorPickerButton m_colour;
  CColorPickerButton m_back;
};
