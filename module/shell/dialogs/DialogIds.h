#pragma once
// Resource and control ids of the shell's dialogs.
#include "platform/core/WinTypes.h"

// ---- viewing parameters (dialog 4615)
constexpr UINT IDD_VIEW_PARA = 4615;
constexpr UINT IDC_VIEW_EAST_WEST = 6733;    // "东西"; first of the radio group
constexpr UINT IDC_VIEW_NORTH_SOUTH = 6615;  // "南北"
constexpr UINT IDC_VIEW_HORIZONTAL = 6616;   // "水平"
constexpr UINT IDC_VIEW_CUSTOM = 6735;       // "自定义"
constexpr UINT IDC_VIEW_ANGLE = 6726;        // the round slider
constexpr UINT IDC_VIEW_SCALE = 6725;        // the scale combo
constexpr UINT IDS_VIEW_SCALE_INVALID = 7320;  // a scale without digits or of 0
