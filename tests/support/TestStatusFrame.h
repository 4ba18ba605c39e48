#pragma once
// An application whose main frame has a status bar, for the status texts of
// the move and size gestures.
#include "platform/core/String.h"
#include "suite/plotbase/DraxelApp.h"

class CSembrinFrm;

class TestStatusFrame {
 public:
  TestStatusFrame();
  ~TestStatusFrame();
  TestStatusFrame(const TestStatusFrame&) = delete;
  TestStatusFrame& operator=(const TestStatusFrame&) = delete;
  CString Pane(int index) const;

 private:
  CDraxelApp m_app;
  CSembrinFrm* m_main = nullptr;
};
