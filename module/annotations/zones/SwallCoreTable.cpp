// The sidewall cores' table: read in the table's own order when the object
// is bound or loaded, rewritten from the cores after every edit. Only a
// table of core records is read or written; a failed write is reported and
// leaves the cores, the data flags and the table as they were.
#include <algorithm>
#include <vector>

#include "module/annotations/zones/SwallCoreObj.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/annotations/zones/ZoneTable.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
// The library copies records at the table's own length: only core records will do.
bool HoldsCores(CVokIO& file, int table) {
  return file.GetTableRecordLength(table) == static_cast<int>(sizeof(SWALL_CORE_POINT));
}
}  // namespace

void CSwallCoreObj::ReadZoneData() {
  RemoveData();
  m_CoreRects.clear();
  m_bNoData = 1;
  CVokIO file(m_WellName);
  if (file.Open(VOK_OPEN_READ)) {
    m_bFileOpen = 1;
    const int table = file.OpenTable(m_VokObjName);
    if (table >= 0 && !HoldsCores(file, table)) {
      AfxMessageBox(IDS_CORE_TABLE_NOT_CORES, MB_ICONEXCLAMATION, m_VokObjName);
    } else if (table >= 0) {
      std::vector<SWALL_CORE_POINT> records(static_cast<size_t>(std::max(file.GetTableRecordCount(table), 0)));
      const int count = static_cast<int>(records.size());
      if (count > 0) {
        m_bObjFound = 1;
        const int read = file.ReadTableRecord(table, 0, count, records.data());
        for (int i = 0; i < read; ++i) m_Points.push_back(new SWALL_CORE_POINT(records[static_cast<size_t>(i)]));
      }
      m_bNoData = 0;
    }
    if (table >= 0) file.CloseTable(table);
    file.Close();
  }
  // The selection names cores by index: only those still there stay.
  std::erase_if(m_SelPointIndex.Items(), [this](WORD index) { return index >= PointCount(); });
  if (!Point(m_nCurPoint)) m_nCurPoint = -1;
  m_bReload = 0;
}

void CSwallCoreObj::WriteZoneData() {
  // A failed write keeps the cores as edited and the flags as they were,
  // and announces nothing: the announcement would re-read the old table.
  CEditStep step(m_pDocument, IDS_UNDO_DATA);
  CVokIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READWRITE)) {
    AfxMessageBox(IDS_CORE_FILE_OPEN_FAILED, MB_ICONEXCLAMATION, m_WellName);
    return;
  }
  const bool written = WriteCoreTable(file, step);
  file.Close();
  if (!written) return;
  m_bNoData = 0;
  step.Commit();
  SetUpdateVokObject(m_WellName, m_VokObjName, VOK_UPDATE_TABLE);
}

bool CSwallCoreObj::WriteCoreTable(CVokIO& file, CEditStep& step) {
  // The table as it was, for undo, before it is created, rewritten or deleted.
  step.BackupTable(m_WellName, m_VokObjName);
  const bool none = m_Points.empty();
  bool created = false;
  const int table = none ? file.OpenTable(m_VokObjName)
                         : corvane::zone_table::OpenOrCreate(file, m_VokObjName, kTableKind, created);
  // No cores and no table: there is nothing to write.
  if (none && table < 0) return true;
  if (table <= 0) {
    AfxMessageBox(IDS_CORE_TABLE_WRITE_FAILED, MB_ICONEXCLAMATION, m_VokObjName);
    return false;
  }
  if (!HoldsCores(file, table)) {
    file.CloseTable(table);
    if (created) file.DeleteObject(m_VokObjName);
    AfxMessageBox(IDS_CORE_TABLE_NOT_CORES, MB_ICONEXCLAMATION, m_VokObjName);
    return false;
  }
  bool written = false;
  if (none) {
    file.CloseTable(table);
    written = file.DeleteObject(m_VokObjName) != FALSE;
  } else {
    std::vector<SWALL_CORE_POINT> records;
    records.reserve(m_Points.size());
    for (int i = 0; i < PointCount(); ++i) records.push_back(*Core(i));
    const int count = static_cast<int>(records.size());
    // The records first, then the count: a write that fails leaves the table as it was.
    written = file.WriteTableRecord(table, 0, count, records.data()) == count && file.SetTableRecordCount(table, count);
    file.CloseTable(table);
  }
  if (!written) AfxMessageBox(IDS_CORE_TABLE_WRITE_FAILED, MB_ICONEXCLAMATION, m_VokObjName);
  return written;
}
