#pragma once
// What "corvane render" may change in a plot before it is drawn: the depth
// scale 1:N and the depth range of every well, each followed by the
// document's well layout, as the well's own sheet does.
#include <optional>
#include <string>

class CCorvaneDoc;

class CPlotAdjust {
 public:
  // Whether every well, changed so, still fits a plot: its range not empty,
  // its ends within any depth, its scale within any scale, its body not
  // taller than a plot holds. FALSE with the reason, naming the figure.
  static bool Check(const CCorvaneDoc& doc, std::optional<double> scaleN, std::optional<double> top,
                    std::optional<double> bottom, std::string& error);
  // N > 0.
  static void SetScale(CCorvaneDoc& doc, double scaleN);
  // A missing end keeps each well's own; FALSE (nothing changed) when a
  // well would end up with its top not above its bottom.
  static bool SetDepthRange(CCorvaneDoc& doc, std::optional<double> top, std::optional<double> bottom,
                            std::string& error);
};
