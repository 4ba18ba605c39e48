/*
 * Reads and writes named constants through a borrowed file; access needs a successful Open and a
 * file that is still open.
 */
#include "suite/datalib/ConstIO.h"

#include "suite/datalib/VokIO.h"

BOOL CConstIO::Open() {
  m_open = m_file && m_file->IsOpen();
  return m_open;
}

BOOL CConstIO::ReadConst(const char* name, float& value) {
  return m_open && m_file->IsOpen() && m_file->ReadConstValue(name, value);
}

BOOL CConstIO::WriteConst(const char* name, float value) {
  return m_open && m_file->IsOpen() && m_file->WriteConstValue(name, value);
}
