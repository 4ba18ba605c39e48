/*
 * Turns text into lines and back into CR LF form, and loads files as raw bytes. The stream reader
 * works piecewise through a caller's buffer, while the splitter works on text already in memory;
 * the functions share no state beyond the stream position that ReadLine advances.
 */
#include "platform/core/TextLines.h"

#include <cstring>

#include "platform/core/PathUtil.h"

namespace corvane {

int ReadLine(std::FILE* file, char* buffer, size_t bufferSize) {
  if (!file || !buffer || bufferSize < 2) return 0;
  if (!std::fgets(buffer, static_cast<int>(bufferSize), file)) {
    buffer[0] = '\0';
    return 0;
  }
  char* lf = std::strchr(buffer, '\n');
  // No LF means the buffer filled up or the file ended, so one byte of look-ahead decides which.
  if (lf) {
    *lf = '\0';
  } else {
    // A line that filled the buffer exactly: its line end belongs to it, not to an empty next line.
    const int next = std::fgetc(file);
    if (next != '\n' && next != EOF) std::ungetc(next, file);
    if (next != '\n') return 1;
    // The LF was just consumed, so the terminator stands in for it and a CR stored last is still
    // dropped below.
    lf = buffer + std::strlen(buffer);
  }
  if (lf > buffer && lf[-1] == '\r') lf[-1] = '\0';
  return 1;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    const bool last = lf == std::string_view::npos;
    if (last) lf = text.size();
    size_t end = lf;
    // A CR ending unterminated text stays: "a\r\nb\r" gives "a" and "b\r".
    if (!last && end > start && text[end - 1] == '\r') --end;
    lines.emplace_back(text.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

bool ReadWholeFile(std::string_view path, std::string& content) {
  content.clear();
  const std::string native = ToNativePath(path);
  std::FILE* f = std::fopen(native.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) content.append(chunk, got);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  // A read error part way discards the bytes gathered so far, so the caller gets no partial
  // content.
  if (!ok) content.clear();
  return ok;
}

}  // namespace corvane
