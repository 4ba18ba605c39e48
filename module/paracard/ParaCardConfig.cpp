// The method's configuration file (curves, parameters, defaults and
// groups) and its defaults file (the values that fill a new card).
#include <algorithm>

#include "module/paracard/CardText.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"

namespace {

using corvane::card::ReadsAsNumber;
using corvane::card::SameName;
using corvane::card::StartsWithDigit;
using corvane::card::SplitItems;

enum class Section { None, InCurve, OutCurve, InpName, Para, Group };

constexpr int kDefaultsPerLine = 10;

// The whole line must match a keyword. WriteConfig spells two of them Para and Group, so the
// lookup relies on SameName accepting these for PARA and GROUP.
Section SectionOf(const CString& keyword) {
  struct Entry {
    const char* name;
    Section section;
  };
  for (const Entry& e : {Entry{"INCURVE", Section::InCurve}, Entry{"OUTCURVE", Section::OutCurve},
                         Entry{"INPNAME", Section::InpName}, Entry{"PARA", Section::Para},
                         Entry{"GROUP", Section::Group}})
    if (SameName(keyword, e.name)) return e.section;
  return Section::None;
}

// The fields of a text cut at every ',', empty ones kept.
std::vector<CString> AllFields(const std::string& s) {
  std::vector<CString> fields;
  size_t start = 0;
  for (size_t comma; (comma = s.find(',', start)) != std::string::npos; start = comma + 1)
    fields.emplace_back(s.substr(start, comma - start));
  fields.emplace_back(s.substr(start));
  return fields;
}

// The first count fields (missing ones empty); anything after them is dropped.
std::vector<CString> Fields(const CString& text, size_t count) {
  std::vector<CString> fields = AllFields(text.str());
  fields.resize(count);
  return fields;
}

// Name before the first '=', the fields after it.
CString SplitEntry(const CString& entry, size_t count, std::vector<CString>& fields) {
  const int equals = entry.Find('=');
  // Without '=' the whole entry is the name. Both branches leave exactly count fields, which lets
  // ReadConfig index them unchecked: "GR=Gamma" with count 2 gives Gamma and an empty field.
  fields = equals < 0 ? std::vector<CString>(count) : Fields(entry.Mid(equals + 1), count);
  // Trimming comes after the cut, so blanks around '=' and ',' go while those inside a field stay,
  // as a type such as "enum a b c" needs.
  for (CString& field : fields) field.Trim();
  CString name = equals < 0 ? entry : entry.Left(equals);
  return name.Trim();
}

// A default as the configuration gives it: "f" stands for "0" and trailing
// zeros of a fraction go, but only where the default reads as a number.
CString NormalisedDefault(const CString& value) {
  CString number = value;
  // Works on the copy, because a text default may hold an 'f' too: "float" turns into "0loat", is
  // no number and comes back as given, while "1.5f" goes through "1.50" to "1.5".
  number.Replace('f', '0');
  if (!ReadsAsNumber(number.str())) return value;
  // With an exponent the last zeros are not a fraction's: cutting them would turn "1.5e10" into
  // "1.5e1".
  if (number.FindOneOf("eE") >= 0) return number;
  while (number.Find('.') >= 0 && (number.Right(1) == "0" || number.Right(1) == ".")) number = number.Left(number.GetLength() - 1);
  // A value such as ".0" would be trimmed to nothing, so a result without digits becomes "0".
  return number.FindOneOf("0123456789") < 0 ? CString("0") : number;
}

}  // namespace

BOOL CParaCard::ReadLine(CString& line) {
  CString raw;
  while (m_File.ReadString(raw)) {
    raw.Trim();
    if (raw.IsEmpty() || raw[0] == ';' || raw[0] == '/') continue;
    // Quotes go after the test for blank lines, so a line holding just quotes comes back as TRUE
    // with an empty text. Callers therefore test IsEmpty before they look at a first or last
    // character.
    raw.Remove('"');
    line = raw.Trim();
    return TRUE;
  }
  line.Empty();
  return FALSE;
}

