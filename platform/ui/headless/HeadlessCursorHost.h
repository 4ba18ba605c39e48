#pragma once
// The cursor host with no screen: it records what was asked.
#include <optional>
#include <vector>

#include "platform/ui/Cursor.h"

class CHeadlessCursorHost : public ICursorHost {
 public:
  void SetCursor(HCURSOR cursor) override;
  void BeginWaitCursor() override { ++m_waitDepth; ++m_waitCount; }
  void EndWaitCursor() override { if (m_waitDepth > 0) --m_waitDepth; }
  void RestoreWaitCursor() override {}
  void ClipCursor(const CRect* screenRect) override;
  void SetCursorPos(int x, int y) override { m_pos = CPoint(x, y); }
  CPoint GetCursorPos() override { return m_pos; }

  HCURSOR LastCursor() const { return m_last; }
  const std::vector<HCURSOR>& History() const { return m_history; }
  int WaitDepth() const { return m_waitDepth; }
  int WaitCount() const { return m_waitCount; }
  const std::optional<CRect>& Clip() const { return m_clip; }
  void Clear();

 private:
  HCURSOR m_last = nullptr;
  std::vector<HCURSOR> m_history;
  int m_waitDepth = 0;
  int m_waitCount = 0;
  std::optional<CRect> m_clip;
  CPoint m_pos;
};

// The headless cursor host in use (the default one); nullptr when a host replaced it.
CHeadlessCursorHost* AfxHeadlessCursorHost();
