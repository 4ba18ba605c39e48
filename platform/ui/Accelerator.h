#pragma once
// Accelerator tables (ResourceType::Accelerator): keys with modifiers mapped to commands.
#include <vector>

#include "platform/ui/WinMessages.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
  BYTE fVirt = FVIRTKEY;
  WORD key = 0;
  WORD cmd = 0;
};

struct AcceleratorResource {
  std::vector<ACCEL> entries;
};

struct HACCEL__;
using HACCEL = HACCEL__*;

// nullptr when no module has the table.
HACCEL LoadAccelerators(int hInstance, UINT nIDTable);
// A key-down matching an entry (modifiers as GetKeyState reads them) sends
// its command to the window; 1 when it did.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* pMsg);
