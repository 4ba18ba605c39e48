#include "TrackTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "module/res/ModuleResources.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "suite/drawres/res/DrawResResources.h"
#include "suite/plotbase/PlotBaseIds.h"

TrackTempDir::TrackTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-track-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TrackTempDir::~TrackTempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

namespace {
// Settings and resources must be in place before the document is built.
struct Environment {
  explicit Environment(const TrackTempDir& temp) {
    CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
    ResourceRegistry::Instance().Reset();
    AfxResetHeadlessUi();
    RegisterPlotBaseResources();
    RegisterDrawResResources();
    RegisterModuleResources();
    CDrawObj::ResetGesture();
    CDrawObj::c_ToolShape = TOOL_SELECT;
  }
};
}  // namespace

TrackTest::TrackTest() {
  Environment environment(temp);
  doc.SetRect(CRect(0, 0, 2000, 3000));
}

TrackTest::~TrackTest() {
  for (CDrawObj* obj : owned) delete obj;
  CDrawObj::ResetGesture();
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
}

CTrackObj* TrackTest::NewTrack(const CRect& rect, double top, double bottom, CDrawObj* parent) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(rect, parent, &doc, top, bottom);
  if (!parent) owned.push_back(track);
  return track;
}

std::vector<BYTE> StoreRecord(CObject& obj, CCorvaneDoc& doc) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    obj.Serialize(ar);
    ar.Close();
  }
  return file.Detach();
}

void LoadRecord(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  ar.m_pDocument = &doc;
  obj.Serialize(ar);
  ar.Close();
}

long FindBytes(const std::vector<BYTE>& bytes, const std::string& text, size_t from) {
  const std::string haystack(bytes.begin(), bytes.end());
  const size_t at = haystack.find(text, from);
  return at == std::string::npos ? -1 : static_cast<long>(at);
}

namespace {
std::vector<const RecordedOp*> OfKinds(const CRecordingDC& dc, std::initializer_list<DrawKind> kinds) {
  std::vector<const RecordedOp*> found;
  for (const RecordedOp& op : dc.Ops())
    for (DrawKind kind : kinds)
      if (op.kind == kind) found.push_back(&op);
  return found;
}
}  // namespace

std::vector<const RecordedOp*> Fills(const CRecordingDC& dc) { return OfKinds(dc, {DrawKind::FillRect}); }
std::vector<const RecordedOp*> Texts(const CRecordingDC& dc) { return OfKinds(dc, {DrawKind::TextOut}); }
std::vector<const RecordedOp*> Lines(const CRecordingDC& dc) { return OfKinds(dc, {DrawKind::LineTo, DrawKind::Polyline}); }
