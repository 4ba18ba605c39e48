#pragma once
// Resource ids of the grid page and the small-grid dialog.
#include "platform/core/WinTypes.h"

constexpr UINT IDD_GRID_PAGE = 4616;          // "格线"
constexpr UINT IDC_GRID_LINE_STYLE = 6428;
constexpr UINT IDC_GRID_DIP = 6738;           // scale radios: linear, logarithmic, dip
constexpr UINT IDC_GRID_LOG = 6739;
constexpr UINT IDC_GRID_NUMBER = 6740;
constexpr UINT IDC_GRID_LINEAR = 6741;
constexpr UINT IDC_GRID_WIDTH = 6742;
constexpr UINT IDC_GRID_COLOR = 6743;
constexpr UINT IDC_GRID_SHOW_HORI = 6744;
constexpr UINT IDC_GRID_ITEM = 6745;
constexpr UINT IDC_GRID_NUMBER_SPIN = 6746;
constexpr UINT IDC_GRID_WIDTH_SPIN = 6747;
constexpr UINT IDC_GRID_LEFT_VALUE = 6751;
constexpr UINT IDC_GRID_RIGHT_VALUE = 6752;
constexpr UINT IDC_GRID_SHOW_VERT = 6753;
constexpr UINT IDC_GRID_PREVIEW = 6754;
constexpr UINT IDC_GRID_VERT_OVER = 6755;
constexpr UINT IDC_GRID_HORI_OVER = 6756;
constexpr UINT IDC_GRID_SMALL_GRID = 6757;

constexpr UINT IDD_SMALL_GRID = 4618;         // "小网格线对话框"
constexpr UINT IDC_SMALL_ROWS = 6758;
constexpr UINT IDC_SMALL_COLUMNS = 6759;
constexpr UINT IDC_SMALL_MARK_SIZE = 6760;
constexpr UINT IDC_SMALL_PEN_WIDTH = 6761;
constexpr UINT IDC_SMALL_SHOW = 6762;
constexpr UINT IDC_SMALL_STYLE = 6763;
constexpr UINT IDC_SMALL_COLOR = 6764;

// Names of the five items (thin, medium and thick depth lines, minor and major vertical lines).
constexpr UINT IDS_GRID_ITEM_FIRST = 7513;
constexpr UINT IDS_GRID_ITEM_MINOR = 7516;
constexpr UINT IDS_GRID_ITEM_MAJOR = 7517;
