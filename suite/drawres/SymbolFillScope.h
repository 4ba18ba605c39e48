#pragma once
#include "platform/gdi/DC.h"
#include "suite/drawres/BitmapBrush.h"

// Gives the context a symbol brush's fore and back colours and background
// mode for one fill, and puts the previous ones back.
class CSymbolFillScope {
 public:
  CSymbolFillScope(CDC& dc, const CBitmapBrush& brush)
      : m_dc(dc), m_text(dc.GetTextColor()), m_back(dc.GetBkColor()), m_mode(dc.GetBkMode()) {
    const LOGSYMBOL& s = brush.GetLogSymbol();
    dc.SetTextColor(s.lsForeColor);
    dc.SetBkColor(s.lsBackColor);
    dc.SetBkMode(s.IsTransparent() ? TRANSPARENT : OPAQUE);
  }
  ~CSymbolFillScope() {
    m_dc.SetTextColor(m_text);
    m_dc.SetBkColor(m_back);
    m_dc.SetBkMode(m_mode);
  }
  CSymbolFillScope(const CSymbolFillScope&) = delete;
  CSymbolFillScope& operator=(const CSymbolFillScope&) = delete;

 private:
  CDC& m_dc;
  COLORREF m_text;
  COLORREF m_back;
  int m_mode;
};
