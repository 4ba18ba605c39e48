/*
 * Opens a data file and one of its curves, and keeps the curve's record for its callers. The
 * handle is above 0 only once file, curve and record were all obtained, and reads depend on it.
 */
#include "module/curves/CurveFile.h"

#include <algorithm>

#include "module/objects/base/VokDrawObj.h"

CCurveFile::CCurveFile(const CString& path, const CString& name, int openFlags) : m_file(path) {
  // "########" stands for no data file of its own.
  if (path.IsEmpty() || corvane::EqualsNoCase(path.str(), kNoWellName) || !FitsRecord(name) ||
      !m_file.Open(openFlags))
    return;
  m_handle = m_file.OpenCurve(name);
  if (m_handle > 0 && !m_file.GetCurveInfo(m_handle, m_info)) {
    m_file.CloseCurve(m_handle);
    // Reset so that the destructor does not close the curve a second time.
    m_handle = -1;
  }
}

CCurveFile::~CCurveFile() {
  if (m_handle > 0) m_file.CloseCurve(m_handle);
  m_file.Close();
}

CString CCurveFile::DepthUnit() const { return corvane::FromField(m_info.depthUnit, sizeof m_info.depthUnit); }

int CCurveFile::Read(double top, int count, float* buffer) {
  if (!IsOpen() || count <= 0 || !buffer) return 0;
  return m_file.ReadCurve(m_handle, static_cast<float>(top), count, buffer);
}

double CCurveFile::StoredBottom() {
  if (!IsOpen()) return m_info.top - m_info.step;
  const int stored = m_file.GetStoredSampleCount(m_handle);
  // With top 1000, step 0.125 and 81 stored samples this gives 1010; with none, one step above the
  // top.
  return std::min<double>(m_info.bottom, m_info.top + (stored - 1.0) * m_info.step);
}

bool CCurveFile::FitsRecord(const CString& name) {
  return !name.IsEmpty() && name.GetLength() <= VOK_NAME_MAX;
}
