#pragma once
// A screen host's own text measures for the recording contexts: what a window
// will show is measured in the font it is shown in. Without them the plain
// measures of TextMetricsModel hold (tests and the headless host).
#include <functional>
#include <string_view>

#include "platform/core/GdiRecords.h"
#include "platform/core/Size.h"

struct TextMeasurer {
  std::function<CSize(const LOGFONT&, std::string_view)> extent;
  std::function<TEXTMETRIC(const LOGFONT&)> metrics;
};

// Installs the measures; an empty measurer puts the model back.
void AfxSetTextMeasurer(TextMeasurer measurer);
