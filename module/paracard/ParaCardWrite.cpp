// The card writers: the whole card with only what the reader would not
// infer, the one-layer card that stands in the stream while the host
// processes one layer, and the kept text that goes back afterwards.
#include <climits>

#include "module/paracard/CardText.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "platform/os/Clock.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/DrawObj.h"

namespace {

using corvane::card::SameName;

constexpr int kStreamType = 1;
constexpr int kStreamInitialSize = 16384;
constexpr int kStreamFlag = 1;

// GetCardLine ends a line at '\r' and not at '\n', so the writers need both: a bare '\n' would run
// the depths into the next line.
std::string DepthLine(const DEPTHZONE& layer) {
  return dtos(layer.top).str() + "," + dtos(layer.bottom).str() + "\r\n";
}

std::string JoinedLine(const std::vector<std::string>& items) {
  std::string line;
  for (const std::string& item : items) line += (line.empty() ? "" : ",") + item;
  return line.empty() ? line : line + "\r\n";
}

// The items of the curves whose redirection names another curve.
std::vector<std::string> RedirectionItems(const CStringArray& names, const CStringArray& redirs,
                                          const std::vector<std::pair<CString, CString>>& unconfigured, char mark) {
  std::vector<std::string> items;
  auto add = [&](const CString& name, const CString& redir) {
    // ReadCard points each configured curve at itself before it reads the card, so an empty or
    // equal target needs no item.
    if (!redir.IsEmpty() && !SameName(redir, name)) items.push_back(name.str() + mark + redir.str());
  };
  for (INT_PTR i = 0; i < names.GetSize(); ++i) add(names[i], i < redirs.GetSize() ? redirs[i] : CString());
  for (const auto& [name, redir] : unconfigured) add(name, redir);
  return items;
}

}  // namespace

BOOL CParaCard::WriteStreamText(const char* wellPath, const char* cardName, const std::string& text) {
  if (text.size() > static_cast<size_t>(INT_MAX)) return FALSE;
  CVokIO file(wellPath);
  if (!file.Open(VOK_OPEN_READWRITE)) return FALSE;
  int stream = file.OpenStream(cardName);
  if (stream < 0) stream = file.CreateStream(kStreamType, cardName, kStreamInitialSize, kStreamFlag);
  if (stream < 0) return FALSE;  // the file closes with its object
  const int length = static_cast<int>(text.size());
  // Setting the length after the write keeps the tail of a longer old text from staying in the
  // stream.
  const BOOL written = file.WriteStream(stream, text.data(), length) && file.SetStreamLength(stream, length);
  file.CloseStream(stream);
  file.Close();
  return written;
}

std::string CParaCard::ClosingLines() {
  // "end" stops the reader when no layer is open and otherwise closes the layer; the lines after
  // it start with '/', which GetCardLine skips as comments.
  return "end\r\n//" + std::string(49, '-') + "\r\n//Date:：" + FormatCurrentTime() + "\r\n";
}

void CParaCard::ReportWriteFailure(const char* what) const {
  AfxMessageBox(IDS_CARD_WRITE_FAILED, MB_ICONEXCLAMATION, what);
}

// These lines must stand before the first depth line, since ReadCardText looks for '<' and '>'
// only while no layer is open.
std::string CParaCard::RedirectionLines() const {
  std::vector<std::string> in = RedirectionItems(m_InNames, m_InRedirs, m_InUnconfigured, '<');
  if (m_dRLEV != kUnsetRLEV) in.push_back("RLEV<" + dtos(m_dRLEV).str());
  return JoinedLine(in) + JoinedLine(RedirectionItems(m_OutNames, m_OutRedirs, m_OutUnconfigured, '>'));
}

void CParaCard::AppendLayer(std::string& text, int i) const {
  const DEPTHZONE& layer = *m_Layers[static_cast<size_t>(i)];
  text += DepthLine(layer);
  corvane::card::CItemLines lines;
  bool written = false;
  for (INT_PTR k = 0; k < layer.names.GetSize(); ++k) {
    const CString& name = layer.names[k];
    // The reference is what the reader infers: an earlier layer's value, else the default.
    const bool earlier = i > 0 && FindLayerValue(i - 1, name) != nullptr;
    const bool configured = FindParaName(name) >= 0;
    if (earlier || configured) {
      // With a default of 0 and three layers holding 5, 5 and 0, the loop writes the first 5,
      // skips the second and writes the 0, because its reference is the 5 before it and not the
      // default.
      if (SameName(layer.values[k], GetEffectiveValue(i - 1, name))) continue;
    } else if (!m_ParaNames.IsEmpty()) {
      continue;  // a name the configuration does not know
    }
    lines.Add(name, layer.values[k]);
    written = true;
  }
  // With every item left out, the layer's first one is written after all, so its depth line is
  // followed by an item.
  if (!written && layer.names.GetSize() > 0) lines.Line() = layer.names[0].str() + "=" + layer.values[0].str();
  text += lines.Lines() + lines.Line() + "\r\n";
}

