#pragma once
#include <string>
#include <vector>

#include "render/ImageDC.h"

namespace rendertest {

// Runs a program with arguments (no shell) and returns what it printed.
std::string RunTool(const std::vector<std::string>& argv, int* exitCode);

std::vector<COLORREF> Pixels(const CImageDC& dc);

// Plot units onto the image's device pixels.
void MapPlotUnits(CDC& dc);

}  // namespace rendertest
