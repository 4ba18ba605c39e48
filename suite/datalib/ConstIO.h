#pragma once
// Constants of an open data file, such as the elevation "EGL".
#include "platform/core/WinTypes.h"

class CVokIO;

class CConstIO {
 public:
  explicit CConstIO(CVokIO* file) : m_file(file) {}

  // Nonzero when the file is open.
  BOOL Open();
  void Close() { m_open = false; }
  // Nonzero when the constant exists (names compared ignoring case).
  BOOL ReadConst(const char* name, float& value);
  BOOL WriteConst(const char* name, float value);

 private:
  CVokIO* m_file;
  bool m_open = false;
};
