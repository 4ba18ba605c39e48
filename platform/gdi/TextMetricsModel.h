#pragma once
#include <string_view>

#include "platform/core/GdiRecords.h"
#include "platform/core/Size.h"
#include "platform/gdi/GdiDefs.h"

// Font measures as plain functions of the LOGFONT, in the font's own
// (logical) units, so that drawing tests can predict every position:
// the em is |lfHeight| (12 when 0), the cell height equals the em, the ascent
// is 4/5 of it, an ASCII character is half an em wide (bold: plus a tenth),
// any other character a whole em. A screen host may measure in its own
// fonts instead (TextMeasurer.h).
namespace TextMetricsModel {

TEXTMETRIC Metrics(const LOGFONT& font);
CSize Extent(const LOGFONT& font, std::string_view utf8);

}  // namespace TextMetricsModel
