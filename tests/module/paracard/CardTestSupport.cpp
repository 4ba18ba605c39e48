/*
 * Puts a method's template files and small data files on disk, attaches wells to them and turns
 * the outcome into short strings that a test can compare in one line. The constructor sets the
 * folders and the method's names first, since the paths of the configuration and the defaults are
 * built from them. A test then writes those files, builds a data file and attaches a well; files
 * changed later take effect with the next Attach. Stream and FileText look at the disk, whereas
 * Layers, Redirections and Groups show what the card holds in memory, so the two sides can be
 * checked separately.
 */
#include "CardTestSupport.h"

#include <fstream>

#include "platform/core/MessageBox.h"
#include "platform/core/TextLines.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"

// SW and RW are parameters outside the group Rock, which gives the general group its members. POR
// is both an output curve and a parameter.
const char kSmallCfg[] =
    "PARCARD_CFG\r\n"
    "INCURVE\r\n{\r\n\tGR=Gamma\r\n\tSP=SelfPotential\r\n}\r\n"
    "OUTCURVE\r\n{\r\n\tPOR=Porosity\r\n}\r\n"
    "INPNAME\r\n{\r\n\tPOR=Porosity\r\n\tSW=Saturation\r\n\tRW=Water resistivity\r\n}\r\n"
    "PARA\r\n{\r\n\t0.1,0.5,0.05,\r\n}\r\n"
    "GROUP\r\n{\r\n\tRock,POR\r\n}\r\n";

CardTest::CardTest() {
  clock.SetUtcOffset(0);
  doc.m_bEditTemplate = 0;
  const std::string templates = temp.Folder("templates");
  // The slash is part of the member, because CfgPath and DefPath simply append the file name.
  logplot = temp.Folder("templates/logplot") + "/";
  SetSuiteFolder("TemplateDir", templates);
  doc.GetMethodInfor().m_MethodName = "M";
  doc.GetMethodInfor().m_CardName = "PARA";
}

std::string CardTest::DataFile(const std::optional<std::string>& card, const std::string& name) {
  const std::string path = temp.File(name);
  CVokFixture fixture(path);
  // Gives the well its depth span, 1000 to 1100, to which a layer from the defaults is cut. The
  // values run from 0 to 100.
  fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d - 1000); });
  // An empty string still makes a stream, of length 0; only nullopt leaves it out.
  if (card) fixture.Stream("PARA", *card);
  EXPECT_TRUE(fixture.Build());
  return path;
}

// For a different card name or path a test has to take these steps itself.
CWellObj* CardTest::AttachedWell(const std::string& path) {
  CWellObj* well = NewWell(path);
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  return well;
}

// Binary mode keeps the CR LF pairs as given on every platform, and the temporary stream closes
// the file before the call returns.
void CardTest::WriteCfg(const std::string& text) { std::ofstream(CfgPath(), std::ios::binary) << text; }
void CardTest::WriteDef(const std::string& text) { std::ofstream(DefPath(), std::ios::binary) << text; }

// Also gives nullopt when the data file itself does not open; an existing empty stream gives an
// empty string.
std::optional<std::string> CardTest::Stream(const std::string& path, const char* name) {
  CVokIO file(path.c_str());
  if (!file.Open(VOK_OPEN_READ)) return std::nullopt;
  const int stream = file.OpenStream(name);
  if (stream < 0) return std::nullopt;
  std::string text(static_cast<size_t>(file.GetStreamLength(stream)), '\0');
  if (!text.empty()) file.ReadStream(stream, static_cast<int>(text.size()), 1, text.data());
  return text;
}

std::string CardTest::FileText(const std::string& path) {
  std::string text;
  corvane::ReadWholeFile(path, text);
  return text;
}

// A card without layers gives an empty string, a layer without items still its depths and colon,
// as in 1000-1100:. Names and values are parallel arrays read with one index.
std::string CardTest::Layers(const CParaCard& card) {
  std::string out;
  for (int i = 0; i < card.GetLayerCount(); ++i) {
    const DEPTHZONE* z = card.GetLayer(i);
    if (i > 0) out += " | ";
    out += dtos(z->top).str() + "-" + dtos(z->bottom).str() + ":";
    for (INT_PTR k = 0; k < z->names.GetSize(); ++k)
      out += (k > 0 ? "," : "") + z->names[k].str() + "=" + z->values[k].str();
  }
  return out;
}

// Inputs come before outputs and configured curves before unconfigured ones, so the result need
// not follow the order in the card.
std::string CardTest::Redirections(const CParaCard& card) {
  std::string out;
  auto add = [&](const CString& name, const CString& redir, char mark) {
    if (redir != name) out += (out.empty() ? "" : ",") + name.str() + mark + redir.str();
  };
  for (INT_PTR i = 0; i < card.m_InNames.GetSize(); ++i) add(card.m_InNames[i], card.m_InRedirs[i], '<');
  for (const auto& [name, redir] : card.m_InUnconfigured) add(name, redir, '<');
  for (INT_PTR i = 0; i < card.m_OutNames.GetSize(); ++i) add(card.m_OutNames[i], card.m_OutRedirs[i], '>');
  for (const auto& [name, redir] : card.m_OutUnconfigured) add(name, redir, '>');
  return out;
}

std::string CardTest::Groups(const CParaCard& card) {
  std::string out;
  for (const auto& group : card.m_Groups) {
    // Testing the text is enough to place the separator, as each group adds at least its colon.
    if (!out.empty()) out += " | ";
    out += (group->m_bGeneral ? "*" : "") + group->m_strName.str() + ":";
    for (INT_PTR k = 0; k < group->m_Paras.GetSize(); ++k) out += (k > 0 ? "," : "") + group->m_Paras[k].str();
  }
  return out;
}

std::vector<std::pair<UINT, std::string>> CardTest::Messages() const {
  std::vector<std::pair<UINT, std::string>> shown;
  // For a message from the string table only the id and the argument are kept, so its wording can
  // change without breaking a test.
  for (const MessageBoxRequest& r : boxes.Shown()) shown.emplace_back(r.stringId, r.stringId ? r.argument : r.text);
  return shown;
}
