#pragma once
// String ids of the processing parameter card.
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
