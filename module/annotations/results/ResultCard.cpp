// The processing card made from the zones: one card layer per zone with
// SHCT 100, layers with SHCT 0 over the gaps, each carrying the method's
// defaults, written over the data file's card stream; then the well's card
// and parameter pane show it.
#include <string>

#include "module/annotations/results/ResultObj.h"
#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardBar.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StdioFile.h"
#include "platform/ui/CmdUI.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
std::string Trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// "top,bottom" of one card layer.
std::string DepthLine(const CString& top, const CString& bottom) { return top.str() + "," + bottom.str() + "\r\n"; }
}  // namespace

CString CResultObj::CardName() const { return m_pDocument ? m_pDocument->GetMethodInfor().m_CardName : CString(); }

std::string CResultObj::DefaultsBlock(const CString& path) {
  std::string block;
  CStdioFile file;
  if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText)) return block;
  CString line;
  file.ReadString(line);  // the "0,9999" depth line
  // Up to the terminator, as the card's own reader takes the file.
  while (file.ReadString(line)) {
    const std::string item = Trimmed(line.str());
    if (corvane::EqualsNoCase(item, "end")) break;
    block += item + "\r\n";
  }
  while (!block.empty() && (block.back() == '\r' || block.back() == '\n')) block.pop_back();
  if (!block.empty()) block += ',';
  return block;
}

std::string CResultObj::CardText(const std::string& block) {
  std::string text;
  auto layer = [&](const CString& top, const CString& bottom, const char* shct) {
    text += DepthLine(top, bottom) + block + "SHCT = " + shct + "\r\n";
  };
  CString previous = dtos(m_TopDepth);
  for (int i = 0; i < ZoneCount(); ++i) {
    const CString top = dtos(Zone(i)->fTop);
    const CString bottom = dtos(Zone(i)->fBottom);
    if (top != previous) layer(previous, top, "0");
    layer(top, bottom, "100");
    previous = bottom;
  }
  const CString end = dtos(m_BottomDepth);
  if (ZoneCount() > 0 && previous != end) layer(previous, end, "0");
  return text + CParaCard::ClosingLines();
}

void CResultObj::OnCreateinp() {
  const CString cardName = CardName();
  CWellObj* well = ParentWell();
  const bool wellsFile = well && well->m_WellName == m_WellName;
  // A modified card of the well would be offered for saving over the new text once it is attached again.
  if (wellsFile && !well->m_ParaCard.SaveModified()) return;
  // Nothing is opened or created without the method's folder.
  if (CWellObj::TemplateFolderOf(m_pDocument).IsEmpty()) {
    AfxMessageBox(IDS_CARD_WRITE_FAILED, MB_ICONEXCLAMATION, cardName);
    return;
  }
  {
    CVokIO file(m_WellName);
    if (!file.Open(VOK_OPEN_READWRITE) || !file.IsWritable()) {
      AfxMessageBox(IDS_CARD_WRITE_FAILED, MB_ICONEXCLAMATION, cardName);
      return;
    }
    const int stream = file.OpenStream(cardName);
    if (stream >= 0) {
      file.CloseStream(stream);
      if (AfxMessageBox(IDS_CARD_OVERWRITE, MB_ICONEXCLAMATION | MB_YESNO, cardName) != IDYES) return;
    }
  }
  const std::string text = CardText(DefaultsBlock(CParaCard::MethodFilePath(m_pDocument, ".def")));
  if (!CParaCard::WriteStreamText(m_WellName, cardName, text)) {
    AfxMessageBox(IDS_CARD_WRITE_FAILED, MB_ICONEXCLAMATION, cardName);
    return;
  }
  if (!well) return;
  if (wellsFile) {
    // The stream holds the new card: the card in memory has nothing left to save over it.
    well->m_ParaCard.SetModified(FALSE);
    if (well->m_bShowZoneBar) {
      well->AttachCard();
      well->InvalidateRect(well->GetRect());
    }
  }
  if (CParaCardBar* bar = well->GetParaBar()) {
    bar->ShowLayer(well->m_nCurZone);
    bar->ShowCard(FALSE, well->m_WellName, cardName, well);
  }
}

void CResultObj::OnUpdateCreateinp(CCmdUI* pCmdUI) { pCmdUI->Enable(!CardName().IsEmpty() && ZoneCount() > 0); }
