/*
 * Adds line reading and writing to CFile, turning its file exceptions into FALSE except in the
 * constructor, which throws.
 */
#include "platform/core/StdioFile.h"

#include "platform/core/TextLines.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* path, UINT flags) {
  CFileException error;
  if (!Open(path, flags, &error)) throw error;
}

BOOL CStdioFile::Open(const char* path, UINT flags, CFileException* error) {
  m_text = (flags & typeText) != 0;
  return CFile::Open(path, flags, error);
}

BOOL CStdioFile::ReadString(CString& line) {
  line.Empty();
  if (!IsOpen()) return FALSE;
  std::string text;
  // Tells an empty line from the end of the file: "a\n\n" gives "a", then an empty line with TRUE,
  // then FALSE.
  bool any = false;
  try {
    char c;
    while (Read(&c, 1) == 1) {
      any = true;
      if (c == '\n') {
        // Only the CR right before the LF is dropped; any other stays in the line.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        line = std::move(text);
        return TRUE;
      }
      text += c;
    }
  } catch (const CFileException&) {
    // line was emptied at the start, so a part read before the failure is not returned.
    return FALSE;
  }
  line = std::move(text);
  return any ? TRUE : FALSE;
}

BOOL CStdioFile::WriteString(const char* text) {
  if (!IsOpen() || !text) return FALSE;
  const std::string out = m_text ? corvane::ToCrLf(text) : std::string(text);
  try {
    Write(out.data(), static_cast<UINT>(out.size()));
  } catch (const CFileException&) {
    return FALSE;
  }
  return TRUE;
}
