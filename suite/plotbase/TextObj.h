#pragma once
// CTextObj: a text on the plot. Bound to a well data file, "{WELL}" in its
// text shows the file's name and "{NAME}" the file's constant NAME (for
// example "{EGL}"); RefreshData reads them again.
#include "suite/plotbase/DrawObj.h"

class CTextObj : public CDrawObj {
  DECLARE_SERIAL(CTextObj)

 public:
  CTextObj();
  explicit CTextObj(const CRect& rect, const char* text = "");

  // The data-file binding: a new path re-reads the shown values.
  virtual void SetWellName(const char* path);
  virtual void RefreshData();
  const CString& GetWellName() const { return m_WellName; }
  void SetText(const char* text);
  const CString& GetText() const { return m_Text; }
  // The text as drawn, placeholders replaced.
  const CString& GetDisplayText() const { return m_DisplayText; }

  void Draw(CDraxelView* view, CDC* dc) override;
  BOOL MatchWell(const char* file) override;
  void Serialize(CQndArchive& ar) override;

  LOGFONT m_Font;
  COLORREF m_TextColor = 0;
  static const char kVersion[];

 protected:
  CString m_Text;
  CString m_WellName;
  CString m_DisplayText;
};
