/*
 * Looks for the first obstacle to opening a file and returns it as text. General file checks come
 * first, then the extension, then the content: a magic string for a plot, a trial opening for a
 * data file. A data file's plot is checked the same way if it exists.
 */
#include "hosts/gui/host/OpenProblem.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "module/shell/app/CorvaneApp.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokRecords.h"

namespace fs = std::filesystem;

namespace {

constexpr char kPlotMagic[] = "QUENDAR WPF";

// "A.VOK" gives "vok", and a name without an extension gives an empty string. The unsigned char
// matters because tolower is undefined for negative values.
std::string Extension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

bool HasPlotMagic(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[sizeof(kPlotMagic) - 1] = {};
  in.read(magic, sizeof(magic));
  // A file shorter than the magic yields a smaller count and is refused before the comparison.
  return in.gcount() == static_cast<std::streamsize>(sizeof(magic)) &&
         std::equal(magic, magic + sizeof(magic), kPlotMagic);
}

std::string FileProblem(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return "文件不存在";
  if (fs::is_directory(path, ec)) return "这是一个文件夹, 不是文件";
  if (access(path.c_str(), R_OK) != 0) return "没有读这个文件的权限";
  return std::string();
}

}  // namespace

std::string OpenProblem(const std::string& path) {
  if (std::string problem = FileProblem(path); !problem.empty()) return problem;
  const std::string ext = Extension(path);
  if (ext == "cvf") return HasPlotMagic(path) ? std::string() : "不是绘图文档, 或文件已损坏";
  if (ext != "vok") return "不是井数据文件 (.vok) 或绘图文档 (.cvf)";
  CLogIO io(path.c_str());
  if (!io.Open(VOK_OPEN_READ)) return "不是井数据文件, 或文件已损坏";
  io.Close();
  // A data file shows its plot: that one must be readable too when it exists.
  const std::string plot = CCorvaneApp::MapDocumentPath(path.c_str(), "cvf").str();
  std::error_code ec;
  if (!fs::exists(plot, ec)) return std::string();
  // The plot's path leads the text, since the user chose the data file and not this one.
  if (std::string problem = FileProblem(plot); !problem.empty()) return plot + ": " + problem;
  return HasPlotMagic(plot) ? std::string() : plot + ": 不是绘图文档, 或文件已损坏";
}

std::string OpenFailureText(const std::string& path, const std::string& reason) {
  return "不能打开文件\n" + path + "\n" + reason + ".";
}