// Appends to the member arrays and groups without clearing them, so they must be empty on entry or
// their entries would appear twice. A file that cannot be opened gives a silent FALSE, a wrong
// first line a message.
BOOL CParaCard::ReadConfig() {
  if (!m_File.Open(m_strCfgPath, CFile::modeRead | CFile::typeText)) return FALSE;
  CString line;
  if (!ReadLine(line) || !SameName(line, "PARCARD_CFG")) {
    // Abort closes without throwing and frees m_File, which the other readers and writers here
    // open again.
    m_File.Abort();
    AfxMessageBox(IDS_CARD_BAD_CONFIG, MB_ICONEXCLAMATION, m_strCfgPath);
    return FALSE;
  }
  while (ReadLine(line)) {
    const Section section = SectionOf(line);
    if (section == Section::None) continue;
    if (!ReadLine(line)) break;
    if (line.IsEmpty() || line[0] != '{') continue;  // the keyword and its next line are passed over
    while (ReadLine(line) && (line.IsEmpty() || line[0] != '}')) {
      std::vector<CString> fields;
      switch (section) {
        case Section::InCurve:
        case Section::OutCurve: {
          // Names, redirections, aliases and descriptions are parallel arrays, so each entry adds
          // to all four. A curve starts redirected to itself, which the card writer takes as no
          // redirection.
          const bool in = section == Section::InCurve;
          const CString name = SplitEntry(line, 2, fields);
          (in ? m_InNames : m_OutNames).Add(name);
          (in ? m_InRedirs : m_OutRedirs).Add(name);
          (in ? m_InAliases : m_OutAliases).Add(fields[0]);
          (in ? m_InDescs : m_OutDescs).Add(fields[1].IsEmpty() ? fields[0] : fields[1]);
          break;
        }
        case Section::InpName:
          m_ParaNames.Add(SplitEntry(line, 3, fields));
          m_ParaAliases.Add(fields[0]);
          m_ParaTypes.Add(fields[1].IsEmpty() ? CString("float") : fields[1]);
          m_ParaDescs.Add(fields[2].IsEmpty() ? fields[0] : fields[2]);
          break;
        case Section::Para: {
          CString values = line;
          values.Remove(' ');
          values.Remove('\t');
          // Empty defaults between commas count; only an empty rest after the last ',' is nothing.
          std::vector<CString> all = AllFields(values.str());
          // "0, 1.50,," is cut into 0, 1.50 and two empty fields; dropping one of these leaves
          // three fields to normalise, the third an empty one.
          if (all.back().IsEmpty()) all.pop_back();
          for (const CString& value : all) m_ParaDefaults.Add(NormalisedDefault(value));
          break;
        }
        case Section::Group: {
          const std::vector<CString> items = SplitItems(line.str(), ", \t");
          if (items.empty()) break;
          auto group = std::make_unique<ParaGroup>();
          group->m_strName = items[0];
          for (size_t k = 1; k < items.size(); ++k) group->m_Paras.Add(items[k]);
          m_Groups.push_back(std::move(group));
          break;
        }
        case Section::None:
          break;
      }
    }
  }
  m_File.Abort();
  return TRUE;
}

