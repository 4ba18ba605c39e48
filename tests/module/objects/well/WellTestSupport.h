#pragma once
// Shared set-up for the well tests: a unique temp folder with its own
// settings file, every library's resources registered afresh, headless
// services, a plot document that records its zone hook, and wells on data
// files built by the fixture builder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/RecordingDC.h"
#include "module/shell/app/CorvaneApp.h"
#include "tests/support/DrawingQueries.h"
#include "tests/support/ModuleTestSetup.h"
#include "tests/support/RecordImage.h"
#include "tests/support/ZoneToolCalls.h"

// A plot document that records the zone hook and the child notifications
// (its well layout would move the wells the tests place).
class CZoneHookDoc : public CCorvaneDoc {
 public:
  void OnZoneChanged(const char* file, const char* cardName, CWordArray& selected, CPtrArray& zones) override;
  void OnChildPosChange(CDrawObj* obj) override { m_posChanges.push_back(obj); }
  void OnChildWidthChange(CDrawObj*) override {}
  void OnChildHeightChange(CDrawObj*) override {}
  void OnChildRemove(CDrawObj*) override {}
  int DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) override;
  BOOL DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) override;
  // One zone tool asked of the document: what it was given.
  using ZoneToolCall = RecordedZoneTool;
  std::vector<ZoneToolCall> m_zoneTools;
  std::vector<CDrawObj*> m_posChanges;
  int m_zoneHooks = 0;
  std::vector<int> m_lastSelection;
};

class WellTest : public ::testing::Test {
 protected:
  WellTest();
  ~WellTest() override;

  // A data file "name" in the temp folder with a curve GR (1000 to 1100, step 0.125).
  std::string GrFile(const std::string& name = "W1.vok");
  // A well on the file at (0, 100, 200, ...) with 1 m = 16 plot units, added to the document.
  CWellObj* NewWell(const std::string& path, const CRect& rect = CRect(0, 100, 200, 300));

  static constexpr double kDepC = 0.0625;  // exact in binary, so depths map exactly

  TestTempDir temp{"corvane-well"};
  CScriptedMessageBox boxes;
  CZoneHookDoc doc;
};

// A selected well with a depth column and three zones, read from the card
// stream "PARA" of its file (kCard). Its file steps every 0.125 m (the zone
// step); 1 m = 16 units and depth 1000 lies at y 100, so the zones
// 1010-1020, 1020-1030 and 1040-1050 have their edges at y 260, 420, 580,
// 740 and 900. The zone band is x 8 to 32.
class ZonedWellTest : public WellTest {
 protected:
  ZonedWellTest();
  static const char kCard[];
  void AddZone(double top, double bottom);
  std::vector<int> Selection() const;
  void Select(std::vector<int> zones);
  std::pair<double, double> Zone(int i) const { return {well->GetZone(i)->top, well->GetZone(i)->bottom}; }

  CWellObj* well = nullptr;
};

class CMDIChildWnd;
class CCorvaneFrm;
class CParaCardBar;

// What the pane's list shows for the first property labelled so, in any
// section; nullopt when no property has the label.
std::optional<std::string> PaneValue(CParaCardBar& pane, const std::string& label);

// The module started through its entry, its main frame with one active
// child frame, as the host has while a plot is open.
class WellFrames {
 public:
  WellFrames();
  ~WellFrames();
  WellFrames(const WellFrames&) = delete;
  WellFrames& operator=(const WellFrames&) = delete;
  CCorvaneApp app;
  CCorvaneFrm* main = nullptr;
  CMDIChildWnd* child = nullptr;
};
