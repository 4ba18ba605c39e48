#pragma once
// Cursors: system cursors, module cursors from the resource chain, the wait
// cursor, clipping and placing the pointer. A host shows them; the headless
// host records the cursor set last.
#include <string>

#include "platform/core/Rect.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// System cursor ids (as LoadStandardCursor takes them).
using LPCSTR_CURSOR = const char*;
#define IDC_ARROW reinterpret_cast<const char*>(32512)
#define IDC_IBEAM reinterpret_cast<const char*>(32513)
#define IDC_WAIT reinterpret_cast<const char*>(32514)
#define IDC_CROSS reinterpret_cast<const char*>(32515)
#define IDC_UPARROW reinterpret_cast<const char*>(32516)
#define IDC_SIZENWSE reinterpret_cast<const char*>(32642)
#define IDC_SIZENESW reinterpret_cast<const char*>(32643)
#define IDC_SIZEWE reinterpret_cast<const char*>(32644)
#define IDC_SIZENS reinterpret_cast<const char*>(32645)
#define IDC_SIZEALL reinterpret_cast<const char*>(32646)
#define IDC_NO reinterpret_cast<const char*>(32648)
#define IDC_HAND reinterpret_cast<const char*>(32649)
#define MAKEINTRESOURCE(id) reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id))

// A module cursor in the resource registry (ResourceType::Cursor).
struct CursorResource {
  std::string name;  // file or shape name the host draws
  CPoint hotSpot;
};

// What a cursor handle stands for.
struct CursorInfo {
  bool system = false;
  UINT id = 0;        // system cursor id or resource id
  int module = -1;    // resource module of a module cursor
};

// Handles for system cursors are the same for every call; module cursors
// are found along the resource chain, nullptr when none has that id.
HCURSOR AfxLoadSystemCursor(const char* idc);
HCURSOR AfxLoadModuleCursor(UINT id);
bool AfxDescribeCursor(HCURSOR cursor, CursorInfo& info);

class ICursorHost {
 public:
  virtual ~ICursorHost() = default;
  virtual void SetCursor(HCURSOR cursor) = 0;
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
  virtual void RestoreWaitCursor() = 0;
  virtual void ClipCursor(const CRect* screenRect) = 0;  // nullptr releases
  virtual void SetCursorPos(int x, int y) = 0;
  virtual CPoint GetCursorPos() = 0;
};

ICursorHost& AfxCursorHost();
void AfxSetCursorHost(ICursorHost* host);  // nullptr restores the headless host

HCURSOR SetCursor(HCURSOR cursor);
HCURSOR LoadCursor(int hInstance, const char* name);  // system ids or MAKEINTRESOURCE
BOOL ClipCursor(const CRect* rect);
BOOL SetCursorPos(int x, int y);
BOOL GetCursorPos(CPoint* point);

// Shows the wait cursor for its scope.
class CWaitCursor {
 public:
  CWaitCursor() { AfxCursorHost().BeginWaitCursor(); }
  ~CWaitCursor() { AfxCursorHost().EndWaitCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore() { AfxCursorHost().RestoreWaitCursor(); }
};
