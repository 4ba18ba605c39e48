#include "fuzz/support/FuzzHost.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <streambuf>

#include "hosts/cli/host/CliHost.h"
#include "hosts/common/PlotExporter.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/MessageBox.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "render/ImageDC.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/wellbase/WellBase.h"

#ifndef CORVANE_BUILD_SHARE_DIR
#define CORVANE_BUILD_SHARE_DIR ""
#endif

namespace fs = std::filesystem;

namespace {

// Messages of refused inputs are expected by the thousand; nobody reads them.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};
NullBuffer g_nullBuffer;
std::ostream g_null(&g_nullBuffer);

// Boxes answer their default button; unlike the command's, they keep nothing,
// so a process that refuses millions of inputs does not grow.
class FuzzMessageBox : public IMessageBoxHost {
 public:
  explicit FuzzMessageBox(std::ostream& to) : m_to(to) {}
  int Show(const MessageBoxRequest& request) override {
    m_to << "message: " << request.text << '\n';
    return DefaultMessageBoxAnswer(request.flags);
  }

 private:
  std::ostream& m_to;
};

// Windows paint as on the headless screen, without the text of every drawing
// operation that the headless host keeps for tests to read.
class FuzzWindowHost : public CHeadlessWindowHost {
 public:
  void Drawn(CWnd*, const CRecordingDC&, bool) override {}
};

// Tens of pixels a page: what is drawn is what a page shows, at a cost the fuzzer can run often.
constexpr int kImageDpi = 10;

std::string ScratchFolder() {
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
  const fs::path folder = base / ("corvane-fuzz-" + std::to_string(getpid()));
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  return folder.string() + "/";
}

void PrintPage(CCorvaneView* view, int page) {
  CImageDC dc(CPlotExporter::PageWidth() * kImageDpi / 100, CPlotExporter::PageLength() * kImageDpi / 100, kImageDpi,
              DcKind::Printer);
  CPlotExporter::DrawPage(view, &dc, page);
}

// Three layer records of one field of each kind.
tagVOK_DEFAULT_TABLE LayerDefinition() {
  using M = CDefaultTableManager;
  return M::MakeTable("LAYERS", "层数据",
                      {M::MakeField("NO", "序号", "INT", 4), M::MakeField("NAME", "层名", "STRING", 8),
                       M::MakeField("TYPE", "类型", "INT", 4, {"油层", "水层", "干层"}),
                       M::MakeField("LineColor", "颜色", "INT", 4), M::MakeField("CODE", "代码", "CHAR", 1),
                       M::MakeField("THICK", "厚度", "FLOAT", 4), M::MakeField("TOP", "顶深", "DOUBLE", 8),
                       M::MakeField("LEVEL", "级别", "SHORT", 2), M::MakeField("COUNT", "个数", "LONG", 4)});
}

std::vector<unsigned char> LayerRecords() {
  std::vector<unsigned char> bytes;
  auto put = [&bytes](const auto& value) {
    const auto* at = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), at, at + sizeof value);
  };
  for (int i = 0; i < 3; ++i) {
    put(std::int32_t{i});
    const char name[8] = {static_cast<char>('A' + i), 'Z'};
    bytes.insert(bytes.end(), name, name + 8);
    put(std::int32_t{i % 3});
    put(std::int32_t{0x00FF00});
    put(static_cast<std::int8_t>(i));
    put(1.5f + static_cast<float>(i));
    put(1010.0 + 10 * i);
    put(static_cast<std::int16_t>(i));
    put(std::int32_t{i * 7});
  }
  return bytes;
}

CTrackObj* FirstTrack(CWellObj* well) {
  POSITION pos = well->GetObjList().GetHeadPosition();
  while (pos)
    if (auto* track = dynamic_cast<CTrackObj*>(well->GetObjList().GetNextObj(pos))) return track;
  return nullptr;
}

