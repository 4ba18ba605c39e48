#pragma once
// Resource ids the plot-base library holds (strings and cursors of the
// resource chain that plot objects and the documents built on it use).
#include "platform/core/WinTypes.h"

constexpr UINT IDS_BAD_MAGIC = 7009;       // "%1" is not a plot file of this kind
constexpr UINT IDS_NEWER_VERSION = 7010;   // a record newer than this program
// Undo check points.
constexpr UINT IDS_UNDO_PROPERTIES = 7082;
constexpr UINT IDS_UNDO_ADD_OBJECT = 7083;
constexpr UINT IDS_UNDO_DELETE = 7084;
constexpr UINT IDS_UNDO_WIDTH = 7086;
constexpr UINT IDS_UNDO_MOUSE_EDIT = 7085;  // a move or size by the mouse
constexpr UINT IDS_UNDO_LAYOUT = 7090;
constexpr UINT IDS_UNDO_ADD_WELL = 7241;
constexpr UINT IDS_UNDO_ADD_TRACK = 7242;
// Status texts of the base drag.
constexpr UINT IDS_STATUS_POSITION = 7023;
constexpr UINT IDS_STATUS_SIZE = 7027;
// Undo steps read back after the data file changed.
constexpr UINT IDS_UNDO_DATA = 7091;
constexpr UINT IDS_UNDO_ORDER = 7092;
// The lines of an object's information.
constexpr UINT IDS_OBJECT_INFO_KIND = 7093;
constexpr UINT IDS_OBJECT_INFO_NAME = 7094;
constexpr UINT IDS_OBJECT_INFO_ALIAS = 7095;
constexpr UINT IDS_OBJECT_INFO_CHILDREN = 7096;
// The context menu of a plot object while graphics editing is on (the resource chain's).
constexpr UINT IDR_PLOT_OBJECT_MENU = 3509;
// Cursors of the resource chain: moving an object, and the same while the button is down.
constexpr UINT IDC_PLOT_MOVE = 6500;
constexpr UINT IDC_PLOT_MOVE_DOWN = 6501;
// The depth slider control.
constexpr UINT IDC_DEPTH_SLIDER = 6860;

// Registers the plot-base library's resources (once; again after a registry reset).
void RegisterPlotBaseResources();
