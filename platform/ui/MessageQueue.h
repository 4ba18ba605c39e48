#pragma once
// Registered window messages and the posted-message queue. The module has no
// loop of its own: the host drains the queue after each command and at idle
// (AfxPumpPostedMessages), so a posted message arrives after the current
// command has returned. Messages to windows destroyed meanwhile are dropped.
#include <deque>
#include <string>

#include "platform/ui/WinMessages.h"

// Same name, same id (0xC000 and up) for the whole process; 0 for an empty name.
UINT RegisterWindowMessage(const char* name);

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Delivers every message posted so far, and those their handlers post, in
// order; returns how many were delivered.
int AfxPumpPostedMessages();
bool AfxHasPostedMessages();
// The messages waiting, for tests and hosts.
const std::deque<MSG>& AfxPostedMessages();
void AfxForgetPostedMessages(HWND hWnd);
