#pragma once
// The module started through its entry, for tests of objects that show the
// status texts of their move and size gestures in the main frame's status bar.
#include <memory>

#include "platform/core/String.h"

class CCorvaneApp;
class CCorvaneFrm;

class TestStatusFrame {
 public:
  TestStatusFrame();
  ~TestStatusFrame();
  TestStatusFrame(const TestStatusFrame&) = delete;
  TestStatusFrame& operator=(const TestStatusFrame&) = delete;
  CString Pane(int index) const;
  CCorvaneFrm* Main() const { return m_main; }

 private:
  std::unique_ptr<CCorvaneApp> m_app;
  CCorvaneFrm* m_main = nullptr;
};
