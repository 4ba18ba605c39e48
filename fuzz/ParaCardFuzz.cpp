// The processing card of a well and its method's files: the card text in
// the data file's stream or in the sibling file, the configuration ".cfg"
// and the defaults ".def". The first byte of an input chooses which of them
// the rest is (its low two bits: stream, sibling, configuration, defaults);
// the others keep their pristine text. The card is attached to a well of an
// open plot, its layers (the well's depth zones) drawn and their values
// looked up, then every writer writes it back.
#include <filesystem>

#include "fuzz/support/FuzzHost.h"
#include "module/objects/well/WellObj.h"
#include "module/paracard/DemoMethod.h"
#include "module/paracard/ParaCard.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/String.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/DemoWell.h"

namespace fs = std::filesystem;

namespace {
enum Source { kStream, kSibling, kConfig, kDefaults };

const char kCard[] = "PARA";
// Two layers inside the small well's depths, with redirections and RLEV.
const char kLayersCard[] =
    "RD<RT,RLEV<0.5\r\nPOR>PHIE\r\n1010,1030\r\nRW=0.06,GRMAX=105\r\n1050,1080\r\nLITH=砂岩,DENMA=2.65\r\n"
    "end\r\n//----\r\n";

std::string MethodFile(const char* extension) {
  return CFuzzHost::Get().ShippedTemplates() + "logplot/" + kDemoMethodName + extension;
}

// The demo well's card, read from its stream.
std::string DemoCard() {
  const std::string path = CFuzzHost::Get().Folder() + "demo.vok";
  if (!WriteDemoWell(path)) std::abort();
  CVokIO file(path.c_str());
  if (!file.Open(VOK_OPEN_READ)) std::abort();
  const int stream = file.OpenStream(kCard);
  std::string text(stream >= 0 ? static_cast<size_t>(file.GetStreamLength(stream)) : 0, '\0');
  if (text.empty() || !file.ReadStream(stream, static_cast<int>(text.size()), 1, text.data())) std::abort();
  file.CloseStream(stream);
  file.Close();
  return text;
}

std::vector<FuzzSeed> Seeds() {
  auto from = [](Source source, const std::string& text) { return std::string(1, static_cast<char>(source)) + text; };
  return {
      {"stream-demo.txt", from(kStream, DemoCard())},
      {"stream-layers.txt", from(kStream, kLayersCard)},
      {"sibling-layers.txt", from(kSibling, kLayersCard)},
      {"config-demo.txt", from(kConfig, CFuzzHost::ReadAll(MethodFile(".cfg")))},
      {"defaults-demo.txt", from(kDefaults, CFuzzHost::ReadAll(MethodFile(".def")))},
  };
}

CCorvaneDoc* g_doc = nullptr;
std::string g_data;      // the data file of the plot's well
std::string g_pristine;  // that file before any card was written into it
std::string g_config, g_defaults;

void WriteText(const std::string& path, const std::string& text) {
  CFuzzHost& host = CFuzzHost::Get();
  const std::string written = host.Write("card-text.tmp", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::error_code ec;
  fs::rename(written, path, ec);
  if (ec) std::abort();
}

// Every writer of the card and of its method's files, and the look-ups of its values.
void UseCard(CParaCard& card) {
  for (int layer = 0; layer < card.GetLayerCount(); ++layer) {
    card.GetEffectiveValue(layer, "RW");
    card.MergeLayers(layer);
  }
  card.ReadDefault();
  card.WriteCard();
  if (card.GetLayerCount() > 0 && card.WriteLayerCard(0)) card.RestoreCard();
  card.WriteConfig();
  card.WriteDefault(0);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost& host = CFuzzHost::Get();
  g_data = host.Folder() + "card.vok";
  g_pristine = host.Folder() + "card-pristine.vok";
  const std::string plot = host.Folder() + "card-plot.cvf";
  if (!CFuzzHost::WriteWell(g_pristine, CFuzzHost::WellSamples::None)) std::abort();
  std::error_code ec;
  fs::copy_file(g_pristine, g_data, fs::copy_options::overwrite_existing, ec);
  if (ec || !host.SavePlotOf(g_data, plot)) std::abort();
  g_config = CFuzzHost::ReadAll(MethodFile(".cfg"));
  g_defaults = CFuzzHost::ReadAll(MethodFile(".def"));
  g_doc = host.Open(plot);
  if (!g_doc || g_doc->Wells().empty() || g_config.empty() || g_defaults.empty()) std::abort();
  g_doc->GetMethodInfor().m_MethodName = kDemoMethodName;
  g_doc->GetMethodInfor().m_CardName = kCard;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  CFuzzHost& host = CFuzzHost::Get();
  const Source source = static_cast<Source>(data[0] & 3);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::error_code ec;
  fs::copy_file(g_pristine, g_data, fs::copy_options::overwrite_existing, ec);
  if (ec) std::abort();
  WriteText(MethodFile(".cfg"), source == kConfig ? text : g_config);
  WriteText(MethodFile(".def"), source == kDefaults ? text : g_defaults);
  const std::string sibling = host.Folder() + "card." + kCard;
  fs::remove(sibling, ec);
  if (source == kSibling) WriteText(sibling, text);
  else if (!CParaCard::WriteStreamText(g_data.c_str(), kCard, source == kStream ? text : kLayersCard)) std::abort();

  CWellObj* well = g_doc->Wells().front();
  CParaCard& card = well->m_ParaCard;
  card.SetModified(FALSE);
  card.SetCfgModified(FALSE);
  // A card is read on the well's own depth column, drawn straight.
  well->m_bShowTrace = 0;
  well->m_bShowDepth = 1;
  well->m_bShowZoneBar = 1;
  card.Attach(well, well->m_WellName, kCard);
  host.Draw(g_doc);
  UseCard(card);
  card.SetModified(FALSE);
  card.SetCfgModified(FALSE);
  g_doc->ResetHistory();
  return 0;
}
