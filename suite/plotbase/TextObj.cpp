/*
 * Draws a text whose brace placeholders are filled from a well data file. Setting the text or the
 * file, or loading from an archive, runs RefreshData, which builds m_DisplayText from m_Text. Draw
 * uses only that result, while the archive keeps the text with its placeholders.
 */
#include "suite/plotbase/TextObj.h"

#include "platform/core/Archive.h"
#include "platform/core/PathUtil.h"
#include "platform/gdi/DC.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/PlotArchive.h"

IMPLEMENT_SERIAL(CTextObj, CDrawObj, 0)

const char CTextObj::kVersion[] = "1.0   ";

CTextObj::CTextObj() : CTextObj(CRect(), "") {}

CTextObj::CTextObj(const CRect& rect, const char* text) : CDrawObj(rect), m_Font(DefaultGuiFont()) {
  m_ClassName = "CTextObj";
  m_Version = kVersion;
  m_bDragsItself = TRUE;
  SetText(text);
}

void CTextObj::SetText(const char* text) {
  m_Text = text ? text : "";
  RefreshData();
}

void CTextObj::SetWellName(const char* path) {
  m_WellName = path ? path : "";
  RefreshData();
}

BOOL CTextObj::MatchWell(const char* file) {
  return file && !m_WellName.IsEmpty() && corvane::PathEqualsNoCase(file, m_WellName.str());
}

void CTextObj::RefreshData() {
  const bool bound = !m_WellName.IsEmpty() && m_WellName != "########";
  CVokIO io(m_WellName);
  // The file is read only when the text asks for one of its values.
  const bool open = bound && m_Text.Find('{') >= 0 && io.Open(VOK_OPEN_READ);
  CString out;
  int pos = 0;
  while (pos < m_Text.GetLength()) {
    // In "Depth {EGL} m" the braces are at 6 and 10, so "Depth " is copied, the name is the 3
    // characters from 7, and the scan goes on at 11. A brace that is never closed leaves the rest
    // of the text as it stands.
    const int openBrace = m_Text.Find('{', pos);
    const int closeBrace = openBrace < 0 ? -1 : m_Text.Find('}', openBrace + 1);
    if (closeBrace < 0) {
      out += m_Text.Mid(pos);
      break;
    }
    out += m_Text.Mid(pos, openBrace - pos);
    const CString name = m_Text.Mid(openBrace + 1, closeBrace - openBrace - 1);
    float value = 0;
    // Without a file the placeholder stays visible, braces included. With one, a constant that
    // cannot be read shows as nothing, and WELL needs only the path, not an open file.
    if (!bound) {
      out += m_Text.Mid(openBrace, closeBrace - openBrace + 1);
    } else if (name.CompareNoCase("WELL") == 0) {
      out += corvane::FileTitle(m_WellName.str());
    } else if (open && io.ReadConstValue(name, value)) {
      out += dtos(value);
    }
    pos = closeBrace + 1;
  }
  m_DisplayText = out;
}

void CTextObj::Draw(CDraxelView* view, CDC* dc) {
  PlotText(dc, m_DisplayText, m_Rect, m_Font, m_TextColor);
  CDrawObj::Draw(view, dc);
}

void CTextObj::Serialize(CQndArchive& ar) {
  CDrawObj::Serialize(ar);
  SerializeVersion(ar, kVersion);
  if (ar.IsStoring()) {
    ar << m_Text << m_WellName << m_TextColor;
    SerializePlotFont(ar, m_Font);
  } else {
    ar >> m_Text >> m_WellName >> m_TextColor;
    SerializePlotFont(ar, m_Font);
    RefreshData();
  }
}
