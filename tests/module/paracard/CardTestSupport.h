#pragma once
// Shared set-up for the card tests: the well fixture with a template folder
// for the method "M" (card stream "PARA"), a fixed clock, data files with
// card streams built by the fixture builder, and readable forms of what a
// card holds and what it told the user.
#include <optional>
#include <string>
#include <vector>

#include "module/paracard/ParaCard.h"
#include "platform/os/Clock.h"
#include "tests/module/objects/well/WellTestSupport.h"

class CardTest : public WellTest {
 protected:
  CardTest();

  // A data file with the curve GR (1000 to 1100) and, when given, the card stream "PARA".
  std::string DataFile(const std::optional<std::string>& card, const std::string& name = "W1.vok");
  // A well on the file that shows its depth column, its card attached.
  CWellObj* AttachedWell(const std::string& path);
  // The method's files in the template folder.
  void WriteCfg(const std::string& text);
  void WriteDef(const std::string& text);
  std::string CfgPath() const { return logplot + "M.cfg"; }
  std::string DefPath() const { return logplot + "M.def"; }
  // The card stream's bytes; nullopt when the stream is missing.
  static std::optional<std::string> Stream(const std::string& path, const char* name = "PARA");
  static std::string FileText(const std::string& path);

  // "top-bottom:NAME=value,NAME=value" per layer, joined by " | ".
  static std::string Layers(const CParaCard& card);
  // The redirections that differ from their curve, "GR<GRC,X>Y", the unconfigured ones too.
  static std::string Redirections(const CParaCard& card);
  // "title:member,member" per group, "*" marking the general group, joined by " | ".
  static std::string Groups(const CParaCard& card);
  // Every message shown: the string id (0 for a literal text) and its argument or text.
  std::vector<std::pair<UINT, std::string>> Messages() const;

  std::string logplot;  // the method's template folder, ending with '/'
  CFixedClock clock{1700000000};
};

// A fixed configuration: input curves GR and SP, output POR, parameters POR, SW, RW with defaults.
extern const char kSmallCfg[];
