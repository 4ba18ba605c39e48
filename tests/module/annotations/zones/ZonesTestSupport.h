#pragma once
// Shared set-up for the zone and point list tests: a main frame with a status
// bar, a plot document that records what the lists tell it, its view, a well
// on a data file built by the fixture builder, and lists placed in that well.
//
// A list's body starts at y 100 at its top depth, so at 1 m = 100 units
// (DepC 0.01) depth d lies at y 100 + 100 d; its body runs from x 300 to 400.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/DepthZoneObj.h"
#include "module/annotations/zones/SwallCorePoint.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Menu.h"
#include "suite/datalib/VokUpdateHub.h"
#include "platform/ui/ToolTipCtrl.h"
#include "suite/plotbase/DraxelApp.h"
#include "suite/plotbase/DraxelView.h"
#include "tests/support/ModuleTestSetup.h"
#include "tests/support/ZoneToolCalls.h"

class CDraxelView;
class CSembrinFrm;

// ---- sidewall-core records as a data file's table holds them
SWALL_CORE_POINT CoreRecord(int order, float depth, int oilGas = 0, int lithology = 0);
std::vector<unsigned char> CoreBytes(const std::vector<SWALL_CORE_POINT>& cores);
// A table of a data file as stored: its kind, record length and, for core records, the cores.
struct StoredTable {
  bool exists = false;
  std::string kind;
  int recordLength = 0;
  int count = 0;
  std::vector<SWALL_CORE_POINT> cores;
};
StoredTable ReadStoredTable(const std::string& file, const char* table);

// A plot document that records the zone selection reports, the zone tools
// and the change hints it hears of (and keeps its own behaviour).
class CZoneTestDoc : public CCorvaneDoc {
  DECLARE_DYNCREATE(CZoneTestDoc)

 public:
  void OnDepthZoneSelected(int layer, CString name, BOOL add) override;
  void OnDepthZoneDeselected(int layer, CString name) override;
  void OnDepthZoneDeleted(CDepthZoneObj* zoneObj, int layer, CString name) override;
  void OnObjectChange(CDrawObj* obj, int hint) override;
  int DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) override;
  BOOL DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) override;
  // The well layout would move what the tests place.
  void OnChildPosChange(CDrawObj*) override {}
  void OnChildWidthChange(CDrawObj*) override {}
  void OnChildHeightChange(CDrawObj*) override {}

  // The reports of one kind ("selected", "deselected", "deleted") as the
  // names, with ":1" or ":0" after a selected one's name for its add mode.
  std::vector<std::string> Reports(const std::string& kind) const;
  void ClearReports() { m_reports.clear(); }

  std::vector<RecordedZoneTool> m_tools;
  std::vector<int> m_changeHints;

 private:
  struct Report {
    std::string kind;
    int layer = 0;
    std::string name;
    BOOL add = FALSE;
  };
  std::vector<Report> m_reports;
  int m_depth = 0;  // nested reports (a toggle deselects) are the document's own
};

// A plot view with the tool tip (42693) that the application's view keeps.
class CZoneTestView : public CDraxelView {
  DECLARE_DYNCREATE(CZoneTestView)

 public:
  CToolTipCtrl* GetToolTip() override;
  CToolTipCtrl m_tip;
};

// The module's test state for as long as it lives.
class ModuleTestScope {
 public:
  explicit ModuleTestScope(const TestTempDir& temp) : m_temp(temp) { SetUpModuleTest(temp); }
  ~ModuleTestScope() { TearDownModuleTest(m_temp); }
  ModuleTestScope(const ModuleTestScope&) = delete;
  ModuleTestScope& operator=(const ModuleTestScope&) = delete;

 private:
  const TestTempDir& m_temp;
};

class ZoneListTest : public ::testing::Test {
 protected:
  ZoneListTest();
  ~ZoneListTest() override;

  static constexpr double kDepC = 0.01;  // 1 m = 100 units

  // A list (of any zone or point list class) in the well, selected, its body
  // from the top depth at y 100 to the bottom depth, at step 0.125.
  template <typename T>
  T* AddList(double top, double bottom, double depC = kDepC) {
    auto* list = new T;
    Place(list, top, bottom, depC);
    return list;
  }
  // A further well on the file, drawn along the hole its curve "XE" gives
  // at a horizontal scale of 1:1000.
  CWellObj* AddBentWell(const std::string& path, double depC);
  static void AddZone(CDepthZoneObj* list, float top, float bottom);
  static void AddPoint(CDepthPointObj* list, float depth);
  static std::vector<std::pair<float, float>> Zones(const CDepthZoneObj* list);
  static std::vector<int> Numbers(const CDepthZoneObj* list);
  static std::vector<float> Depths(const CDepthPointObj* list);
  static std::vector<int> Selection(const CWordArray& selected);
  static void Select(CWordArray& selected, std::vector<int> indices);

  // A press at (350, from), moves to each y, the release at the last one,
  // with the shared points kept as the view keeps them.
  void Gesture(CDrawObj* obj, int from, std::vector<int> moves, UINT flags = 0);
  // The texts of a menu's items.
  static std::vector<std::string> Texts(const std::vector<MenuItemInfo>& items);
  // The tables announced as rewritten, as "object".
  std::vector<std::string> AnnouncedTables() const;
  // The status-bar pane's text.
  CString Pane(int index) const;
  // What the view drew into its client context last.
  std::vector<std::string> ClientDrawing() const;

  TestTempDir temp{"corvane-zones"};
  ModuleTestScope scope{temp};
  CScriptedMessageBox boxes;
  CDraxelApp app;
  CSembrinFrm* main = nullptr;
  CZoneTestDoc* doc = nullptr;
  CDraxelView* view = nullptr;
  CWellObj* well = nullptr;
  std::string dataFile;
  std::vector<VokObjectUpdate> updates;

 private:
  void Place(CVokDrawObj* list, double top, double bottom, double depC);
  int m_hub = -1;
};
