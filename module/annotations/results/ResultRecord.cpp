#include "module/annotations/results/ResultRecord.h"

#include <cmath>
#include <cstring>

namespace corvane::result_record {

namespace {

constexpr std::string_view kSeparator = "cr";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// The depth at the start of a text: the C library's reading; 0 when there
// is no number, or none a float can hold.
float LeadingDepth(std::string_view text) {
  const auto value = static_cast<float>(corvane::ParseDouble(text));
  return std::isfinite(value) ? value : 0.0f;
}

// The text after its first blank, leading blanks removed; unchanged without a blank.
std::string_view AfterFirstBlank(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : TrimLeft(text.substr(blank + 1));
}

// CR LF, vertical tab and LF all become the letters "cr".
std::string UnifySeparators(std::string_view text) {
  std::string unified;
  unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n' || c == '\v') unified += kSeparator;
    else unified += c;
  }
  return unified;
}

std::string FormatItem(const INTERLINING_TYPE& interline) {
  return corvane::Format("%9.4f %9.4f %s", static_cast<double>(interline.fTop), static_cast<double>(interline.fBottom),
                         corvane::FromField(interline.szName, sizeof interline.szName).c_str());
}

}  // namespace

std::string FormatInterlines(const RESULT_DATA& zone, bool* allFit) {
  std::string text;
  bool fit = true;
  for (int i = 0; i < zone.InterlineCount(); ++i) {
    const std::string item = (i > 0 ? std::string(kSeparator) : std::string()) + FormatItem(*zone.Interline(i));
    // A cut item would read back as another interlayer: none is written in part.
    if (text.size() + item.size() > kMaxInterlineText) {
      fit = false;
      break;
    }
    text += item;
  }
  if (allFit) *allFit = fit;
  return text;
}

void ParseInterlines(std::string_view stored, RESULT_DATA& zone) {
  const std::string unified = UnifySeparators(stored);
  std::string_view text = unified;
  int id = 0;
  while (!text.empty()) {
    std::string_view item;
    const size_t separator = text.find(kSeparator);
    if (separator == std::string_view::npos) {
      item = text;
      text = {};
    } else {
      item = text.substr(0, separator);
      text = TrimLeft(text.substr(separator + kSeparator.size()));
    }
    item = TrimLeft(item);
    auto* interline = new INTERLINING_TYPE;
    interline->nId = id++;
    interline->fTop = LeadingDepth(item);
    item = AfterFirstBlank(item);
    interline->fBottom = LeadingDepth(item);
    item = AfterFirstBlank(item);
    corvane::CopyToField(interline->szName, sizeof interline->szName, item);
    zone.InsertInterline(zone.InterlineCount(), interline);
  }
}

RESULT_RECORD MakeRecord(const RESULT_DATA& zone, double& cumulative) {
  RESULT_RECORD record;
  record.nOrder = zone.nOrder;
  record.fTop = zone.fTop;
  record.fBottom = zone.fBottom;
  std::memcpy(record.szName, zone.szName, sizeof record.szName);
  record.nResult = zone.nResult;
  record.fEffThick = static_cast<float>(static_cast<double>(zone.fBottom - zone.fTop) - zone.InterlineThickness());
  cumulative += static_cast<double>(record.fEffThick);
  record.fSumThick = static_cast<float>(cumulative);
  const std::string text = FormatInterlines(zone);
  std::memcpy(record.szInterline, text.data(), text.size());
  return record;
}

std::unique_ptr<RESULT_DATA> ZoneFromRecord(const RESULT_RECORD& record) {
  auto zone = std::make_unique<RESULT_DATA>();
  zone->nOrder = record.nOrder;
  zone->fTop = record.fTop;
  zone->fBottom = record.fBottom;
  std::memcpy(zone->szName, record.szName, sizeof zone->szName);
  zone->nResult = record.nResult;
  // A record of another writer may fill the field without a terminator.
  ParseInterlines(corvane::FromField(record.szInterline, sizeof record.szInterline), *zone);
  return zone;
}

}  // namespace corvane::result_record
