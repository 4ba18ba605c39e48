#pragma once
// The track sub-object commands as one menu tree: the objects' context
// menus and the main menu's arrangement menu hold the same items under a
// text of their own.
#include "platform/ui/MenuResource.h"

MenuResourceItem TrackSubObjectMenu(const char* text);
