/*
 * Copies curves and tables out of data files before they change and writes them back when a step
 * is undone or redone. SaveCurve and SaveTable open the file for reading and return a backup, or
 * null when none can be made. A backup with existed false records that the object was absent, and
 * WriteBack answers it by deleting the object. SaveAgain repeats a save with the same names and
 * range, so the same WriteBack serves both directions.
 */
#include <algorithm>
#include <cmath>

#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/UndoData.h"

namespace {
// Samples one curve backup may hold; a larger range is not kept.
constexpr double kMaxSamples = 50'000'000;
}  // namespace

std::unique_ptr<CUndo::DataBackup> CUndo::SaveCurve(const CString& file, const CString& curve, double top,
                                                    double bottom) {
  CLogIO io(file);
  if (!io.Open(VOK_OPEN_READ)) return nullptr;
  auto backup = std::make_unique<DataBackup>();
  backup->kind = DataBackup::curve;
  backup->file = file;
  backup->name = curve;
  // The range may be given either way round; the sample count below needs top to be the smaller.
  if (top > bottom) std::swap(top, bottom);
  backup->top = static_cast<float>(top);
  backup->bottom = bottom;
  const int handle = io.OpenCurve(curve);
  backup->existed = handle > 0;
  if (!backup->existed) return backup;
  io.GetCurveInfo(handle, backup->curveInfo);
  const double step = backup->curveInfo.step > 0 ? backup->curveInfo.step : 0.125;
  // Both ends are included, and adding 0.5 rounds the quotient to the nearest whole step: 1000 to
  // 1010 at step 0.125 gives 80 intervals and 81 samples. The limit is tested while the count is
  // still a double, before it is narrowed to int.
  const double count = std::floor((bottom - top) / step + 0.5) + 1;
  if (count > kMaxSamples) {
    io.CloseCurve(handle);
    return nullptr;
  }
  // Filled with the null value first, so samples the read does not supply are null rather than
  // zero.
  backup->samples.assign(static_cast<size_t>(count), VOK_NULL_VALUE);
  io.ReadCurve(handle, backup->top, static_cast<int>(count), backup->samples.data());
  io.CloseCurve(handle);
  return backup;
}

std::unique_ptr<CUndo::DataBackup> CUndo::SaveTable(const CString& file, const CString& table) {
  CVokIO io(file);
  if (!io.Open(VOK_OPEN_READ)) return nullptr;
  auto backup = std::make_unique<DataBackup>();
  backup->kind = DataBackup::table;
  backup->file = file;
  backup->name = table;
  const int handle = io.OpenTable(table);
  backup->existed = handle > 0;
  if (!backup->existed) return backup;
  io.GetObjectEntry(handle, backup->entry);
  // Negative results are raised to 0, as they would become huge sizes in the product below.
  backup->recordLength = std::max(0, io.GetTableRecordLength(handle));
  backup->recordCount = std::max(0, io.GetTableRecordCount(handle));
  backup->records.assign(static_cast<size_t>(backup->recordLength) * static_cast<size_t>(backup->recordCount), 0);
  if (!backup->records.empty()) io.ReadTableRecord(handle, 0, backup->recordCount, backup->records.data());
  io.CloseTable(handle);
  return backup;
}

std::unique_ptr<CUndo::DataBackup> CUndo::SaveAgain(const DataBackup& before) {
  if (before.kind == DataBackup::table) return SaveTable(before.file, before.name);
  return SaveCurve(before.file, before.name, before.top, before.bottom);
}

namespace {

// The curve is closed before it is deleted. A curve that has vanished since the backup is created
// again from its saved record before the samples are written from top.
void WriteCurveBack(CLogIO& io, const CUndo::DataBackup& backup) {
  int handle = io.OpenCurve(backup.name);
  if (!backup.existed) {
    if (handle > 0) io.CloseCurve(handle);
    io.DeleteObject(backup.name);
    return;
  }
  if (handle <= 0) handle = io.CreateCurve(backup.curveInfo, 0);
  if (handle <= 0) return;
  if (!backup.samples.empty())
    io.WriteCurve(handle, backup.top, static_cast<int>(backup.samples.size()), backup.samples.data());
  io.CloseCurve(handle);
}

void WriteTableBack(CVokIO& io, const CUndo::DataBackup& backup) {
  int handle = io.OpenTable(backup.name);
  if (!backup.existed) {
    if (handle > 0) io.CloseTable(handle);
    io.DeleteObject(backup.name);
    return;
  }
  if (handle <= 0) {
    handle = io.CreateTable(0, backup.name, 0, 0);
    // A new table gets its saved entry back, which carries the kind that readers use to find its
    // columns.
    if (handle > 0) io.SetObjectEntry(handle, backup.entry);
  }
  if (handle <= 0) return;
  // The saved bytes are cut into records of the saved length, so they are written only to a table
  // with that same length. The count is set first, so records added since the backup do not
  // remain.
  if (io.GetTableRecordLength(handle) == backup.recordLength) {
    io.SetTableRecordCount(handle, backup.recordCount);
    if (backup.recordCount > 0) io.WriteTableRecord(handle, 0, backup.recordCount, backup.records.data());
  }
  io.CloseTable(handle);
}

}  // namespace

void CUndo::WriteBack(const DataBackup& backup) {
  CLogIO io(backup.file);
  if (!io.Open(VOK_OPEN_READWRITE_DENYWRITE)) return;
  if (backup.kind == DataBackup::curve) WriteCurveBack(io, backup);
  else WriteTableBack(io, backup);
  // The file is closed before the update is announced, so whoever reads the object in response
  // finds it written and the file released.
  io.Close();
  SetUpdateVokObject(backup.file, backup.name, backup.kind == DataBackup::curve ? VOK_UPDATE_CURVE : VOK_UPDATE_TABLE);
}
