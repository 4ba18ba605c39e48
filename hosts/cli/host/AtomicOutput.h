#pragma once
// The command's outputs are written through the platform's atomic output,
// which the plot document's save uses too.
#include "platform/os/AtomicOutput.h"
