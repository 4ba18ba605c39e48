#pragma once
// The lines of "corvane info": the objects of a well data file (curves,
// waves and channels with their depth ranges, tables with their records,
// streams with their lengths) or of a plot (every object, children indented
// below their parents), one line each.
#include <string>
#include <vector>

class CDraxelDoc;

class CObjectListing {
 public:
  // FALSE when the file does not open as a well data file.
  static bool OfDataFile(const std::string& path, std::vector<std::string>& lines);
  static std::vector<std::string> OfPlot(const CDraxelDoc& doc);
};
