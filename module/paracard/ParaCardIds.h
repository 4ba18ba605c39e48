#pragma once
// Resource, command and control ids of the processing parameter card, its
// pane, its property list and the definition dialogs.
#include "platform/core/WinTypes.h"

constexpr UINT IDS_CARD_WRITE_FAILED = 7201;     // "产生参数文件失败!\n%1"
constexpr UINT IDS_CARD_GENERAL_GROUP = 7223;    // "普通参数"
constexpr UINT IDS_CARD_SAVE_QUESTION = 7277;    // "%1\n\n处理参数卡已被修改，保存吗?"
constexpr UINT IDS_CARD_BAD_DEPTHS = 7294;       // "%1\n错误深度段！"
constexpr UINT IDS_CARD_BAD_CONFIG = 7295;       // "%1\n错误的可视编辑配置文件！"
constexpr UINT IDS_CARD_BAD_PARA_NAME = 7299;    // "%1\n错误的参数名称。该参数被忽略！"
constexpr UINT IDS_CARD_CONFIG_FAILED = 7301;    // "%1\n产生可视编辑配置文件失败！"
constexpr UINT IDS_CARD_OVERWRITE = 7302;        // "%1\n参数卡已经存在！覆盖吗?"
constexpr UINT IDS_CARD_READ_ERROR = 7303;       // "文件读错误"

// ---- the property list
constexpr UINT IDS_PARA_DESCRIPTION = 7239;      // "%s\n参数名: %s\n缺省值: %s"
constexpr UINT IDS_PARA_IN_CURVES = 7240;        // "输入曲线重定向"
constexpr UINT IDS_PARA_OUT_CURVES = 7243;       // "输出曲线重定向"
constexpr UINT IDS_PARA_OTHER_GROUP = 7283;      // "其它参数"
constexpr UINT IDS_PARA_DELETE_GROUP = 7279;     // "%1\n肯定要删除该参数组吗？"
constexpr UINT IDS_PARA_EXISTS = 7282;           // "参数%1已经存在"
constexpr UINT IDS_CURVE_EXISTS = 7293;          // "曲线%1已经存在"
constexpr UINT IDS_PARA_REMOVE = 7313;           // "%1\n肯定要删除该参数吗？"

// ---- the pane
constexpr UINT IDS_PANE_VISUAL_MODE = 7311;      // "可视编辑"
constexpr UINT IDS_PANE_TEXT_MODE = 7312;        // "文本编辑"
constexpr UINT IDR_PARA_ACCELERATORS = 128;      // the editor's keys
constexpr UINT IDI_PARA_PANE = 3615;             // the pane's small icon
constexpr UINT IDR_PARA_TOOLBAR = 3616;          // the pane's toolbar (16 x 16 images)
constexpr UINT IDC_PARA_MODE = 6640;             // the mode combo
constexpr UINT IDC_PARA_LIST = 2;                // the property list
constexpr UINT IDC_PARA_EDITOR = 3;              // the text editor

constexpr UINT ID_PARA_SORT_CATEGORY = 42741;    // "按分类顺序"
constexpr UINT ID_PARA_SORT_ALPHABETIC = 42742;  // "按字母顺序"
constexpr UINT ID_PARA_SHOW_ALIAS = 42743;       // "显示参数名称或别名"
constexpr UINT ID_PARA_SAVE = 6796;              // "参数保存"
constexpr UINT ID_PARA_SAVE_DEFAULT = 6641;      // "保存为缺省参数"
constexpr UINT ID_PARA_PROCESS_LAYER = 6797;     // "对该层进行处理"
constexpr UINT ID_PARA_PROCESS_ALL = 6798;       // "对所有层进行处理"

// ---- the list's definition commands (menu 5619)
constexpr UINT IDR_PARA_LIST_MENU = 5619;
constexpr UINT ID_PARA_ADD_GROUP = 6660;
constexpr UINT ID_PARA_DELETE_GROUP = 6661;
constexpr UINT ID_PARA_RENAME_GROUP = 6663;
constexpr UINT ID_PARA_GROUP_UP = 6644;
constexpr UINT ID_PARA_GROUP_DOWN = 6645;
constexpr UINT ID_PARA_ADD = 6829;
constexpr UINT ID_PARA_REMOVE = 6830;
constexpr UINT ID_PARA_CHANGE = 6831;
constexpr UINT ID_PARA_UP = 6832;
constexpr UINT ID_PARA_DOWN = 6833;
constexpr UINT ID_PARA_SAVE_CONFIG = 6664;

// ---- the definition dialogs
constexpr UINT IDD_PARA_GROUP_NAME = 4625;       // "输入参数组名称"
constexpr UINT IDC_PARA_GROUP_NAME = 6662;
constexpr UINT IDD_ADD_PARA = 4404;              // "添加参数"
constexpr UINT IDC_ADD_PARA_LIST = 6808;
constexpr UINT IDD_PARA_PROPERTY = 5619;         // "参数特性"
constexpr UINT IDD_CURVE_PROPERTY = 5620;        // "曲线特性"
constexpr UINT IDC_PARA_PROP_NAME = 6533;        // the name (an edit, or the curve dialog's combo)
constexpr UINT IDC_PARA_PROP_ALIAS = 6537;
constexpr UINT IDC_PARA_PROP_DESC = 6538;
constexpr UINT IDC_PARA_PROP_DEFAULT = 6539;
constexpr UINT IDC_PARA_PROP_TYPE = 6810;
constexpr UINT IDC_PARA_PROP_OPTIONS = 6812;
