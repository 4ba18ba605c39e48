#pragma once
// Path helpers. Paths are native ('/'), but stored and template paths may
// use '\', so both count as separators everywhere; there are no drive letters.
#include <string>
#include <string_view>

namespace corvane {

bool IsPathSeparator(char c);
// '\' becomes '/', so stored paths open on this system.
std::string ToNativePath(std::string_view path);

// The _splitpath shape: folder with its trailing separator, name, and
// extension with its '.' (from the last '.' of the last component).
struct PathParts {
  std::string folder;
  std::string name;
  std::string extension;
};
PathParts SplitPath(std::string_view path);

// The last component ("a.cvf"), the same without extension ("a"), and the
// folder with its trailing separator ("/d/w/").
std::string FileName(std::string_view path);
std::string FileTitle(std::string_view path);
std::string FolderOf(std::string_view path);
// The name of the folder that holds the path's last component ("w" for "/d/w/a.cvf").
std::string ParentFolderName(std::string_view path);

bool EndsWithSeparator(std::string_view path);
// Adds '/' unless the folder is empty or already ends with a separator.
std::string WithTrailingSeparator(std::string_view folder);
// folder + separator (when needed) + name.
std::string JoinPath(std::string_view folder, std::string_view name);
// Replaces (or adds) the extension of the last component; ext may be given
// with or without its '.', and an empty one removes the extension.
std::string ReplaceExtension(std::string_view path, std::string_view ext);

// Existence tests on the native form of the path.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
bool PathExists(std::string_view path);

// The native form of a path whose components may differ in ASCII case from
// what is on disk (paths written on a case-blind system): each missing
// component is replaced by the first entry of its folder, in name order,
// that equals it ignoring case. Unchanged (but native) when nothing matches.
std::string ResolvePathNoCase(std::string_view path);

// Equal ignoring ASCII case, '/' and '\' counting as the same character.
bool PathEqualsNoCase(std::string_view a, std::string_view b);

// The document extension rule: scanning back from the last character to the
// second, the first '.' splits the path into prefix (with the '.') and a
// lower-cased extension; a separator met first, or a path whose only '.' is
// its first character, has no extension (found == false, prefix == path).
struct DocumentExtension {
  bool found = false;
  std::string prefix;
  std::string extension;
};
DocumentExtension SplitDocumentExtension(std::string_view path);

// The data file that belongs to a plot: the path without its extension,
// then ".vok"; a path without an extension (see SplitDocumentExtension)
// keeps all of it before ".vok". A '.' in a folder name is no extension.
std::string DataPathFromPlotPath(std::string_view plotPath);
// A sibling file: the path up to and including its last '.', then name; the
// name alone when the path has no '.'.
std::string SiblingFilePath(std::string_view path, std::string_view name);

// A path beginning with "%QUENDARBIN%" has those 12 characters and the one
// after them (its separator) replaced by the program folder.
extern const char kProgramDirToken[];
std::string ExpandProgramDir(std::string_view path, std::string_view programDir);

}  // namespace corvane
