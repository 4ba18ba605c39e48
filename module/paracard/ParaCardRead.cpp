// The card reader: where the text comes from, how it splits into lines and
// what each line means.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "module/objects/well/WellObj.h"
#include "module/paracard/CardText.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/core/TextLines.h"
#include "suite/datalib/VokIO.h"
#include "suite/wellbase/WellBase.h"

namespace {

using corvane::card::ParseNumber;
using corvane::card::SameName;
using corvane::card::StartsWithDigit;
using corvane::card::SplitItems;

// Counted bytes after which a line goes on as the next one.
constexpr int kMaxLineCount = 255;
constexpr int kMinLineCount = 3;

bool IsCommentMark(char c) { return std::strchr(";@$#%!/\\", c) != nullptr && c != '\0'; }

// Two numbers separated by commas, read as 32-bit floats.
bool ParseDepthPair(const CString& line, double& top, double& bottom) {
  const std::vector<CString> items = SplitItems(line.str(), ",");
  double a = 0, b = 0;
  if (items.size() < 2 || !ParseNumber(items[0].str(), a) || !ParseNumber(items[1].str(), b)) return false;
  top = static_cast<float>(a);
  bottom = static_cast<float>(b);
  return true;
}

// The stream's whole content; an unreadable stream gives an empty text.
std::string ReadStreamText(CVokIO& file, int stream) {
  const int length = file.GetStreamLength(stream);
  std::string text;
  if (length <= 0) return text;
  text.resize(static_cast<size_t>(length));
  if (!file.ReadStream(stream, length, 1, text.data())) text.clear();
  return text;
}

}  // namespace

void CParaCard::ReadCard() {
  CVokIO file(m_strWellPath);
  if (!file.Open(VOK_OPEN_READ)) {
    // A missing file holds no card, as it holds no data for the other objects; a
    // template's well passes through such a path while it loads.
    if (FileExist(m_strWellPath)) AfxMessageBox(m_strWellPath + "\nFile Open Error", MB_ICONEXCLAMATION);
    return;
  }
  m_dRLEV = kUnsetRLEV;
  auto text = std::make_unique<std::string>();
  const int stream = file.OpenStream(m_strCardName);
  if (stream >= 0) {
    *text = ReadStreamText(file, stream);
    file.CloseStream(stream);
  } else {
    const CString sibling = SiblingPath();
    std::error_code error;
    if (!sibling.IsEmpty() && std::filesystem::exists(corvane::ToNativePath(sibling.str()), error)) {
      if (!corvane::ReadWholeFile(sibling.str(), *text)) {
        file.Close();
        AfxMessageBox(IDS_CARD_READ_ERROR, MB_ICONEXCLAMATION);
        return;
      }
    } else {
      // No card yet: one layer over the whole well, filled from the defaults.
      file.Close();
      AddGeneralGroup();
      std::unique_ptr<DEPTHZONE> layer = ReadDefault();
      if (m_pWell) {
        layer->top = m_pWell->m_TopDepth;
        layer->bottom = m_pWell->m_BottomDepth;
      }
      CloseLayer(layer);
      return;
    }
  }
  file.Close();
  for (INT_PTR i = 0; i < m_InNames.GetSize(); ++i) m_InRedirs.SetAtGrow(i, m_InNames[i]);
  for (INT_PTR i = 0; i < m_OutNames.GetSize(); ++i) m_OutRedirs.SetAtGrow(i, m_OutNames[i]);
  m_pText = std::move(text);
  m_nTextPos = 0;
  ReadCardText();
  m_pText.reset();
  AddGeneralGroup();
  for (const auto& layer : m_Layers) FileUngroupedNames(*layer);
}

BOOL CParaCard::GetCardLine(CString& line) {
  line.Empty();
  if (!m_pText) return FALSE;
  const std::string& text = *m_pText;
  for (;;) {
    std::string gathered;
    int count = 0;
    bool tookCr = false;
    while (count < kMaxLineCount && !tookCr) {
      if (m_nTextPos >= text.size() || text[m_nTextPos] == '\0') return FALSE;
      const char c = text[m_nTextPos];
      if (c == ' ') {
        ++m_nTextPos;
        // Blanks separate the numbers of a depth line and vanish elsewhere.
        if (!gathered.empty() && gathered[0] >= '0' && gathered[0] <= '9') {
          gathered += ',';
          ++count;
        }
      } else if (c == '\n' || c == '\r') {
        ++m_nTextPos;
        ++count;
        tookCr = c == '\r';
      } else {
        const size_t length = corvane::card::CharacterLength(text, m_nTextPos);
        // A character that would pass the cut goes on the next line whole.
        if (count + static_cast<int>(length) > kMaxLineCount) break;
        for (size_t k = 0; k < length; ++k) gathered += corvane::AsciiToUpper(text[m_nTextPos + k]);
        m_nTextPos += length;
        count += static_cast<int>(length);
      }
    }
    if (count < kMinLineCount) continue;
    if (!gathered.empty() && IsCommentMark(gathered[0])) continue;
    line = gathered;
    return SameName(line, "END") ? FALSE : TRUE;
  }
}

