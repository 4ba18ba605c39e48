/*
 * Edits up to four text records through one set of controls. The page holds two lists of equal
 * length: the committed one that the getters read, and a working one that the controls change.
 * ShowItem copies a working record into the controls, a saving data exchange writes the controls
 * back to the current record, and OnOK commits the whole working list.
 */
#include "suite/drawres/MinFontPage.h"

#include <cstdlib>

#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CMinFontPage, CLabelledListPage)

BEGIN_MESSAGE_MAP(CMinFontPage, CLabelledListPage)
  ON_BN_CLICKED(IDC_FONT_COLOR, OnColour)
  ON_BN_CLICKED(IDC_FONT_BACK, OnBackColour)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxHeight = 500;

}  // namespace

CMinFontPage::CMinFontPage() : CLabelledListPage((RegisterDrawResResources(), IDD_MIN_FONT_PAGE)) {}

int CMinFontPage::AddFont(UINT nLabelID, const char* text, const LOGFONT& font, COLORREF color, int mode,
                          COLORREF back) {
  TEXTFONTITEM item;
  item.nLabelID = nLabelID;
  item.strText = text;
  item.lfFont = font;
  item.crColor = color;
  item.nMode = mode;
  item.crBack = back;
  return AddFont(item);
}

int CMinFontPage::AddFont(const TEXTFONTITEM& item) {
  // Records can be added only before the page is created, because OnInitDialog builds the label
  // list once from them.
  if (GetFontCount() >= kMaxItems || IsCreated()) return -1;
  m_items.push_back(item);
  m_edited.push_back(item);
  return GetFontCount() - 1;
}

BOOL CMinFontPage::OnInitDialog() {
  // Starts from the committed records, so edits left uncommitted by an earlier showing are
  // dropped.
  m_edited = m_items;
  CPropertyPage::OnInitDialog();
  std::vector<UINT> labels;
  for (const TEXTFONTITEM& item : m_items) labels.push_back(item.nLabelID);
  FillItemList(labels);
  return TRUE;
}

void CMinFontPage::ShowItem(int index) {
  if (index < 0) return;
  const TEXTFONTITEM& item = m_edited[static_cast<size_t>(index)];
  m_strText = item.strText;
  m_strFace = corvane::FromField(item.lfFont.lfFaceName, LF_FACESIZE);
  // Shows the size without its sign; the exchange puts the sign back from the stored record.
  m_nHeight = std::abs(item.lfFont.lfHeight);
  m_bBold = item.lfFont.lfWeight >= FW_BOLD ? 1 : 0;
  m_bItalic = item.lfFont.lfItalic ? 1 : 0;
  m_bOpaque = item.nMode == 2 ? 1 : 0;
  UpdateData(FALSE);
  // The colours do not pass through the exchange's values, so the buttons are set directly.
  m_colour.SetColour(item.crColor);
  m_back.SetColour(item.crBack);
}

void CMinFontPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_FONT_COLOR, m_colour);
  DDX_Control(pDX, IDC_FONT_BACK, m_back);
  DDX_Text(pDX, IDC_FONT_TEXT, m_strText);
  DDX_Text(pDX, IDC_FONT_FACE, m_strFace);
  DDV_MaxChars(pDX, m_strFace, LF_FACESIZE - 1);
  DDX_Text(pDX, IDC_FONT_HEIGHT, m_nHeight);
  DDV_MinMaxInt(pDX, m_nHeight, 1, kMaxHeight);
  DDX_Check(pDX, IDC_FONT_BOLD, m_bBold);
  DDX_Check(pDX, IDC_FONT_ITALIC, m_bItalic);
  DDX_Check(pDX, IDC_FONT_OPAQUE, m_bOpaque);
  // Writes back only while saving and with a record selected; otherwise there is no index to store
  // under.
  if (pDX->m_bSaveAndValidate && m_nCurrent >= 0) {
    TEXTFONTITEM& item = m_edited[static_cast<size_t>(m_nCurrent)];
    item.strText = m_strText;
    item.lfFont.SetFaceName(m_strFace);
    // A character height keeps its sign convention (negative: em height).
    item.lfFont.lfHeight = item.lfFont.lfHeight > 0 ? m_nHeight : -m_nHeight;
    // Keeps a light weight that the check box cannot express: 300 stays 300 while unchecked.
    // Clearing the box on 700 gives 400, and checking it on any weight gives 700.
    item.lfFont.lfWeight = m_bBold ? FW_BOLD : (item.lfFont.lfWeight >= FW_BOLD ? FW_NORMAL : item.lfFont.lfWeight);
    item.lfFont.lfItalic = m_bItalic ? 1 : 0;
    item.nMode = m_bOpaque ? 2 : 1;
    item.crColor = m_colour.GetColour();
    item.crBack = m_back.GetColour();
  }
}

void CMinFontPage::OnOK() {
  // Only a page whose controls exist has anything to commit; the sheet has
  // validated them when it left or closed the page.
  if (!IsCreated()) return;
  // Copied rather than moved, so the working list survives for another OnOK.
  m_items = m_edited;
}
