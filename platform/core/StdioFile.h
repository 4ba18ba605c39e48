#pragma once
// CStdioFile: a text file read and written line by line. Failures are
// results (FALSE), never exceptions. Lines are read with LF or CR LF and
// come back without their line end; in text mode (typeText) WriteString
// writes each "\n" as CR LF.
#include "platform/core/File.h"
#include "platform/core/String.h"

class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)

 public:
  CStdioFile() = default;
  // Opens or throws CFileException, as the framework's constructor does.
  CStdioFile(const char* path, UINT flags);

  BOOL Open(const char* path, UINT flags, CFileException* error = nullptr) override;
  // The next line without its line end; FALSE at the end of the file.
  BOOL ReadString(CString& line);
  BOOL WriteString(const char* text);
  BOOL IsTextMode() const { return m_text; }

 private:
  bool m_text = false;
};
