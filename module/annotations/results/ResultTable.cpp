// The result table of the well data file: read into the zones when the
// object is bound, rewritten after every edit. A write that fails is told to
// the user and changes nothing else: the zones stay as edited and drawn, and
// only a table really written is announced (its re-read would otherwise drop
// the edit).
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultRecord.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/annotations/zones/ZoneTable.h"
#include "module/objects/base/VokTables.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
// The code field of the result table's definition.
constexpr int kCodeField = 4;
// Records are read this many at a time.
constexpr int kReadChunk = 256;

constexpr int kRecordLength = static_cast<int>(sizeof(RESULT_RECORD));

// Zones sort by top, equal tops keeping their table order; a top that is no
// number sorts first, so the order stays one.
float SortKey(const DEPTH_ZONE* zone) {
  return std::isnan(zone->fTop) ? -std::numeric_limits<float>::infinity() : zone->fTop;
}
}  // namespace

// ---- reading ------------------------------------------------------------------------------

void CResultObj::ReadZoneData() {
  RemoveData();
  // The names belong to the file read now, not to one read before.
  m_CodeNames.RemoveAll();
  m_bNoData = 1;
  CVokIO file(m_WellName);
  if (file.Open(VOK_OPEN_READ)) {
    m_bFileOpen = 1;
    const int table = file.OpenTable(m_VokObjName);
    if (table > 0) {
      ReadCodeNames(file, table);
      // The library copies whole records of the table's own length.
      if (file.GetTableRecordLength(table) != kRecordLength) {
        AfxMessageBox(IDS_RESULT_TABLE_NOT_RESULTS, MB_ICONEXCLAMATION, m_VokObjName);
      } else {
        const int count = file.GetTableRecordCount(table);
        if (count > 0) m_bObjFound = 1;
        std::vector<RESULT_RECORD> records(static_cast<size_t>(std::min(std::max(count, 0), kReadChunk)));
        for (int first = 0; first < count;) {
          const int read = file.ReadTableRecord(table, first, std::min(kReadChunk, count - first), records.data());
          if (read <= 0) break;
          for (int i = 0; i < read; ++i)
            m_Zones.push_back(corvane::result_record::ZoneFromRecord(records[static_cast<size_t>(i)]).release());
          first += read;
        }
        std::stable_sort(m_Zones.begin(), m_Zones.end(),
                         [](const DEPTH_ZONE* a, const DEPTH_ZONE* b) { return SortKey(a) < SortKey(b); });
        CorrectOrder(0, 1);
        m_bNoData = 0;
      }
      file.CloseTable(table);
    }
    file.Close();
  }
  m_bReload = 0;
}

void CResultObj::ReadCodeNames(CVokIO& file, int table) {
  const tagVOK_DEFAULT_TABLE* definition = corvane::vok_tables::FindDefinition(file, table, m_VokObjName);
  if (!definition || definition->GetFieldCount() <= kCodeField) return;
  const tagVOK_TABLE_FIELD& field = definition->fields[static_cast<size_t>(kCodeField)];
  const int options = std::min<int>(field.optionCount, VOK_MAX_OPTIONS);
  if (options < 2) return;
  for (int i = 0; i < options; ++i)
    m_CodeNames.Add(CString(corvane::FromField(field.options[i], sizeof field.options[i]).c_str()));
}

// ---- writing ------------------------------------------------------------------------------

void CResultObj::WriteZoneData() {
  CEditStep step(m_pDocument, IDS_UNDO_DATA);
  if (!WriteTable(step)) return;
  step.Commit();
  m_bNoData = 0;
  m_bReload = 0;
  SetUpdateVokObject(m_WellName, m_VokObjName, VOK_UPDATE_TABLE);
}

bool CResultObj::WriteTable(CEditStep& step) {
  CVokIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READWRITE) || !file.IsWritable()) {
    AfxMessageBox(IDS_TABLE_SAVE_FAILED, MB_ICONEXCLAMATION);
    return false;
  }
  step.BackupTable(m_WellName, m_VokObjName);
  bool created = false;
  const int table = corvane::zone_table::OpenOrCreate(file, m_VokObjName, kTableKind, created);
  if (table <= 0) {
    AfxMessageBox(IDS_TABLE_SAVE_FAILED, MB_ICONEXCLAMATION);
    return false;
  }
  if (file.GetTableRecordLength(table) != kRecordLength) {
    file.CloseTable(table);
    if (created) file.DeleteObject(m_VokObjName);
    AfxMessageBox(IDS_RESULT_TABLE_NOT_RESULTS, MB_ICONEXCLAMATION, m_VokObjName);
    return false;
  }
  const int count = ZoneCount();
  bool written = true;
  if (count > 0) {
    std::vector<RESULT_RECORD> records;
    records.reserve(static_cast<size_t>(count));
    double cumulative = 0;
    for (int i = 0; i < count; ++i) records.push_back(corvane::result_record::MakeRecord(*ResultZone(i), cumulative));
    // The records first, then the count: a failed write leaves the count as it was.
    written = file.WriteTableRecord(table, 0, count, records.data()) == count && file.SetTableRecordCount(table, count);
    file.CloseTable(table);
  } else {
    // A result without zones keeps no table.
    file.CloseTable(table);
    written = file.DeleteObject(m_VokObjName);
  }
  file.Close();
  if (!written) AfxMessageBox(IDS_TABLE_SAVE_FAILED, MB_ICONEXCLAMATION);
  return written;
}
