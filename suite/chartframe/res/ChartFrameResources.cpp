/*
 * Registers the toolbars of the chart frame, and the images of its plot bar, under the module name
 * "sembrin". The work is done once, while static objects are initialised, so the resources are
 * there before the frame creates its bars. Each image is 15 rows of 16 characters, matching the 16
 * and 15 given for the bars.
 */
#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/PixelArt.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ToolbarResource.h"
#include "suite/chartframe/ChartFrameIds.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// Graphics editing: the pencil.
const PixelRows kEditEnable = {
    "...........kk...", "..........kook..", ".........kyykk..", "........kyyyk...", ".......kyyyk....",
    "......kyyyk.....", ".....kyyyk......", "....kyyyk.......", "...kyyyk........", "..knnyk.........",
    "..knnk..........", "..kkk...........", "..k.............", "................", "................"};
// Parent assignment: an object led into the frame of its new parent.
const PixelRows kAssignParent = {
    "kkkkkkkkkkkkkkk.", "kwwwwwwwwwwwwwk.", "kwwwwwwwkkkkkwk.", "kwwwwwwwkbbbkwk.", "kwwwwwwwkbbbkwk.",
    "kwwwwwwwkkkkkwk.", "kwwwwwwrwwwwwwk.", "kwwwwwrwwwwwwwk.", "kwrwrrwwwwwwwwk.", "kwrrrwwwwwwwwwk.",
    "kwrrrrwwwwwwwwk.", "kkkkkkkkkkkkkkk.", "................", "................", "................"};
}  // namespace

void RegisterChartFrameResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  // A second call finds the module and returns, so nothing is added twice.
  if (registry.FindModule("sembrin") >= 0) return;
  const HINSTANCE module = registry.RegisterModule("sembrin");
  registry.Add(module, ResourceType::Toolbar, IDR_CHART_FILE_BAR,
               ToolbarResource{16, 15, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}});
  registry.Add(module, ResourceType::Toolbar, IDR_CHART_EDIT_BAR,
               ToolbarResource{16, 15, {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, 0, ID_EDIT_UNDO,
                                        ID_PLOT_EDIT_REDO}});
  registry.Add(module, ResourceType::Toolbar, IDR_CHART_PLOT_BAR,
               ToolbarResource{16, 15, {ID_EDIT_ENABLE, ID_ASSIGN_PARENT}});
  // The file and edit bars are the toolkit's standard actions and take its images.
  registry.Add(module, ResourceType::Bitmap, IDR_CHART_PLOT_BAR, PixelArtStrip({&kEditEnable, &kAssignParent}));
}

namespace {
// The constant exists for its initialiser, which runs the registration at start-up; the comma
// operator supplies the value because the function returns none.
[[maybe_unused]] const bool registered = (RegisterChartFrameResources(), true);
}
