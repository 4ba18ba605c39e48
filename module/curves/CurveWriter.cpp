/*
 * Opens a data file and one curve in it for a single edit, which is undone as one step. A caller
 * checks that the file is open, then calls Create for a missing curve or Cover for one too short,
 * and Write last. Each of these relies on m_info, read again whenever the curve's extent changes.
 * The destructor closes the curve before the file and announces a change only after both.
 */
#include "module/curves/CurveWriter.h"

#include <algorithm>
#include <cmath>

#include "module/curves/CurveFile.h"
#include "suite/datalib/VokUpdateHub.h"

CCurveWriter::CCurveWriter(CDocument* doc, UINT undoId, const CString& path, const CString& name)
    : m_path(path), m_name(name), m_file(path), m_step(doc, undoId) {
  m_fileOpen = !path.IsEmpty() && m_file.Open(VOK_OPEN_READWRITE_DENYWRITE, 1024, 512, 0);
  if (!m_fileOpen || !CCurveFile::FitsRecord(name)) return;
  m_handle = m_file.OpenCurve(name);
  if (m_handle > 0 && !m_file.GetCurveInfo(m_handle, m_info)) {
    m_file.CloseCurve(m_handle);
    m_handle = -1;
  }
}

CCurveWriter::~CCurveWriter() {
  if (m_handle > 0) m_file.CloseCurve(m_handle);
  // A curve created for samples that never came is taken out again.
  if (m_created && !m_step.IsCommitted()) {
    m_file.DeleteObject(m_name);
    m_changed = false;
  }
  if (m_fileOpen) m_file.Close();
  // Cover alone sets m_changed, so a widened curve is announced even when no samples followed.
  if (m_changed) SetUpdateVokObject(m_path, m_name, VOK_UPDATE_CURVE);
}

double CCurveWriter::OnGrid(double depth) const {
  if (!CurveOpen() || !(m_info.step > 0)) return depth;
  // Rounds to the nearest sample counted from the curve's top: with top 1000 and step 0.125, depth
  // 1000.3 is 2.4 steps down and becomes 1000.25.
  return std::floor((depth - m_info.top) / m_info.step + 0.5) * m_info.step + m_info.top;
}

bool CCurveWriter::Create(const tagVOK_CURVE& record) {
  if (!m_fileOpen || CurveOpen() || !CCurveFile::FitsRecord(m_name)) return false;
  // Backed up while missing: undoing the edit deletes the curve.
  m_step.BackupCurve(m_path, m_name, record.top, record.bottom);
  m_handle = m_file.CreateCurve(record, 0);
  if (m_handle <= 0 || !m_file.GetCurveInfo(m_handle, m_info)) return false;
  m_created = true;
  return true;
}

bool CCurveWriter::Cover(double top, double bottom) {
  if (!CurveOpen()) return false;
  if (top >= m_info.top - m_info.step / 2 && bottom <= m_info.bottom + m_info.step / 2) return true;
  const double from = std::min<double>(m_info.top, top);
  const double to = std::max<double>(m_info.bottom, bottom);
  if (!m_file.ExpandDepth(m_handle, static_cast<float>(from), static_cast<float>(to))) return false;
  m_changed = true;
  return m_file.GetCurveInfo(m_handle, m_info) != FALSE;
}

int CCurveWriter::Write(double top, const float* values, int count) {
  if (!CurveOpen() || !values || count <= 0 || !(m_info.step > 0)) return 0;
  const double step = m_info.step;
  const long long frames = static_cast<long long>(std::floor((m_info.bottom - m_info.top) / step + 0.5)) + 1;
  // The index is negative when top lies above the curve. Top 999.75 with 5 values on a curve from
  // 1000 at step 0.125 gives first -2, so from is 0, to is 3, and writing starts at values + 2.
  const long long first = static_cast<long long>(std::floor((top - m_info.top) / step + 0.5));
  // Only the samples inside the curve are written: those are the ones kept for undo.
  const long long from = std::max<long long>(first, 0);
  const long long to = std::min<long long>(first + count, frames);
  if (from >= to) return 0;
  const double start = m_info.top + static_cast<double>(from) * step;
  m_step.BackupCurve(m_path, m_name, start, m_info.top + static_cast<double>(to - 1) * step);
  const int written =
      m_file.WriteCurve(m_handle, static_cast<float>(start), static_cast<int>(to - from), values + (from - first));
  if (written <= 0) return 0;
  m_changed = true;
  // Committed only once samples are written; without it the destructor deletes a curve that Create
  // made.
  m_step.Commit();
  return written;
}
