#pragma once
// Command ids of the view's track sub-object commands (menu 3610 "排列(&A)" /
// "子对象(&T)" and the objects' context submenu "子对象排列(&T)"). They form
// one unbroken range, so the view maps them with one range entry.
#include "platform/core/WinTypes.h"

// The track's arrangement as a whole.
constexpr UINT ID_TRACK_AUTO_ARRANGE = 42649;      // "自动缺省排列(&A)"
constexpr UINT ID_TRACK_ARRANGE_SETTINGS = 42650;  // "缺省排列设置(&S)"
constexpr UINT ID_TRACK_DEFAULT_ARRANGE = 42651;   // "缺省排列(&F)"

// Horizontal objects' heads, "横向曲线(&H)".
constexpr UINT ID_HVOK_ALIGN_LEFT = 42652;
constexpr UINT ID_HVOK_ALIGN_RIGHT = 42653;
constexpr UINT ID_HVOK_ALIGN_LEFT_RIGHT = 42654;
constexpr UINT ID_HVOK_ALIGN_HORI_NONE = 42655;
constexpr UINT ID_HVOK_ALIGN_TOP = 42656;
constexpr UINT ID_HVOK_ALIGN_BOTTOM = 42657;
constexpr UINT ID_HVOK_ALIGN_TOP_BOTTOM = 42658;
constexpr UINT ID_HVOK_ALIGN_VERT_NONE = 42659;
constexpr UINT ID_HVOK_ARRANGE_LEFT = 42660;
constexpr UINT ID_HVOK_ARRANGE_RIGHT = 42661;
constexpr UINT ID_HVOK_ARRANGE_LEFT_RIGHT = 42662;
constexpr UINT ID_HVOK_ARRANGE_HORI_NONE = 42663;
constexpr UINT ID_HVOK_ARRANGE_TOP = 42664;
constexpr UINT ID_HVOK_ARRANGE_BOTTOM = 42665;
constexpr UINT ID_HVOK_ARRANGE_TOP_BOTTOM = 42666;
constexpr UINT ID_HVOK_ARRANGE_VERT_NONE = 42667;
constexpr UINT ID_HVOK_WIDTH = 42668;
constexpr UINT ID_HVOK_HEIGHT = 42669;

// Vertical objects' heads, "纵向曲线(&V)".
constexpr UINT ID_VVOK_ALIGN_TOP = 42670;
constexpr UINT ID_VVOK_ALIGN_BOTTOM = 42671;
constexpr UINT ID_VVOK_ALIGN_TOP_BOTTOM = 42672;
constexpr UINT ID_VVOK_ALIGN_NONE = 42673;
constexpr UINT ID_VVOK_ARRANGE_LEFT = 42674;
constexpr UINT ID_VVOK_ARRANGE_RIGHT = 42675;
constexpr UINT ID_VVOK_ARRANGE_LEFT_RIGHT = 42676;
constexpr UINT ID_VVOK_ARRANGE_NONE = 42677;
constexpr UINT ID_VVOK_WIDTH = 42678;
constexpr UINT ID_VVOK_HEIGHT = 42679;

// Child tracks, "子道(&C)".
constexpr UINT ID_CHILD_ARRANGE_LEFT = 42680;
constexpr UINT ID_CHILD_ARRANGE_RIGHT = 42681;
constexpr UINT ID_CHILD_ARRANGE_LEFT_RIGHT = 42682;
constexpr UINT ID_CHILD_ARRANGE_NONE = 42683;
constexpr UINT ID_CHILD_WIDTH = 42684;
constexpr UINT ID_CHILD_TITLE_HEIGHT = 42685;
constexpr UINT ID_CHILD_TITLE_HIDE = 42686;
constexpr UINT ID_CHILD_TITLE_SHOW = 42687;
constexpr UINT ID_CHILD_HEAD_ALIGN_MAX = 42688;
constexpr UINT ID_CHILD_HEAD_AUTO = 42689;

constexpr UINT ID_TRACK_SUB_FIRST = ID_TRACK_AUTO_ARRANGE;
constexpr UINT ID_TRACK_SUB_LAST = ID_CHILD_HEAD_AUTO;
