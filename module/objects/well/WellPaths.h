#pragma once
// Where a plot finds its wells' data files again: the rules that resolve a
// well's stored data-file path against the plot document's own path.
#include <string>

// A stored path of this form names a data file by name, relative to the plot.
extern const char kWellFolderToken[];  // "#\"

// How a plot document lies relative to the well folders ("#Name").
struct WellDocumentPlace {
  std::string reference;  // the document's path (or the file it was restored from)
  bool insideWellFolder = true;
  std::string namesake;   // the document's folder, and inside a well folder its name with ".vok"
};
WellDocumentPlace LocateWellDocument(const std::string& reference);

// The data file named by "#\" + file: the conventional "#Name" folder beside
// the document, else the document's folder, else each parent folder in turn,
// whichever holds the file first; the conventional path when none does.
std::string ResolveWellFolderPath(const WellDocumentPlace& place, const std::string& storedFile);

// A stored full path that is missing: the path the folder convention gives,
// when that file exists; otherwise the stored path stays.
std::string ResolveMissingWellPath(const WellDocumentPlace& place, const std::string& stored);
