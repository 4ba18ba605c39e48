/*
 * Builds results in memory and result tables on disk, and reads both back in forms a test can
 * compare. Zones go straight into a result's list, while records are packed to raw bytes, written
 * through a fixture and read again through CVokIO. The writer and the readers share only the path
 * in dataFile. Each reader opens that file afresh, so it reports what is stored and not what an
 * object still holds.
 */
#include "ResultsTestSupport.h"

#include <algorithm>
#include <cstring>

#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"

// Zones are appended as they come and never sorted, so the call order is the list order. The new
// zone goes to the result by raw pointer and nothing here frees it.
RESULT_DATA* ResultTest::AddResultZone(CResultObj* result, float top, float bottom,
                                       std::vector<InterlineSpec> interlines, const char* name, int code) {
  auto* zone = new RESULT_DATA;
  zone->nOrder = static_cast<int>(result->m_Zones.size()) + 1;
  zone->fTop = top;
  zone->fBottom = bottom;
  zone->SetName(name);
  zone->nResult = code;
  for (const InterlineSpec& spec : interlines) {
    auto* interline = new INTERLINING_TYPE;
    // The count is read before the insert, so ids run 0, 1, 2 while zone orders start at 1.
    interline->nId = zone->InterlineCount();
    interline->fTop = spec.top;
    interline->fBottom = spec.bottom;
    corvane::CopyToField(interline->szName, sizeof interline->szName, spec.name);
    zone->InsertInterline(zone->InterlineCount(), interline);
  }
  result->m_Zones.push_back(zone);
  return zone;
}

std::vector<std::pair<float, float>> ResultTest::Interlines(const RESULT_DATA* zone) {
  std::vector<std::pair<float, float>> depths;
  for (int i = 0; i < zone->InterlineCount(); ++i) depths.emplace_back(zone->Interline(i)->fTop, zone->Interline(i)->fBottom);
  return depths;
}

std::vector<int> ResultTest::InterlineIds(const RESULT_DATA* zone) {
  std::vector<int> ids;
  for (int i = 0; i < zone->InterlineCount(); ++i) ids.push_back(zone->Interline(i)->nId);
  return ids;
}

RESULT_RECORD ResultTest::Record(int order, float top, float bottom, const char* name, int code,
                                 const char* interlines) {
  RESULT_RECORD record;
  record.nOrder = order;
  record.fTop = top;
  record.fBottom = bottom;
  // Writes no terminator: bytes past the text keep what the record was constructed with, and a
  // name as long as the field fills it. The interline text below leaves the last byte free.
  std::memcpy(record.szName, name, std::min(std::strlen(name), sizeof record.szName));
  record.nResult = code;
  std::memcpy(record.szInterline, interlines, std::min(std::strlen(interlines), sizeof record.szInterline - 1));
  return record;
}

std::vector<unsigned char> ResultTest::Bytes(const std::vector<RESULT_RECORD>& records) {
  std::vector<unsigned char> bytes(records.size() * sizeof(RESULT_RECORD));
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
  return bytes;
}

void ResultTest::WriteResultTable(const std::vector<RESULT_RECORD>& records, const std::string& table,
                                  const std::string& kind) {
  // A failed build ends only this helper; the calling test runs on with the failure recorded.
  ASSERT_TRUE(CVokFixture(dataFile)
                  .Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); })
                  .Table(table, kind, Bytes(records))
                  .Build());
}

std::vector<RESULT_RECORD> ResultTest::ReadResultTable(const std::string& table) const {
  CVokIO file(dataFile.c_str());
  std::vector<RESULT_RECORD> records;
  if (!file.Open(VOK_OPEN_READ)) return records;
  const int handle = file.OpenTable(table.c_str());
  // The buffer is sized in RESULT_RECORDs, so a table of another record length is not read and
  // comes back empty.
  if (handle > 0 && file.GetTableRecordLength(handle) == static_cast<int>(sizeof(RESULT_RECORD))) {
    // A negative count would turn into a huge size_t, hence the floor of 0.
    records.resize(static_cast<size_t>(std::max(file.GetTableRecordCount(handle), 0)));
    if (!records.empty()) file.ReadTableRecord(handle, 0, static_cast<int>(records.size()), records.data());
  }
  return records;
}

bool ResultTest::TableExists(const std::string& table) const {
  CVokIO file(dataFile.c_str());
  return file.Open(VOK_OPEN_READ) && file.OpenTable(table.c_str()) > 0;
}

std::string ResultTest::TableKind(const std::string& table) const {
  CVokIO file(dataFile.c_str());
  if (!file.Open(VOK_OPEN_READ)) return {};
  const int handle = file.OpenTable(table.c_str());
  tagVOK_OBJECT_ENTRY entry{};
  if (handle <= 0 || !file.GetObjectEntry(handle, entry)) return {};
  return corvane::FromField(entry.kindName, sizeof entry.kindName);
}

std::vector<UINT> ResultTest::Messages() const {
  std::vector<UINT> ids;
  for (const auto& shown : boxes.Shown()) ids.push_back(shown.stringId);
  return ids;
}
