#pragma once
// Resource ids of the curve: its sheet's pages, title and labels, and its cursors.
#include "platform/core/WinTypes.h"

constexpr UINT IDD_CURVE_PAGE = 4601;       // "曲线": scale and drawing
constexpr UINT IDD_CURVE_FILL_PAGE = 4602;  // "岩性填充": the fills
constexpr UINT IDD_CURVE_BASE_PAGE = 4604;  // "数据": the data binding

constexpr UINT IDS_CURVE_PROPERTIES_TITLE = 7205;  // "曲线特性对话框"
constexpr UINT IDS_CURVE_SCALE_LABEL = 7222;       // "刻度"
constexpr UINT IDS_CURVE_FILL_LABEL = 7249;        // "填充"

// The curve line dragged with Shift: the module's drop cursor (shared with dragged text).
constexpr UINT IDC_CURVE_DRAG = 6642;
// Choosing a segment of the curve, and its top and bottom edges.
constexpr UINT IDC_CURVE_SEGMENT = 6789;

// ---- controls of the data page (4604)
constexpr UINT IDC_CURVE_WELLNAME = 6541;
constexpr UINT IDC_CURVE_NAME = 6533;
constexpr UINT IDC_CURVE_ALIAS = 6853;
constexpr UINT IDC_CURVE_UNIT = 6857;
constexpr UINT IDC_CURVE_SHOW_HEAD = 6721;
