#pragma once
// What "corvane render" may change in a plot before it is drawn: the depth
// scale 1:N and the depth range of every well, each followed by the
// document's well layout, as the well's own sheet does.
#include <optional>
#include <string>

class CCorvaneDoc;

class CPlotAdjust {
 public:
  // N > 0.
  static void SetScale(CCorvaneDoc& doc, double scaleN);
  // A missing end keeps each well's own; FALSE (nothing changed) when a
  // well would end up with its top not above its bottom.
  static bool SetDepthRange(CCorvaneDoc& doc, std::optional<double> top, std::optional<double> bottom,
                            std::string& error);
};