BOOL CParaCard::CheckParaName(const char* name) {
  if (m_ParaNames.IsEmpty() || FindParaName(name) >= 0) return TRUE;
  AfxMessageBox(IDS_CARD_BAD_PARA_NAME, MB_ICONEXCLAMATION, name);
  return FALSE;
}

// ---- line rules -------------------------------------------------------------------------

void CParaCard::ReadCardText() {
  std::unique_ptr<DEPTHZONE> layer;  // the layer being read, if any
  CString line;
  for (;;) {
    if (!GetCardLine(line)) {
      // "END" closes a layer and reading goes on; the end of the text ends it all.
      const bool atEnd = SameName(line, "END");
      if (!layer) return;
      CloseLayer(layer);
      if (atEnd) continue;
      return;
    }
    if (layer) {
      ReadLayerLine(layer, line);
    } else if (line.FindOneOf("<>") >= 0) {
      ReadRedirections(line);
    } else if (StartsWithDigit(line)) {
      double top = 0, bottom = 0;
      const bool pair = ParseDepthPair(line, top, bottom);
      if (pair && !m_Layers.empty()) top = std::max(top, m_Layers.back()->bottom);
      if (!pair || !(bottom > top)) {
        AfxMessageBox(IDS_CARD_BAD_DEPTHS, MB_ICONEXCLAMATION, line);
        continue;
      }
      layer = std::make_unique<DEPTHZONE>();
      layer->top = top;
      layer->bottom = bottom;
    }
  }
}

void CParaCard::ReadLayerLine(std::unique_ptr<DEPTHZONE>& layer, const CString& line) {
  const bool continues = !line.IsEmpty() && line[line.GetLength() - 1] == ',';
  double top = 0, bottom = 0;
  if (StartsWithDigit(line) && ParseDepthPair(line, top, bottom)) {
    top = std::max(top, layer->bottom);
    if (bottom > top) {
      CloseLayer(layer);
      layer = std::make_unique<DEPTHZONE>();
      layer->top = top;
      layer->bottom = bottom;
      return;
    }
  }
  ReadItems(*layer, line);
  if (!continues) CloseLayer(layer);
}

void CParaCard::ReadItems(DEPTHZONE& layer, const CString& line) {
  for (const CString& item : SplitItems(line.str(), ",")) {
    const int equals = item.Find('=');
    if (equals < 0) continue;
    const CString name = item.Left(equals);
    if (!CheckParaName(name)) continue;
    layer.names.Add(name);
    layer.values.Add(item.Mid(equals + 1));
  }
}

void CParaCard::CloseLayer(std::unique_ptr<DEPTHZONE>& layer) {
  if (!layer) return;
  // Numbered by position, which the zone insertion rule reads.
  layer->nZone = GetLayerCount() + 1;
  m_Layers.push_back(std::move(layer));
}

void CParaCard::ReadRedirections(const CString& line) {
  // Every curve of the name takes the target; without configured curves in
  // that direction the redirection is kept as read.
  auto redirect = [](CStringArray& names, CStringArray& redirs, std::vector<std::pair<CString, CString>>& unconfigured,
                     const CString& name, const CString& target) {
    if (names.IsEmpty()) {
      auto same = std::find_if(unconfigured.begin(), unconfigured.end(),
                               [&](const auto& r) { return SameName(r.first, name); });
      if (same != unconfigured.end()) same->second = target;
      else unconfigured.emplace_back(name, target);
      return;
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
      if (SameName(names[i], name)) redirs.SetAtGrow(i, target);
  };
  for (const CString& item : SplitItems(line.str(), ",")) {
    const int in = item.Find('<');
    if (in >= 0) {
      const CString name = item.Left(in);
      const CString value = item.Mid(in + 1);
      double rlev = 0;
      if (SameName(name, "RLEV")) {
        // A value that is no number leaves RLEV as it was.
        if (ParseNumber(value.str(), rlev)) m_dRLEV = static_cast<float>(rlev);
      } else {
        redirect(m_InNames, m_InRedirs, m_InUnconfigured, name, value);
      }
      continue;
    }
    const int out = item.Find('>');
    if (out >= 0) redirect(m_OutNames, m_OutRedirs, m_OutUnconfigured, item.Left(out), item.Mid(out + 1));
  }
}
