#pragma once
// Shared set-up for plot-base tests: a fresh settings file, resources and
// headless services per test, a unique temp folder, and small plot objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MessageBox.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/Undo.h"
#include "tests/support/TestTempDir.h"

// Settings in the temp folder, an empty resource registry, headless services.
class PlotTestEnvironment {
 public:
  PlotTestEnvironment();
  ~PlotTestEnvironment();
  PlotTestEnvironment(const PlotTestEnvironment&) = delete;
  PlotTestEnvironment& operator=(const PlotTestEnvironment&) = delete;
  TestTempDir temp{"corvane-plotbase"};
  CScriptedMessageBox boxes;
};

// A plot object with a field of its own, recording the notifications it gets.
class CTestPlotObj : public CDrawObj {
  DECLARE_SERIAL(CTestPlotObj)

 public:
  CTestPlotObj() = default;
  explicit CTestPlotObj(const CRect& rect, int value = 0) : CDrawObj(rect), m_nValue(value) {}
  void OnChildPosChange(CDrawObj* obj) override;
  void Serialize(CArchive& ar) override;

  int m_nValue = 0;
  int m_nCommands = 0;
  std::vector<CDrawObj*> m_posChanges;
  static const char kVersion[];
  static constexpr UINT kCommand = 41042;

 protected:
  void OnObjectCommand() { ++m_nCommands; }
  DECLARE_MESSAGE_MAP()
};

// A subclass further down the chain.
class CTestPlotChild : public CTestPlotObj {
  DECLARE_SERIAL(CTestPlotChild)

 public:
  using CTestPlotObj::CTestPlotObj;
};

// A plot document with undo that records the hints it sends.
class CTestPlotDoc : public CDraxelDoc, public CUndo {
  DECLARE_DYNCREATE(CTestPlotDoc)

 public:
  void OnObjectChange(CDrawObj* obj, int hint) override;
  std::vector<int> m_hints;
};
