#pragma once
#include <vector>

#include "platform/gdi/RecordingDC.h"

// Draws recorded operations into another context with the state each was
// recorded under: how a screen host shows what a window's recording context
// drew. Block transfers are left out, as their source is not recorded.
void ReplayRecording(const std::vector<RecordedOp>& ops, CDC& target);