BOOL CParaCard::WriteCard() {
  std::string text = RedirectionLines();
  for (int i = 0; i < GetLayerCount(); ++i) AppendLayer(text, i);
  text += ClosingLines();
  if (!WriteStreamText(m_strWellPath, m_strCardName, text)) {
    ReportWriteFailure(m_strCardName);
    return FALSE;
  }
  // The stream holds the whole card now: a one-layer card's kept text is stale.
  if (KeptTextBelongsHere()) DropKeptText();
  m_bModified = FALSE;
  return TRUE;
}

BOOL CParaCard::WriteLayerCard(int n) {
  const DEPTHZONE* layer = GetLayer(n);
  if (!layer) return FALSE;
  // A text in the stream must be kept before the write below replaces it; if that write fails, the
  // copy stays for RestoreCard.
  if (!BackupCard()) {
    ReportWriteFailure(m_strCardName);
    return FALSE;
  }
  std::string text = RedirectionLines() + DepthLine(*layer);
  corvane::card::CItemLines lines;
  // Merged values, because this card has no earlier layers from which the reader could infer what
  // is left out.
  for (const auto& [name, value] : MergeLayers(n)) lines.Add(name, value);
  text += lines.Lines();
  if (!lines.LineEmpty()) text += lines.Line() + "\r\n";
  text += ClosingLines();
  if (!WriteStreamText(m_strWellPath, m_strCardName, text)) {
    ReportWriteFailure(m_strCardName);
    return FALSE;
  }
  m_bModified = TRUE;  // the stream no longer holds the card
  return TRUE;
}

BOOL CParaCard::BackupCard() {
  if (m_pKeptText) {
    // A one-layer card stands in already: its text is the card's, keep it.
    if (KeptTextBelongsHere()) return TRUE;
    // There is one slot for kept text, so another card's text goes back to its own stream before
    // this one takes the slot.
    if (!RestoreCard()) return FALSE;
  }
  CVokIO file(m_strWellPath);
  if (!file.Open(VOK_OPEN_READ_DENYWRITE)) return FALSE;
  const int stream = file.OpenStream(m_strCardName);
  if (stream < 0) return TRUE;  // no stream, nothing to keep
  const int length = file.GetStreamLength(stream);
  if (length < 0) return FALSE;
  // An empty stream is kept as an empty text, not as a null pointer, which RestoreCard would take
  // as nothing kept.
  auto text = std::make_unique<std::string>(static_cast<size_t>(length), '\0');
  if (length > 0 && !file.ReadStream(stream, length, 1, text->data())) return FALSE;
  file.CloseStream(stream);
  m_pKeptText = std::move(text);
  m_strKeptWellPath = m_strWellPath;
  m_strKeptCardName = m_strCardName;
  // Taken before WriteLayerCard sets m_bModified, so that RestoreCard can bring back the state of
  // the whole card.
  m_bKeptModified = m_bModified;
  return TRUE;
}

BOOL CParaCard::RestoreCard() {
  if (!m_pKeptText) return TRUE;
  if (!WriteStreamText(m_strKeptWellPath, m_strKeptCardName, *m_pKeptText)) {
    ReportWriteFailure(m_strKeptCardName);
    return FALSE;
  }
  // Both values must be read before DropKeptText clears what they depend on. The flag goes back
  // only when the kept card is still the current one, as m_bModified otherwise speaks of another
  // card.
  const bool here = KeptTextBelongsHere();
  const BOOL modified = m_bKeptModified;
  DropKeptText();
  if (here) m_bModified = modified;
  return TRUE;
}

bool CParaCard::KeptTextBelongsHere() const {
  return m_pKeptText && m_strKeptWellPath == m_strWellPath && m_strKeptCardName == m_strCardName;
}

void CParaCard::DropKeptText() {
  m_pKeptText.reset();
  m_strKeptWellPath.Empty();
  m_strKeptCardName.Empty();
  m_bKeptModified = FALSE;
}
