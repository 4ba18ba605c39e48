/*
 * Splits, joins, compares and looks up paths that may use '/' or '\' as separator. The text
 * functions work without touching the disk, while the existence checks go through StatPath, which
 * converts to '/' first. SplitPath loses nothing: folder, name and extension put together give the
 * path back. ResolvePathNoCase combines both sides and walks a path level by level to find entries
 * whose spelling differs in case.
 */
#include "platform/core/PathUtil.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/String.h"

namespace corvane {

const char kProgramDirToken[] = "%QUENDARBIN%";

namespace {

size_t LastSeparator(std::string_view path) {
  // i stays one above the index tested, so the unsigned counter ends at 0 and does not wrap.
  for (size_t i = path.size(); i > 0; --i) {
    if (IsPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

bool StatPath(std::string_view path, struct stat& info) {
  if (path.empty()) return false;
  const std::string native = ToNativePath(path);
  // stat follows symbolic links, so a link whose target is gone counts as not existing.
  return ::stat(native.c_str(), &info) == 0;
}

}  // namespace

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

std::string ToNativePath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  const size_t sep = LastSeparator(path);
  const size_t nameStart = sep == std::string_view::npos ? 0 : sep + 1;
  parts.folder = std::string(path.substr(0, nameStart));
  const std::string_view last = path.substr(nameStart);
  // Only the last part is searched, so dots in folder names do not count. "a.b/c.tar.gz" gives
  // folder "a.b/", name "c.tar" and extension ".gz"; ".cfg" gives an empty name and extension
  // ".cfg".
  const size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) {
    parts.name = std::string(last);
  } else {
    parts.name = std::string(last.substr(0, dot));
    parts.extension = std::string(last.substr(dot));
  }
  return parts;
}

std::string FileName(std::string_view path) {
  const size_t sep = LastSeparator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string FileTitle(std::string_view path) { return SplitPath(path).name; }

std::string FolderOf(std::string_view path) { return SplitPath(path).folder; }

std::string ParentFolderName(std::string_view path) {
  // "/a/b/c.txt" gives "/a/b/", then "/a/b", then "b"; a file directly in the root gives an empty
  // result.
  std::string folder = FolderOf(path);
  while (!folder.empty() && IsPathSeparator(folder.back())) folder.pop_back();
  return FileName(folder);
}

bool EndsWithSeparator(std::string_view path) { return !path.empty() && IsPathSeparator(path.back()); }

std::string WithTrailingSeparator(std::string_view folder) {
  std::string out(folder);
  if (!out.empty() && !EndsWithSeparator(out)) out += '/';
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  // Drops one of two separators that meet: "a/" and "/b" become "a/b". An empty name returns the
  // folder with a trailing separator.
  if (EndsWithSeparator(folder) && !name.empty() && IsPathSeparator(name.front())) name.remove_prefix(1);
  if (!name.empty() && IsPathSeparator(name.front())) return std::string(folder) + std::string(name);
  return WithTrailingSeparator(folder) + std::string(name);
}

std::string ReplaceExtension(std::string_view path, std::string_view ext) {
  const PathParts parts = SplitPath(path);
  std::string out = parts.folder + parts.name;
  if (ext.empty()) return out;
  // ext may come with or without its dot: "log" and ".log" both turn "a/b.txt" into "a/b.log".
  if (ext.front() != '.') out += '.';
  return out + std::string(ext);
}

bool FileExists(std::string_view path) {
  struct stat info {};
  return StatPath(path, info) && S_ISREG(info.st_mode);
}

bool DirectoryExists(std::string_view path) {
  struct stat info {};
  return StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool PathExists(std::string_view path) {
  struct stat info {};
  return StatPath(path, info);
}

namespace {

// The entry of folder that equals name ignoring case, first in name order; empty when none.
std::string FindEntryNoCase(const std::string& folder, const std::string& name) {
  std::error_code error;
  std::vector<std::string> matches;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (EqualsNoCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return {};
  // Directory iteration has no specified order, so the smallest name is taken to get the same
  // result each time.
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

// With "Data/Plot.vok" on disk, "data\plot.VOK" resolves to "Data" and then "Data/Plot.vok". If a
// level has no match, the input comes back with only its separators changed.
std::string ResolvePathNoCase(std::string_view path) {
  const std::string native = ToNativePath(path);
  if (native.empty() || PathExists(native)) return native;
  std::string resolved = native.front() == '/' ? "/" : "";
  size_t start = 0;
  while (start <= native.size()) {
    size_t slash = native.find('/', start);
    if (slash == std::string::npos) slash = native.size();
    const std::string component = native.substr(start, slash - start);
    start = slash + 1;
    // A leading, doubled or trailing '/' gives an empty component; the root is already in
    // resolved, and a trailing '/' is added back after the loop.
    if (component.empty()) continue;
    std::string next = JoinPath(resolved, component);
    // An exact spelling wins; the folder is scanned only when there is none.
    if (!PathExists(next)) {
      const std::string entry = FindEntryNoCase(resolved, component);
      if (entry.empty()) return native;
      next = JoinPath(resolved, entry);
    }
    resolved = std::move(next);
  }
  if (EndsWithSeparator(native) && !EndsWithSeparator(resolved)) resolved += '/';
  return resolved;
}

// Either separator matches the other, but nothing is normalized: "a//b" and "a/b" differ in length
// and so are unequal.
bool PathEqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (IsPathSeparator(a[i]) && IsPathSeparator(b[i])) continue;
    if (AsciiToLower(a[i]) != AsciiToLower(b[i])) return false;
  }
  return true;
}

DocumentExtension SplitDocumentExtension(std::string_view path) {
  DocumentExtension result;
  result.prefix = std::string(path);
  // Stops before index 0, so a dot that is the very first character is not taken. The prefix keeps
  // its dot: "a/b.PLT" gives prefix "a/b." and extension "plt".
  for (size_t i = path.size(); i > 1; --i) {
    const char c = path[i - 1];
    if (IsPathSeparator(c)) break;
    if (c == '.') {
      result.found = true;
      result.prefix = std::string(path.substr(0, i));
      result.extension = std::string(path.substr(i));
      for (char& e : result.extension) e = AsciiToLower(e);
      break;
    }
  }
  return result;
}

// "a/b.plt" and "a/b" both give "a/b.vok".
std::string DataPathFromPlotPath(std::string_view plotPath) {
  const DocumentExtension split = SplitDocumentExtension(plotPath);
  std::string base = split.prefix;
  if (split.found) base.pop_back();  // the '.' before the extension
  return base + ".vok";
}

std::string SiblingFilePath(std::string_view path, std::string_view name) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::string(name);
  return std::string(path.substr(0, dot + 1)) + std::string(name);
}

std::string ExpandProgramDir(std::string_view path, std::string_view programDir) {
  const std::string_view token(kProgramDirToken);
  if (!StartsWith(path, token)) return std::string(path);
  // Skips the 12-character token and the one character after it, which is not checked. The min
  // covers a path that is the token alone, where a start past the end would make substr throw.
  const size_t skip = std::min(path.size(), token.size() + 1);
  return WithTrailingSeparator(programDir) + std::string(path.substr(skip));
}

}  // namespace corvane
