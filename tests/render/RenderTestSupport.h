#pragma once
#include <string>
#include <vector>

#include "render/ImageDC.h"

namespace rendertest {

// A fresh folder under the system temp folder, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Runs a program with arguments (no shell) and returns what it printed.
std::string RunTool(const std::vector<std::string>& argv, int* exitCode);

std::vector<COLORREF> Pixels(const CImageDC& dc);

// Plot units onto the image's device pixels.
void MapPlotUnits(CDC& dc);

}  // namespace rendertest
