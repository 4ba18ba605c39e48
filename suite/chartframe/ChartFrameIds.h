#pragma once
// Resource ids the chart-frame library holds: the toolbars of its main frame.
#include "platform/core/WinTypes.h"

constexpr UINT IDR_CHART_FILE_BAR = 2950;  // new, open, save, print, preview
constexpr UINT IDR_CHART_EDIT_BAR = 2951;  // clipboard, delete, undo, redo
constexpr UINT IDR_CHART_PLOT_BAR = 2952;  // graphics editing, parent assignment

// Registers the chart-frame library's resources (once; again after a registry reset).
void RegisterChartFrameResources();
