/*
 * Builds a parameter card in memory from constant tables and has the card write itself out as the
 * method's configuration and defaults files. The tables fill the card's parallel lists, its groups
 * and one layer of default values; the file paths are set last, just before writing.
 */
#include "module/paracard/DemoMethod.h"

#include <memory>
#include <string>

#include "module/paracard/ParaCard.h"
#include "platform/core/PathUtil.h"

namespace {

struct Curve {
  const char* name;
  const char* alias;
  const char* description;
};

struct Parameter {
  const char* name;
  const char* alias;
  // A type word; for "enum" the choices follow it, separated by blanks.
  const char* type;
  const char* description;
  const char* value;  // the default
};

const Curve kInputs[] = {{"GR", "自然伽马", "自然伽马"},
                         {"RD", "深电阻率", "深侧向电阻率"},
                         {"DEN", "密度", "补偿密度"},
                         {"CNL", "中子", "补偿中子"}};
const Curve kOutputs[] = {{"POR", "孔隙度", "有效孔隙度"}, {"SW", "含水饱和度", "含水饱和度"}, {"SH", "泥质含量", "泥质含量"}};
const Parameter kParameters[] = {
    {"GRMIN", "纯砂岩伽马", "float", "纯砂岩的自然伽马值", "35"},
    {"GRMAX", "纯泥岩伽马", "float", "纯泥岩的自然伽马值", "110"},
    {"CALSH", "计算泥质", "bool", "计算泥质含量", "1"},
    {"RW", "地层水电阻率", "float", "地层水电阻率", "0.08"},
    {"A", "岩性系数", "float", "阿尔奇公式的岩性系数", "1"},
    {"M", "胶结指数", "float", "阿尔奇公式的胶结指数", "2"},
    {"N", "饱和度指数", "float", "阿尔奇公式的饱和度指数", "2"},
    {"LITH", "岩性", "enum 砂岩 石灰岩", "岩性", "砂岩"},
    {"DENMA", "骨架密度", "float", "岩石骨架密度", "2.65"},
    {"DENF", "流体密度", "float", "孔隙流体密度", "1"},
};
// Each row is a group's name and up to four parameters. A nullptr ends a shorter row, while a full
// row has none.
const char* const kGroups[][5] = {{"泥质", "GRMIN", "GRMAX", "CALSH", nullptr},
                                  {"饱和度", "RW", "A", "M", "N"},
                                  {"孔隙度", "LITH", "DENMA", "DENF", nullptr}};

}  // namespace

// The header's extern declaration gives this constant external linkage; a const is otherwise local
// to its source file.
const char kDemoMethodName[] = "demo";

BOOL WriteDemoMethod(const char* folder) {
  // Never attached to a well, so the paths are set by hand below.
  CParaCard card;
  for (const Curve& c : kInputs) {
    // Each pass adds one entry to all four lists, which keeps a curve at the same index in each.
    // The redirection starts out as the curve's own name.
    card.m_InNames.Add(c.name);
    card.m_InRedirs.Add(c.name);
    card.m_InAliases.Add(c.alias);
    card.m_InDescs.Add(c.description);
  }
  for (const Curve& c : kOutputs) {
    card.m_OutNames.Add(c.name);
    card.m_OutRedirs.Add(c.name);
    card.m_OutAliases.Add(c.alias);
    card.m_OutDescs.Add(c.description);
  }
  auto defaults = std::make_unique<DEPTHZONE>();
  for (const Parameter& p : kParameters) {
    card.m_ParaNames.Add(p.name);
    card.m_ParaAliases.Add(p.alias);
    card.m_ParaTypes.Add(p.type);
    card.m_ParaDescs.Add(p.description);
    card.m_ParaDefaults.Add(p.value);
    // The defaults are stored a second time as a layer, because WriteDefault writes the values of
    // a layer and needs one to exist.
    defaults->names.Add(p.name);
    defaults->values.Add(p.value);
  }
  for (const auto& members : kGroups) {
    auto group = std::make_unique<ParaGroup>();
    group->m_strName = members[0];
    // The bound of 5 stops the full row, the nullptr the others: the first group gets GRMIN, GRMAX
    // and CALSH.
    for (int k = 1; k < 5 && members[k]; ++k) group->m_Paras.Add(members[k]);
    card.m_Groups.push_back(std::move(group));
  }
  // A new card of the method starts from every default.
  card.InsertLayer(0, std::move(defaults));
  const std::string base = corvane::JoinPath(folder ? folder : "", kDemoMethodName);
  card.m_strCfgPath = (base + ".cfg").c_str();
  card.m_strDefPath = (base + ".def").c_str();
  // When the configuration fails, the defaults are not attempted; when only the defaults fail, the
  // configuration stays written.
  return card.WriteConfig() && card.WriteDefault(0);
}