// A curve, a result, a sidewall core and a depth bar in the first track,
// whose grid shows its small grid: every record kind is in the seeds.
void AddObjectsOfEachKind(CCorvaneDoc* doc) {
  CCorvaneView* view = CCliHost::ViewOf(doc);
  const std::vector<CWellObj*> wells = doc->Wells();
  CTrackObj* track = view && !wells.empty() ? FirstTrack(wells.front()) : nullptr;
  if (!track) return;
  for (UINT command : {ID_ADD_CURVE, ID_ADD_RESULT, ID_ADD_SWALL_CORE, ID_ADD_DEPTH_BAR}) {
    view->SelectObj(track, FALSE);
    AfxDispatchCommand(view, command);
  }
  // Lines rather than the default dots: a page of dots costs the fuzzer a tenth of its runs.
  if (CGridObj* grid = track->GetGridObj()) {
    grid->m_bSmallGrid = 1;
    grid->m_nSmallGridStyle = SMALL_GRID_LINE;
  }
  view->DeSelectObj(nullptr);
}

// The view as a small window shows it, scrolled to the plot's top and to its far end.
void PaintScreen(CCorvaneView* view) {
  for (const CPoint& at : {CPoint(0, 0), CPoint(INT_MAX / 2, INT_MAX / 2)}) {
    view->ScrollToPosition(at);
    CImageDC screen(160, 120, 96, DcKind::Screen);
    view->OnPrepareDC(&screen);
    view->OnDraw(&screen);
  }
}

void Store(CCorvaneDoc* doc) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar.m_pDocument = doc;
  doc->Serialize(ar);
  ar.Close();
}

}  // namespace

CFuzzHost& CFuzzHost::Get() {
  static CFuzzHost host;
  return host;
}

void CFuzzHost::WriteSeedsWhenAsked(const std::function<std::vector<FuzzSeed>()>& seeds) {
  const char* folder = std::getenv("CORVANE_FUZZ_SEEDS");
  if (!folder || !*folder) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const FuzzSeed& seed : seeds()) {
    std::ofstream out(fs::path(folder) / seed.name, std::ios::binary | std::ios::trunc);
    out << seed.bytes;
    if (!out) std::abort();
  }
  std::exit(0);
}

CFuzzHost::CFuzzHost() : m_folder(ScratchFolder()), m_shipped(m_folder + "shipped/") {
  CSettingsStore::Instance().SetFilePath(m_folder + "settings.ini");
  // The shipped templates are copied, so that no input reaches the build tree's.
  std::error_code ec;
  fs::create_directories(m_shipped + "logplot", ec);
  fs::copy(fs::path(CORVANE_BUILD_SHARE_DIR) / "template" / "logplot", m_shipped + "logplot",
           fs::copy_options::overwrite_existing | fs::copy_options::recursive, ec);
  if (ec || !fs::exists(m_shipped + "logplot/default.hxt")) {
    std::fprintf(stderr, "fuzz: the shipped templates are not in %s\n", CORVANE_BUILD_SHARE_DIR);
    std::abort();
  }
  UseTemplateFolder(m_shipped);
  // CORVANE_FUZZ_VERBOSE shows the messages, to see why an input was refused.
  const char* verbose = std::getenv("CORVANE_FUZZ_VERBOSE");
  std::ostream& messages = verbose && *verbose ? std::cerr : g_null;
  m_host = std::make_unique<CCliHost>(messages);
  if (!m_host->Started()) std::abort();
  static FuzzMessageBox boxes(messages);
  CMessageBoxService::SetHost(&boxes);
  static FuzzWindowHost windows;
  AfxSetWindowHost(&windows);
  // The framework's process-wide queues are made now, so that they outlive
  // this host at exit (statics end in the reverse order of their making).
  m_host->Pump();
}

std::string CFuzzHost::BuildShareFile(const std::string& relative) {
  return (fs::path(CORVANE_BUILD_SHARE_DIR) / relative).string();
}

void CFuzzHost::UseTemplateFolder(const std::string& folder) {
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey,
                                         "TemplateDir", folder);
}

