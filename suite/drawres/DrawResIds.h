#pragma once
// Resource ids of the drawing-resources library.
#include "platform/core/WinTypes.h"

// Labels the plot objects give their pens, fills and fonts.
constexpr UINT IDS_LABEL_LINE = 7018;
constexpr UINT IDS_LABEL_FILL = 7019;
constexpr UINT IDS_LABEL_SYMBOL = 7020;
constexpr UINT IDS_LABEL_UNIT = 7021;
constexpr UINT IDS_LABEL_NAME = 7049;

// Messages.
constexpr UINT IDS_DEPTH_ORDER = 3050;     // the top must lie above the bottom
constexpr UINT IDS_SIZE_POSITIVE = 3051;   // width and height above 0

// Dialogs and pages.
constexpr UINT IDD_LOCATION_PAGE = 3101;
constexpr UINT IDD_LINE_LIST_PAGE = 3102;
constexpr UINT IDD_FILL_LIST_PAGE = 3103;
constexpr UINT IDD_MIN_FONT_PAGE = 3104;
constexpr UINT IDD_SYMBOL_LIST_PAGE = 3105;
constexpr UINT IDD_PLOT_DEPTH = 3106;

// Controls.
constexpr UINT IDC_LOC_LEFT = 3201;
constexpr UINT IDC_LOC_TOP = 3202;
constexpr UINT IDC_LOC_WIDTH = 3203;
constexpr UINT IDC_LOC_HEIGHT = 3204;

constexpr UINT IDC_ITEM_LIST = 3210;       // the labels of a list page
constexpr UINT IDC_LINE_COLOR = 3211;
constexpr UINT IDC_LINE_STYLE = 3212;
constexpr UINT IDC_LINE_WIDTH = 3213;
constexpr UINT IDC_LINE_WIDTH_SPIN = 3214;

constexpr UINT IDC_FILL_GROUP = 3220;
constexpr UINT IDC_FILL_PATTERN = 3221;
constexpr UINT IDC_FILL_FORE = 3222;
constexpr UINT IDC_FILL_BACK = 3223;
constexpr UINT IDC_FILL_TRANSPARENT = 3224;

constexpr UINT IDC_FONT_TEXT = 3230;
constexpr UINT IDC_FONT_FACE = 3231;
constexpr UINT IDC_FONT_HEIGHT = 3232;
constexpr UINT IDC_FONT_BOLD = 3233;
constexpr UINT IDC_FONT_ITALIC = 3234;
constexpr UINT IDC_FONT_COLOR = 3235;
constexpr UINT IDC_FONT_OPAQUE = 3236;
constexpr UINT IDC_FONT_BACK = 3237;

constexpr UINT IDC_SYMBOL_LABEL = 3240;
constexpr UINT IDC_SYMBOL_LIST = 3241;

constexpr UINT IDC_DEPTH_TOP = 3250;
constexpr UINT IDC_DEPTH_BOTTOM = 3251;
