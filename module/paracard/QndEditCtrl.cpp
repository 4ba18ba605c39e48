/*
 * Brings the text of one stream of a data file into an edit control and writes it back, with a
 * modified flag that decides whether the user is asked before the text is given up. LoadFromStream
 * sets the path, stream and well that SaveToStream writes with, so it has to come first. A
 * successful save also attaches the well's card to the stream again, so that card and text agree.
 */
#include "module/paracard/QndEditCtrl.h"

#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardBar.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokIO.h"

IMPLEMENT_DYNCREATE(CQndEditCtrl, CEdit)

void CQndEditCtrl::OnWindowTextChanged() {
  CEdit::OnWindowTextChanged();
  m_bModified = TRUE;
  if (auto* pane = dynamic_cast<CParaCardBar*>(GetParent())) pane->UpdateToolBar();
}

void CQndEditCtrl::LoadFromStream(const char* path, const char* stream, CWellObj* well) {
  m_pWell = well;
  CVokIO file(path);
  if (!path || !file.Open(VOK_OPEN_READ_DENYWRITE)) return;
  const int handle = file.OpenStream(stream);
  if (handle >= 0) {
    const int length = file.GetStreamLength(handle);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0 && file.ReadStream(handle, length, 1, text.data())) {
      SetWindowText(text.c_str());
      // Has to follow SetWindowText, because a change notification from that call sets the flag.
      m_bModified = FALSE;  // the text shown is the stream's
    }
    file.CloseStream(handle);
  }
  file.Close();
  m_strPath = path;
  m_strStream = stream ? stream : "";
}

std::string CQndEditCtrl::CardText(const std::string& text) {
  std::string out;
  // Room for one added byte in 16 characters plus a closing CR LF; a longer result merely
  // reallocates.
  out.reserve(text.size() + text.size() / 16 + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair is one break, so "a\r\nb\rc" becomes "a\r\nb\r\nc\r\n".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

BOOL CQndEditCtrl::SaveToStream() {
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) return FALSE;
  if (!CParaCard::WriteStreamText(m_strPath, m_strStream, CardText(text.str()))) {
    AfxMessageBox(IDS_CARD_WRITE_FAILED, MB_ICONEXCLAMATION, m_strStream);
    return FALSE;
  }
  m_bModified = FALSE;
  if (m_pWell) {
    // The stream holds the truth now: the card's own changes must not be offered over it.
    m_pWell->m_ParaCard.SetModified(FALSE);
    m_pWell->m_ParaCard.Attach(m_pWell, m_strPath, m_strStream);
    m_pWell->Invalidate();
  }
  return TRUE;
}

BOOL CQndEditCtrl::SaveModified() {
  if (!m_bModified) return TRUE;
  const int answer = AfxMessageBox(IDS_CARD_SAVE_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION, m_strStream);
  if (answer == IDCANCEL) return FALSE;
  if (answer == IDNO) return TRUE;
  return SaveToStream();
}