BOOL CParaCard::WriteConfig() {
  std::string text = "//可视编辑配置文件\nPARCARD_CFG\n\n";
  auto curves = [&](const char* comment, const char* keyword, const CStringArray& names, const CStringArray& aliases,
                    const CStringArray& descs) {
    text += std::string(comment) + "\n//Name = AliasName,Description\n" + keyword + "\n{\n";
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
      const CString alias = i < aliases.GetSize() ? aliases[i] : CString();
      const CString desc = i < descs.GetSize() ? descs[i] : CString();
      text += "\t" + names[i].str() + "=" + alias.str();
      // ReadConfig fills a missing description from the alias, so an equal one need not be
      // written; one that differs just in case comes back with the alias's spelling.
      if (!corvane::EqualsNoCase(desc.str(), alias.str())) text += "," + desc.str();
      text += "\n";
    }
    text += "}\n";
  };
  curves("//输入曲线定义", "INCURVE", m_InNames, m_InAliases, m_InDescs);
  curves("//输出曲线定义", "OUTCURVE", m_OutNames, m_OutAliases, m_OutDescs);
  text += "//缺省参数名称\nINPNAME\n{\n//Name = AliasName,Type,Description\n"
          "//Type: int, float, string, color, bool, enum a b c, enumn a b c\n";
  for (INT_PTR i = 0; i < m_ParaNames.GetSize(); ++i) {
    const CString alias = i < m_ParaAliases.GetSize() ? m_ParaAliases[i] : CString();
    const CString type = i < m_ParaTypes.GetSize() ? m_ParaTypes[i] : CString();
    const CString desc = i < m_ParaDescs.GetSize() ? m_ParaDescs[i] : CString();
    text += "\t" + m_ParaNames[i].str() + "=" + alias.str() + "," + type.str();
    if (desc != alias) text += "," + desc.str();
    text += "\n";
  }
  text += "}\n//缺省参数值\nPara\n{\n";
  for (INT_PTR i = 0; i < m_ParaDefaults.GetSize(); ++i) {
    if (i % kDefaultsPerLine == 0) text += "\t";
    // Each value has a comma after it, the last of a line too, and ReadConfig drops the empty rest
    // behind that one. Twelve defaults give a line of ten and one of two.
    text += m_ParaDefaults[i].str() + ",";
    if (i % kDefaultsPerLine == kDefaultsPerLine - 1 || i == m_ParaDefaults.GetSize() - 1) text += "\n";
  }
  text += "}\n//定义编辑摸板\nGroup\n{\n";
  for (const auto& group : m_Groups) {
    if (group->m_bGeneral) continue;  // the reader's own group, no part of the method
    text += "\t" + group->m_strName.str();
    for (INT_PTR k = 0; k < group->m_Paras.GetSize(); ++k) text += "," + group->m_Paras[k].str();
    text += "\n";
  }
  text += "}\n";

  if (!WriteTextFile(m_strCfgPath, text)) {
    AfxMessageBox(IDS_CARD_CONFIG_FAILED, MB_ICONEXCLAMATION, m_strCfgPath);
    return FALSE;
  }
  m_bCfgModified = FALSE;
  return TRUE;
}

BOOL CParaCard::WriteTextFile(const CString& path, const std::string& text) {
  if (!m_File.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return FALSE;
  BOOL written = m_File.WriteString(text.c_str());
  try {
    m_File.Close();  // the buffered rest is written here
  } catch (const CFileException&) {
    written = FALSE;
  }
  m_File.Abort();
  return written;
}

// Never returns null: without a file the layer has no items. The depths are left to the caller;
// ReadCard sets them from the well.
std::unique_ptr<DEPTHZONE> CParaCard::ReadDefault() {
  auto layer = std::make_unique<DEPTHZONE>();
  if (!m_File.Open(m_strDefPath, CFile::modeRead | CFile::typeText)) return layer;
  CString line;
  while (ReadLine(line) && !SameName(line, "END")) {
    if (StartsWithDigit(line)) continue;  // the "0,9999" line
    for (const CString& item : SplitItems(line.str(), ", \t")) {
      const int equals = item.Find('=');
      if (equals < 0) continue;
      const CString name = item.Left(equals);
      if (!CheckParaName(name)) continue;
      INT_PTR k = 0;
      while (k < layer->names.GetSize() && !SameName(layer->names[k], name)) ++k;
      if (k < layer->names.GetSize()) {
        // A repeated name keeps its place and takes the later value: "TOP=1,BOT=2,TOP=3" gives
        // TOP=3, BOT=2.
        layer->values[k] = item.Mid(equals + 1);
      } else {
        layer->names.Add(name);
        layer->values.Add(item.Mid(equals + 1));
      }
    }
    // A line without a final comma ends the items, even before "end". The depth line "0,9999" has
    // none either, but the continue above skips this test.
    if (line.IsEmpty() || line[line.GetLength() - 1] != ',') break;
  }
  m_File.Abort();
  FileUngroupedNames(*layer);
  return layer;
}

// Writes what MergeLayers gives for layer n, not the layer's own item list, in the form that
// ReadDefault takes back.
BOOL CParaCard::WriteDefault(int n) {
  if (!GetLayer(n)) return FALSE;
  corvane::card::CItemLines lines;
  for (const auto& [name, value] : MergeLayers(n)) lines.Add(name, value);
  std::string text = "0,9999\n" + lines.Lines();
  if (!lines.LineEmpty()) text += lines.Line() + "\n";
  text += "end\n";
  if (!WriteTextFile(m_strDefPath, text)) {
    AfxMessageBox(IDS_CARD_WRITE_FAILED, MB_ICONEXCLAMATION, m_strDefPath);
    return FALSE;
  }
  return TRUE;
}