CFuzzHost::~CFuzzHost() {
  m_host.reset();
  std::error_code ec;
  fs::remove_all(m_folder, ec);
}

std::string CFuzzHost::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CFuzzHost::Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = m_folder + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

bool CFuzzHost::WriteWell(const std::string& path, WellSamples samples) {
  // A curve created without samples stores no sample block: the file stays small.
  const std::vector<float> none;
  CVokFixture fixture(path);
  if (samples == WellSamples::All)
    fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return static_cast<float>(50 + 40 * std::sin(d)); })
        .Curve("TVD", "M", 1000, 1100, 0.5, [](double d) { return static_cast<float>(1000 + (d - 1000) * 0.95); })
        .Wave("WF", 1000, 1010, 1.0, 8, 0, 2, [](double d, int k) { return static_cast<float>(d + k); });
  else
    fixture.Curve("GR", "API", 1000, 1100, 0.125, none).Curve("TVD", "M", 1000, 1100, 0.5, none);
  if (samples == WellSamples::None)
    fixture.Curve("HOFS", "M", 1000, 1100, 0.5, none);
  else
    fixture.Curve("HOFS", "M", 1000, 1100, 0.5, [](double d) { return static_cast<float>((d - 1000) * 0.3); });
  fixture.Definition(LayerDefinition())
      .Table("LAYERS", "", LayerRecords())
      .Stream("NOTE", "a stream\r\n")
      .Const("EGL", 102.5f);
  return fixture.Build();
}

const std::string& CFuzzHost::SmallWell() {
  if (!m_well.empty()) return m_well;
  const std::string path = m_folder + "small.vok";
  if (!WriteWell(path, WellSamples::All)) std::abort();
  m_well = path;
  return m_well;
}

bool CFuzzHost::SavePlotOf(const std::string& dataPath, const std::string& plotPath) {
  UseTemplateFolder(m_shipped);
  CCorvaneDoc* doc = Open(dataPath);
  if (!doc) return false;
  // The hole is drawn along its trajectory, so the trajectory walk is fuzzed too.
  doc->m_ViewDirection = "HOFS";
  doc->m_nViewScale = 500;
  for (CWellObj* well : doc->Wells()) {
    well->m_bShowTrace = 1;
    well->InitWellTrace();
  }
  AddObjectsOfEachKind(doc);
  const bool saved = doc->OnSaveDocument(plotPath.c_str()) != FALSE;
  Close(doc);
  return saved;
}

const std::string& CFuzzHost::SmallPlot() {
  if (!m_plot.empty()) return m_plot;
  // Not small.cvf: the well stores its data file as one in the plot's folder, the same in every scratch folder.
  const std::string path = m_folder + "seed.cvf";
  if (!SavePlotOf(SmallWell(), path)) std::abort();
  m_plot = path;
  return m_plot;
}

CCorvaneDoc* CFuzzHost::Open(const std::string& path) { return m_host->Open(path); }

CCorvaneView* CFuzzHost::ViewOf(CCorvaneDoc* doc) { return CCliHost::ViewOf(doc); }

void CFuzzHost::Draw(CCorvaneDoc* doc) {
  CCorvaneView* view = doc ? ViewOf(doc) : nullptr;
  if (!view) return;
  m_host->Pump();
  PrintPage(view, 1);
  const int pages = CPlotExporter::PageCount(view);
  if (pages > 1) PrintPage(view, pages);
  PaintScreen(view);
}

void CFuzzHost::DrawStoreAndClose(CCorvaneDoc* doc) {
  if (!doc) return;
  Draw(doc);
  Store(doc);
  Close(doc);
}

void CFuzzHost::Pump() { m_host->Pump(); }

void CFuzzHost::Close(CCorvaneDoc* doc) {
  if (!doc) return;
  doc->SetModifiedFlag(FALSE);
  doc->OnCloseDocument();
  m_host->Pump();
}
