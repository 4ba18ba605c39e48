/*
 * Lays out and draws UTF-8 text using the backend's MeasureText and MeasureFont. DrawText strips
 * mnemonic marks, splits the text into lines, wraps or shortens them and places tabbed pieces,
 * then either writes the size into the rectangle or sends each piece through TextOut, which calls
 * Render. DrawText and DrawState change the state only between SaveDC and RestoreDC, so the
 * caller's alignment, clip and colours come back afterwards.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"

namespace {

// The views point into text, which must outlive them. Empty text gives one empty line, and a final
// newline adds another, so "a\n" yields two. In single-line mode newlines stay in the text.
std::vector<std::string_view> SplitLines(std::string_view text, bool singleLine) {
  std::vector<std::string_view> lines;
  if (singleLine) {
    lines.push_back(text);
    return lines;
  }
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Without DT_NOPREFIX '&' marks a mnemonic and "&&" stands for '&'.
std::string StripPrefixes(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The character after '&' is copied whatever it is, so "&File" becomes "File"; a lone '&' at
    // the end is dropped.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    out += text[i];
  }
  return out;
}

// UTF-8 continuation bytes have 10 as their top bits, so stepping back over them finds the lead
// byte. With a three-byte character ending at 3 the result is 0.
size_t PreviousCharStart(std::string_view text, size_t end) {
  size_t i = end;
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
  }
  return i;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The pieces a line may break between: runs of blanks, runs of other
// single-byte characters (words), and each multi-byte character on its own,
// since ideographic text breaks between any two characters.
std::vector<std::string_view> BreakUnits(std::string_view line) {
  std::vector<std::string_view> units;
  size_t i = 0;
  while (i < line.size()) {
    const unsigned char lead = static_cast<unsigned char>(line[i]);
    size_t end = i + 1;
    if (lead >= 0x80) {
      while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    } else {
      // A run ends where blanks and other characters meet or a multi-byte character starts: "ab
      // cd" gives "ab", the two blanks and "cd".
      const bool blank = IsBlank(line[i]);
      while (end < line.size() && static_cast<unsigned char>(line[end]) < 0x80 && IsBlank(line[end]) == blank) {
        ++end;
      }
    }
    units.push_back(line.substr(i, end - i));
    i = end;
  }
  return units;
}

// Breaks a line so that each piece fits the width, as DT_WORDBREAK does:
// blanks at a break are dropped, and a word wider than the width stays whole.
std::vector<std::string> WrapLine(std::string_view line, int width,
                                  const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> out;
  std::string current;
  std::string blanks;  // blanks waiting between the current text and the next word
  for (std::string_view unit : BreakUnits(line)) {
    if (IsBlank(unit.front())) {
      // Current is empty only before the first word, so leading blanks are dropped. Trailing
      // blanks are collected but never joined to anything.
      if (!current.empty()) blanks += unit;
      continue;
    }
    std::string candidate = current + blanks + std::string(unit);
    // At width 5 and one unit per character, "ab cd ef" becomes "ab cd" and "ef". An empty current
    // skips the test, which lets an overlong word stand alone.
    if (!current.empty() && measure(candidate) > width) {
      out.push_back(current);
      candidate = std::string(unit);
    }
    current = std::move(candidate);
    blanks.clear();
  }
  // This also runs when no word was found, so a blank line still yields one empty piece and takes
  // up its height.
  out.push_back(current);
  return out;
}

// A line as drawn: pieces at offsets from its start, and its whole width.
// With tab expansion a tab moves to the next stop of eight average
// character widths; otherwise the line is one piece.
struct LaidLine {
  std::vector<std::pair<int, std::string>> pieces;
  int width = 0;
};

LaidLine LayOutLine(const std::string& line, bool expandTabs, int tabStop,
                    const std::function<int(std::string_view)>& measure) {
  LaidLine laid;
  // Stops are found by dividing by tabStop, so zero must not get past this test.
  if (!expandTabs || tabStop <= 0 || line.find('\t') == std::string::npos) {
    laid.width = line.empty() ? 0 : measure(line);
    if (!line.empty()) laid.pieces.emplace_back(0, line);
    return laid;
  }
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    const std::string piece = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (!piece.empty()) {
      laid.pieces.emplace_back(laid.width, piece);
      laid.width += measure(piece);
    }
    if (tab == std::string::npos) break;
    // Always moves to a stop beyond the current width: with stops every 40, a width of 25 goes to
    // 40 and a width of 40 goes to 80.
    laid.width = (laid.width / tabStop + 1) * tabStop;
    start = tab + 1;
  }
  return laid;
}

}  // namespace

// Shortens a line to fit the width, whole characters only, ending in "...".
std::string CDC::FitWithEllipsis(std::string_view line, int width) {
  if (MeasureText(line).cx <= width) return std::string(line);
  size_t keep = line.size();
  // Each round drops one more character and measures again with the dots attached. If nothing
  // fits, the dots alone are returned, even when they are too wide.
  while (keep > 0) {
    keep = PreviousCharStart(line, keep);
    std::string candidate = std::string(line.substr(0, keep)) + "...";
    if (MeasureText(candidate).cx <= width) return candidate;
  }
  return "...";
}

BOOL CDC::TextOut(int x, int y, const char* text, int length) {
  if (!text || length < 0) return FALSE;
  const std::string_view view(text, static_cast<size_t>(length));
  const bool updateCp = (m_state.textAlign & TA_UPDATECP) != 0;
  DrawCall call;
  call.kind = DrawKind::TextOut;
  // With TA_UPDATECP the given x and y are ignored. The position moves right by the text's width
  // after Render, so the next call carries on where this one ended.
  call.point = updateCp ? m_state.position : CPoint(x, y);
  call.text = view;
  Render(call);
  if (updateCp) m_state.position.x += MeasureText(view).cx;
  return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int length) {
  // Empty or null text has no width but still reports the font's height.
  if (!text || length <= 0) return CSize(0, MeasureFont().tmHeight);
  return MeasureText(std::string_view(text, static_cast<size_t>(length)));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) {
  if (!metrics) return FALSE;
  *metrics = MeasureFont();
  return TRUE;
}

int CDC::DrawText(const CString& text, CRect* rect, UINT format) {
  return DrawText(text.c_str(), text.GetLength(), rect, format);
}

int CDC::DrawText(const char* text, int length, CRect* rect, UINT format) {
  if (!text || !rect) return 0;
  // A negative length means the text is null-terminated, and must be resolved before the string is
  // built.
  if (length < 0) length = static_cast<int>(std::char_traits<char>::length(text));
  std::string shown(text, static_cast<size_t>(length));
  if (!(format & DT_NOPREFIX)) shown = StripPrefixes(shown);
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  // DT_SINGLELINE overrides word breaking, and word breaking in turn overrides DT_END_ELLIPSIS.
  const bool wordBreak = (format & DT_WORDBREAK) != 0 && !singleLine;
  const auto measure = [this](std::string_view piece) { return MeasureText(piece).cx; };
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(shown, singleLine)) {
    if (wordBreak) {
      for (std::string& piece : WrapLine(line, rect->Width(), measure)) lines.push_back(std::move(piece));
    } else {
      lines.push_back((format & DT_END_ELLIPSIS) ? FitWithEllipsis(line, rect->Width()) : std::string(line));
    }
  }
  const TEXTMETRIC metrics = MeasureFont();
  const int lineHeight = metrics.tmHeight;
  const bool expandTabs = (format & DT_EXPANDTABS) != 0;
  std::vector<LaidLine> laid;
  int widest = 0;
  for (const std::string& line : lines) {
    laid.push_back(LayOutLine(line, expandTabs, 8 * metrics.tmAveCharWidth, measure));
    widest = std::max(widest, laid.back().width);
  }
  const int height = lineHeight * static_cast<int>(lines.size());
  // Only the right and bottom edges are changed and nothing is drawn, so a caller can measure
  // first and then draw into the same rectangle.
  if (format & DT_CALCRECT) {
    // Broken lines keep the given width unless a word is wider.
    rect->right = rect->left + (wordBreak && lines.size() > 1 ? std::max(widest, rect->Width()) : widest);
    rect->bottom = rect->top + height;
    return height;
  }
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->Height() - height) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - height;
  }
  // The save must precede the clip and alignment changes, or RestoreDC would not undo them.
  const int saved = SaveDC();
  if (!(format & DT_NOCLIP)) IntersectClipRect(rect);
  // The positions below are left and top edges. This also clears TA_UPDATECP, which would make
  // TextOut ignore them.
  m_state.textAlign = TA_LEFT | TA_TOP;
  for (size_t i = 0; i < laid.size(); ++i, y += lineHeight) {
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (rect->Width() - laid[i].width) / 2;
    else if (format & DT_RIGHT) x = rect->right - laid[i].width;
    for (const auto& [offset, piece] : laid[i].pieces) {
      TextOut(x + offset, y, piece.c_str(), static_cast<int>(piece.size()));
    }
  }
  RestoreDC(saved);
  return height;
}

BOOL CDC::DrawState(CPoint pos, CSize /*size*/, const char* text, UINT flags) {
  if (!text) return FALSE;
  const int length = static_cast<int>(std::char_traits<char>::length(text));
  const int saved = SaveDC();
  // An opaque background under the second copy would wipe out part of the highlight.
  m_state.bkMode = TRANSPARENT;
  m_state.textAlign = TA_LEFT | TA_TOP;
  if (flags & DSS_DISABLED) {
    // Embossed: a highlight copy one pixel down-right under a shadow copy.
    CPoint offset(1, 1);
    DPtoLP(&offset);
    CPoint origin(0, 0);
    // DPtoLP also applies the origins, so the mapped zero point is subtracted to leave just the
    // distance. At two logical units per pixel and a window origin of 10, the points become 12 and
    // 10, a step of 2.
    DPtoLP(&origin);
    m_state.textColor = GetSysColor(COLOR_BTNHIGHLIGHT);
    TextOut(pos.x + offset.x - origin.x, pos.y + offset.y - origin.y, text, length);
    m_state.textColor = GetSysColor(COLOR_BTNSHADOW);
  }
  // Drawn last, so it covers the highlight where they overlap. Without DSS_DISABLED it is the only
  // copy and uses the current text colour.
  TextOut(pos.x, pos.y, text, length);
  RestoreDC(saved);
  return TRUE;
}
