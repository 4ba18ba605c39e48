#include "module/objects/base/VokSheetPages.h"

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/CSPropertySheet.h"

namespace {
// White behind the texts in the font page.
constexpr COLORREF kFontBackground = 0xFFFFFF;

// The location page may move the object's left edge only where its track leaves it free.
BOOL FreeLeft(const CVokDrawObj& obj) {
  const auto* track = dynamic_cast<const CTrackObj*>(obj.GetParentObj());
  return track && track->m_HoriVokHoriArrangle == 0 && track->m_HoriVokHoriAlign == 0;
}

BOOL FreeWidth(const CVokDrawObj& obj) {
  const auto* track = dynamic_cast<const CTrackObj*>(obj.GetParentObj());
  return track && !(track->m_HoriVokHoriAlign == 3 && obj.GetDrawDirect() == VOK_DRAW_HORIZONTAL);
}
}  // namespace

CVokSheetPages::CVokSheetPages(CVokDrawObj& obj)
    : m_obj(obj), m_dataPage(&obj), m_locationPage(obj.GetRect(), FreeLeft(obj), FreeWidth(obj)) {}

void CVokSheetPages::AddLeading(CCSPropertySheet& sheet) {
  sheet.AddPage(&m_dataPage);
  sheet.AddPage(&m_locationPage);
}

void CVokSheetPages::AddTrailing(CCSPropertySheet& sheet) {
  if (m_obj.GetParentType() != PARENT_TYPE_LAYOUT || m_obj.GetDrawDirect() == VOK_DRAW_VERTICAL) {
    m_linePage.AddLine(m_obj.m_HeadPen, IDS_HEAD_PEN_LABEL);
    m_fillPage.AddFill(m_obj.m_HeadFill, IDS_HEAD_FILL_LABEL);
    sheet.AddPage(&m_linePage);
    sheet.AddPage(&m_fillPage);
  }
  sheet.AddPage(&m_fontPage);
}

int CVokSheetPages::AddHeadFont(UINT labelId) {
  m_aliasBefore = m_obj.GetObjAliasName();
  m_headFont = m_fontPage.AddFont(labelId, m_aliasBefore, m_obj.m_HeadFont, m_obj.m_HeadTextColor, 1, kFontBackground);
  return m_headFont;
}

void CVokSheetPages::TakeHeadFont() {
  if (m_headFont < 0) return;
  m_obj.m_HeadTextColor = m_fontPage.GetColor(m_headFont);
  m_obj.m_HeadFont = m_fontPage.GetLogFont(m_headFont);
  // The alias is edited on the data page and on the font page; an
  // unchanged font-page text must not undo the data page's edit.
  const CString& text = m_fontPage.GetText(m_headFont);
  if (text != m_aliasBefore) m_obj.SetObjAliasName(text);
}
