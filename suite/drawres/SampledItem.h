#pragma once
// The look of an item of the style lists: its background, a sample of the
// style at the left and the style's name after it.
#include <functional>

#include "platform/core/String.h"
#include "platform/ui/OwnerDraw.h"

// The sample is drawn in the sample box with the ink the item's text takes.
using SampleDrawer = std::function<void(CDC* dc, const CRect& sample, COLORREF ink)>;
void DrawSampledItem(const DRAWITEMSTRUCT& dis, const CString& name, const SampleDrawer& sample);
