/*
 * Resolves stored data-file paths from where the plot document lies now. LocateWellDocument runs
 * first, and both resolvers work from the place it returns. They only probe the disk and build
 * strings, so a returned path may still name no file.
 */
#include "module/objects/well/WellPaths.h"

#include "platform/core/PathUtil.h"

const char kWellFolderToken[] = "#\\";

namespace {
std::string DocumentFolder(const WellDocumentPlace& place) { return corvane::FolderOf(place.reference); }

// The folder above one ending with a separator; empty at the root.
std::string ParentOf(const std::string& folder) {
  // The trailing separator is cut off first, or FolderOf would give the same folder again and the
  // climb through the parents would not end.
  if (folder.size() <= 1) return {};
  return corvane::FolderOf(folder.substr(0, folder.size() - 1));
}
}  // namespace

WellDocumentPlace LocateWellDocument(const std::string& reference) {
  WellDocumentPlace place;
  place.reference = reference;
  const std::string holder = corvane::ParentFolderName(reference);
  // A document that does not exist counts as inside, whatever its folder is called.
  place.insideWellFolder = !(corvane::PathExists(reference) && (holder.empty() || holder[0] != '#'));
  place.namesake = DocumentFolder(place);
  if (place.insideWellFolder) place.namesake += corvane::FileTitle(reference) + ".vok";
  return place;
}

std::string ResolveWellFolderPath(const WellDocumentPlace& place, const std::string& storedFile) {
  // Only the file's name is taken: a stored name must not lead out of the folders searched.
  const std::string file = corvane::FileName(storedFile);
  const std::string folder = DocumentFolder(place);
  std::string conventional = folder;
  // For W1.vok beside a plot in D:/p/ this gives D:/p/#W1/W1.vok. A '#' anywhere in the folder's
  // path suppresses the extra level.
  if (folder.find('#') == std::string::npos) conventional += "#" + corvane::FileTitle(file) + "/";
  conventional += file;
  if (corvane::FileExists(conventional)) return conventional;
  for (std::string up = folder; !up.empty(); up = ParentOf(up)) {
    const std::string candidate = up + file;
    if (corvane::FileExists(candidate)) return candidate;
  }
  return conventional;
}

std::string ResolveMissingWellPath(const WellDocumentPlace& place, const std::string& stored) {
  std::string guess = place.namesake;
  if (!place.insideWellFolder) {
    const std::string title = corvane::FileTitle(stored);
    guess = DocumentFolder(place) + "#" + title + "/" + title + ".vok";
  }
  return corvane::FileExists(guess) ? guess : stored;
}
