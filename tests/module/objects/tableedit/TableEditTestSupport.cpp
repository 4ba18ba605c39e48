/*
 * Provides the layer table and the fixture shared by the table editor tests. LayerDefinition
 * describes the record, LayerBytes packs records in that layout and ParseLayers unpacks them, so
 * the three must agree on field order and width. The fixture gives each test a temporary
 * directory, a scripted message box and a draw object bound to a file and table. TableBytes and
 * RecordCount open the file anew to see what was really stored.
 */
#include "TableEditTestSupport.h"

#include <cstring>

#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"

IMPLEMENT_DYNCREATE(CUndoPlotDoc, CDraxelDoc)

namespace {
// Appends the value in host byte order without padding. The argument's type sets the width, which
// is why callers convert to std::int32_t explicitly.
template <typename T>
void Put(std::vector<unsigned char>& out, T value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

// Copies with memcpy because packed fields can be unaligned: THICK starts at offset 21. It moves
// the pointer on but checks no bounds, so the caller must ensure enough bytes remain.
template <typename T>
T Take(const unsigned char*& at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  at += sizeof value;
  return value;
}
}  // namespace

// The lengths add up to 39 bytes per record. Changing a field here means changing LayerBytes and
// ParseLayers in the same place.
tagVOK_DEFAULT_TABLE LayerDefinition(const char* name) {
  using M = CDefaultTableManager;
  return M::MakeTable(name, "层数据",
                      {M::MakeField("NO", "序号", "INT", 4), M::MakeField("NAME", "层名", "STRING", 8),
                       M::MakeField("TYPE", "类型", "int", 4, {"油层", "水层", "干层"}),
                       M::MakeField("LineColor", "颜色", "INT", 4), M::MakeField("CODE", "代码", "CHAR", 1),
                       M::MakeField("THICK", "厚度", "FLOAT", 4), M::MakeField("TOP", "顶深", "DOUBLE", 8),
                       M::MakeField("LEVEL", "级别", "SHORT", 2), M::MakeField("COUNT", "个数", "LONG", 4)});
}

std::vector<unsigned char> LayerBytes(const std::vector<LayerRecord>& records) {
  std::vector<unsigned char> out;
  for (const LayerRecord& r : records) {
    Put(out, std::int32_t{r.number});
    char name[8] = {};
    // Longer names are cut to 8 bytes, and a name of exactly 8 fills the field with no terminating
    // zero.
    std::memcpy(name, r.name.data(), std::min<size_t>(8, r.name.size()));
    out.insert(out.end(), name, name + 8);
    Put(out, std::int32_t{r.type});
    Put(out, std::int32_t{r.colour});
    Put(out, r.code);
    Put(out, r.thickness);
    Put(out, r.top);
    Put(out, r.level);
    Put(out, std::int32_t{r.count});
  }
  return out;
}

std::vector<LayerRecord> ParseLayers(const std::vector<unsigned char>& bytes) {
  std::vector<LayerRecord> records;
  const unsigned char* at = bytes.data();
  // An incomplete record at the end is ignored, and empty input gives no records.
  for (size_t i = 0; i + kLayerRecordLength <= bytes.size(); i += kLayerRecordLength) {
    LayerRecord r;
    r.number = Take<std::int32_t>(at);
    // The length is capped at 8 because a full name has no terminator and NO's neighbour TYPE
    // follows directly.
    r.name = std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), 8));
    at += 8;
    r.type = Take<std::int32_t>(at);
    r.colour = Take<std::int32_t>(at);
    r.code = Take<signed char>(at);
    r.thickness = Take<float>(at);
    r.top = Take<double>(at);
    r.level = Take<short>(at);
    r.count = Take<std::int32_t>(at);
    records.push_back(r);
  }
  return records;
}

void TableEditTest::SetUp() {
  m_temp = std::make_unique<TestTempDir>("corvane-tableedit");
  m_dir = m_temp->Path();
  SetUpModuleTest(*m_temp);
  CDefaultTableManager::SetSystemDir(m_dir);  // no system definitions: only the file's own count
  AfxScriptedDialogRunner().Clear();
  CVokFaults::Reset();
  m_boxes = std::make_unique<CScriptedMessageBox>();
}

// The temporary directory goes last, since TearDownModuleTest still uses it.
void TableEditTest::TearDown() {
  CVokFaults::Reset();
  m_obj.reset();
  m_boxes.reset();
  AfxScriptedDialogRunner().Clear();
  TearDownModuleTest(*m_temp);
  m_temp.reset();
}

std::string TableEditTest::MakeLayerFile(const std::vector<LayerRecord>& records) {
  const std::string path = File("well.vok");
  EXPECT_TRUE(CVokFixture(path).Definition(LayerDefinition()).Table("LAYERS", "", LayerBytes(records)).Build());
  return path;
}

// The fixture owns a single object, so the returned reference is valid until the next call or
// TearDown.
CVokDrawObj& TableEditTest::Object(const std::string& file, const char* table) {
  m_obj = std::make_unique<CVokDrawObj>();
  m_obj->SetDocument(&m_doc);
  m_obj->m_WellName = file.c_str();
  m_obj->m_VokObjName = table;
  return *m_obj;
}

std::vector<unsigned char> TableEditTest::TableBytes(const std::string& file, const char* table) {
  CVokIO io(file.c_str());
  if (!io.Open(VOK_OPEN_READ)) return {};
  const int handle = io.OpenTable(table);
  if (handle < 0) return {};
  const int count = io.GetTableRecordCount(handle);
  const int length = io.GetTableRecordLength(handle);
  // Negative counts or lengths become 0 before the cast, which would otherwise turn them into huge
  // sizes. An unreadable file, a missing table and an empty one all give an empty result;
  // RecordCount tells them apart.
  std::vector<unsigned char> bytes(static_cast<size_t>(count > 0 ? count : 0) * static_cast<size_t>(length > 0 ? length : 0));
  if (count > 0) io.ReadTableRecord(handle, 0, count, bytes.data());
  return bytes;
}

int TableEditTest::RecordCount(const std::string& file, const char* table) {
  CVokIO io(file.c_str());
  if (!io.Open(VOK_OPEN_READ)) return -2;
  const int handle = io.OpenTable(table);
  return handle < 0 ? -1 : io.GetTableRecordCount(handle);
}
