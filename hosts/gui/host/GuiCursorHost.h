#pragma once
// Cursors on the window under the pointer: system cursors map to the
// toolkit's stock cursors, module cursors to the stock cursor their
// resource names (or an image file); the wait cursor is the busy cursor.
#include "platform/ui/Cursor.h"

class CWindowPeer;
class wxCursor;

class CGuiCursorHost : public ICursorHost {
 public:
  CGuiCursorHost();
  ~CGuiCursorHost() override;
  CGuiCursorHost(const CGuiCursorHost&) = delete;
  CGuiCursorHost& operator=(const CGuiCursorHost&) = delete;
  static CGuiCursorHost* Instance();

  void SetCursor(HCURSOR cursor) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void RestoreWaitCursor() override;
  void ClipCursor(const CRect* screenRect) override;
  void SetCursorPos(int x, int y) override;
  CPoint GetCursorPos() override;

  // The window the pointer is over, which shows the cursor set.
  // Screen points are the framework's, which places windows by its model:
  // they are converted through the model of that window.
  void PointerOver(CWindowPeer* peer) { m_pointer = peer; }
  void WindowGone(CWindowPeer* peer);
  HCURSOR Current() const { return m_current; }
  int WaitDepth() const { return m_waitDepth; }

  static wxCursor CursorFor(HCURSOR cursor);

 private:
  HCURSOR m_current = nullptr;
  CWindowPeer* m_pointer = nullptr;
  int m_waitDepth = 0;
  bool m_clipped = false;
  CRect m_clip;
};
