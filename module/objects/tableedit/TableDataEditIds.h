#pragma once
// Ids of the table data editor: its controls, toolbar, commands and strings.
#include "platform/core/WinTypes.h"

// ---- controls of dialog 4617
constexpr UINT IDC_TABLE_EDIT_GRID = 6765;
constexpr UINT IDC_TABLE_EDIT_NAME = 6767;
constexpr UINT IDC_TABLE_EDIT_ALIAS = 6768;
constexpr UINT IDC_TABLE_EDIT_TOOLBAR_POS = 6771;

// ---- toolbar and its commands
constexpr UINT IDR_TABLE_EDIT_TOOLBAR = 3605;
constexpr UINT ID_TABLE_INSERT_ROW = 42711;
constexpr UINT ID_TABLE_ADD_ROW = 42714;
constexpr UINT ID_TABLE_DELETE_ROW = 42715;
constexpr UINT ID_TABLE_SAVE = 42716;

// ---- strings
constexpr UINT IDS_TABLE_SAVE_QUESTION = 7252;  // "保存当前修改吗?"
constexpr UINT IDS_TABLE_SAVE_FAILED = 7290;    // a save that wrote nothing
