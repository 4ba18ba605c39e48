/*
 * Opens a real plot document in a main frame and places a well and lists in it, so that tests can
 * drive zone and point lists through their own mouse and command handlers. The constructor builds
 * from the outside in: frame, document, view, data file, well. The lists are then linked into that
 * well. What happens is gathered on the side: the document keeps reports, change hints and tool
 * calls, and a hub subscription keeps the data file updates. The destructor takes things down
 * while those records still exist.
 */
#include "ZonesTestSupport.h"

#include <cstring>

#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "platform/ui/PopupMenuHost.h"
#include "suite/chartframe/SembrinFrm.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/DraxelView.h"

// The document template makes both classes from their RUNTIME_CLASS, which needs dynamic creation
// and a constructor without arguments.
IMPLEMENT_DYNCREATE(CZoneTestDoc, CCorvaneDoc)
IMPLEMENT_DYNCREATE(CZoneTestView, CDraxelView)

CToolTipCtrl* CZoneTestView::GetToolTip() {
  // The tip window is made on the first call, when the view that becomes its parent has a window
  // of its own; later calls return the same control.
  if (!m_tip.GetSafeHwnd()) {
    m_tip.Create(this);
    m_tip.AddTool(this, "", nullptr, 42693);
    m_tip.Activate(FALSE);
  }
  return &m_tip;
}

namespace {
// One id ties together the template string, the main frame's resources and the document template,
// so the three uses have to agree.
constexpr UINT kTemplateId = 3610;
}  // namespace

// ---- the recording document ------------------------------------------------------------

void CZoneTestDoc::OnDepthZoneSelected(int layer, CString name, BOOL add) {
  // The counter goes up before the base class runs, so a report that the base makes through these
  // overrides finds m_depth at 1 or more and is not recorded. A list that selects one zone thus
  // leaves one entry, even if the document deselects others in answer.
  if (m_depth == 0) m_reports.push_back({"selected", layer, name.str(), add});
  ++m_depth;
  CCorvaneDoc::OnDepthZoneSelected(layer, name, add);
  --m_depth;
}

void CZoneTestDoc::OnDepthZoneDeselected(int layer, CString name) {
  if (m_depth == 0) m_reports.push_back({"deselected", layer, name.str(), FALSE});
  ++m_depth;
  CCorvaneDoc::OnDepthZoneDeselected(layer, name);
  --m_depth;
}

void CZoneTestDoc::OnDepthZoneDeleted(CDepthZoneObj* zoneObj, int layer, CString name) {
  if (m_depth == 0) m_reports.push_back({"deleted", layer, name.str(), FALSE});
  ++m_depth;
  CCorvaneDoc::OnDepthZoneDeleted(zoneObj, layer, name);
  --m_depth;
}

std::vector<std::string> CZoneTestDoc::Reports(const std::string& kind) const {
  std::vector<std::string> names;
  for (const Report& r : m_reports) {
    if (r.kind != kind) continue;
    names.push_back(kind == "selected" ? r.name + (r.add ? ":1" : ":0") : r.name);
  }
  return names;
}

void CZoneTestDoc::OnObjectChange(CDrawObj* obj, int hint) {
  m_changeHints.push_back(hint);
  CCorvaneDoc::OnObjectChange(obj, hint);
}

// Neither tool override calls the base class, so no cross-plot or script starts. The arguments are
// recorded during the call, and the return value tells the list that the tool ran.
int CZoneTestDoc::DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) {
  m_tools.push_back(RecordZoneTool(true, file, templateFile, ids, zones));
  return 1;
}

BOOL CZoneTestDoc::DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) {
  m_tools.push_back(RecordZoneTool(false, file, scriptFile, ids, zones));
  return TRUE;
}

// ---- core records ------------------------------------------------------------------------

SWALL_CORE_POINT CoreRecord(int order, float depth, int oilGas, int lithology) {
  SWALL_CORE_POINT core;
  core.nOrder = order;
  core.fDepth = depth;
  core.nOilGas = oilGas;
  core.nLith = lithology;
  return core;
}

std::vector<unsigned char> CoreBytes(const std::vector<SWALL_CORE_POINT>& cores) {
  std::vector<unsigned char> bytes(cores.size() * sizeof(SWALL_CORE_POINT));
  // An empty vector may give a null data pointer, which memcpy must not get even for zero bytes.
  if (!bytes.empty()) std::memcpy(bytes.data(), cores.data(), bytes.size());
  return bytes;
}

// A file that does not open and a table that is not found both give the default result, with
// exists false and a count of 0.
StoredTable ReadStoredTable(const std::string& file, const char* table) {
  StoredTable stored;
  CVokIO io(file.c_str());
  if (!io.Open(VOK_OPEN_READ)) return stored;
  const int handle = io.OpenTable(table);
  if (handle < 0) return stored;
  stored.exists = true;
  tagVOK_OBJECT_ENTRY entry{};
  io.GetObjectEntry(handle, entry);
  stored.kind = corvane::FromField(entry.kindName, sizeof entry.kindName);
  stored.recordLength = io.GetTableRecordLength(handle);
  stored.count = io.GetTableRecordCount(handle);
  // The records are read only when their stored length equals the struct's size, because the
  // buffer is sized in whole structs. A table of another layout still reports its kind, length and
  // count, with no cores.
  if (stored.recordLength == static_cast<int>(sizeof(SWALL_CORE_POINT)) && stored.count > 0) {
    stored.cores.resize(static_cast<size_t>(stored.count));
    io.ReadTableRecord(handle, 0, stored.count, stored.cores.data());
  }
  io.CloseTable(handle);
  return stored;
}

// ---- the fixture -------------------------------------------------------------------------

ZoneListTest::ZoneListTest() {
  CDefaultTableManager::SetSystemDir(ZONES_SYSTEM_DIR);
  // The callback holds this, so it must be unsubscribed before the fixture's members go; the
  // destructor does that.
  m_hub = CVokUpdateHub::Subscribe([this](const VokObjectUpdate& update) { updates.push_back(update); });
  // The string has to be registered before the frame and the template that use its id. Its seven
  // parts are split by line feeds, and the first, the window title, is empty.
  ResourceRegistry::Instance().AddString(0, kTemplateId, "\nPlot\nPlot\nPlot (*.cvf)\n.cvf\nPlot.Document\nPlot");
  main = new CSembrinFrm;
  EXPECT_TRUE(main->LoadFrame(kTemplateId));
  // A new document's child frame is created inside the application's main window, so this must be
  // set before OpenDocumentFile.
  app.m_pMainWnd = main;
  app.AddDocTemplate(new CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(CZoneTestDoc), RUNTIME_CLASS(CDraxelMDIChildWnd),
                                           RUNTIME_CLASS(CZoneTestView)));
  doc = static_cast<CZoneTestDoc*>(app.OpenDocumentFile(nullptr));
  if (!doc) {
    ADD_FAILURE() << "no plot document";
    return;
  }
  doc->SetRect(CRect(0, 0, 2000, 6000));
  POSITION pos = doc->GetFirstViewPosition();
  view = static_cast<CDraxelView*>(doc->GetNextView(pos));
  view->MoveWindow(0, 0, 1920, 1920);
  dataFile = temp.File("W1.vok");
  // The curve's value equals its depth, for instance 12.5 at 12.5 m, so a test can tell from a
  // value which depth was read. The file must exist before the well is created on it.
  EXPECT_TRUE(CVokFixture(dataFile).Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); }).Build());
  well = new CWellObj;
  well->OnChangeDepC(kDepC, 0);
  well->CreateObj(dataFile.c_str(), CRect(0, 20, 600, 40), nullptr, doc);
  doc->AddObj(well);
  AfxScriptedPopupMenu().Clear();
  AfxScriptedDialogRunner().Clear();
}

// Injected faults are reset first, so that they do not reach into the closing of the documents.
// The documents close while the main frame still exists, and the hub is left after that, so
// updates sent during the close still find their vector. The well and the lists are not deleted
// here, since they were handed to the document and the well.
ZoneListTest::~ZoneListTest() {
  CVokFaults::Reset();
  AfxScriptedPopupMenu().Clear();
  AfxScriptedDialogRunner().Clear();
  app.CloseAllDocuments(TRUE);
  app.m_pMainWnd = nullptr;
  if (main) {
    main->DestroyWindow();
    delete main;
  }
  CVokUpdateHub::Unsubscribe(m_hub);
  CDefaultTableManager::SetSystemDir("");
}

void ZoneListTest::Place(CVokDrawObj* list, double top, double bottom, double depC) {
  list->CreateObj(dataFile.c_str(), "层段", CRect(300, 60, 360, 100), well, doc);
  list->SetHeadRect(CRect(300, 60, 400, 100));
  // Kinds with taller new heads (cores, depth bars) start their bodies lower.
  list->SetRect(CRect(300, 100, 400, 100));
  // The body starts with no height, and the depths must be set before the scale is applied, since
  // the height comes from both. From 0 to 50 m at 0.01 the body covers 5000 units, y 100 to 5100.
  list->m_TopDepth = top;
  list->m_BottomDepth = bottom;
  list->OnChangeDepC(depC, 0);
  // Linked straight in, so that the well's layout leaves the list where it is.
  well->GetObjList().AddTail(list);
  list->m_Step = 0.125;
  list->SetSelect(nullptr, TRUE);
}

CWellObj* ZoneListTest::AddBentWell(const std::string& path, double depC) {
  // This changes the scale of the whole document, not just of this well, and is set before the
  // trace is worked out.
  doc->m_nViewScale = 1000;
  auto* bent = new CWellObj;
  bent->OnChangeDepC(depC, 0);
  bent->CreateObj(path.c_str(), CRect(0, 20, 600, 40), nullptr, doc);
  doc->AddObj(bent);
  bent->m_bShowTrace = 1;
  EXPECT_EQ(bent->InitWellTrace(), 1);
  return bent;
}

void ZoneListTest::AddZone(CDepthZoneObj* list, float top, float bottom) {
  // The number is the count before the append plus one, so the first zone is 1 while its index is
  // 0. Zones are not sorted here; the caller adds them in depth order.
  list->m_Zones.push_back(new DEPTH_ZONE{static_cast<std::int32_t>(list->m_Zones.size() + 1), top, bottom});
}

void ZoneListTest::AddPoint(CDepthPointObj* list, float depth) {
  list->m_Points.push_back(new DEPTH_POINT{static_cast<std::int32_t>(list->m_Points.size() + 1), depth});
}

std::vector<std::pair<float, float>> ZoneListTest::Zones(const CDepthZoneObj* list) {
  std::vector<std::pair<float, float>> zones;
  for (const DEPTH_ZONE* z : list->m_Zones) zones.emplace_back(z->fTop, z->fBottom);
  return zones;
}

std::vector<int> ZoneListTest::Numbers(const CDepthZoneObj* list) {
  std::vector<int> numbers;
  for (const DEPTH_ZONE* z : list->m_Zones) numbers.push_back(z->nOrder);
  return numbers;
}

std::vector<float> ZoneListTest::Depths(const CDepthPointObj* list) {
  std::vector<float> depths;
  for (const DEPTH_POINT* p : list->m_Points) depths.push_back(p->fDepth);
  return depths;
}

std::vector<int> ZoneListTest::Selection(const CWordArray& selected) {
  return std::vector<int>(selected.begin(), selected.end());
}

// Writes the index array directly, so the document gets no selection report, unlike a click on a
// zone.
void ZoneListTest::Select(CWordArray& selected, std::vector<int> indices) {
  selected.RemoveAll();
  for (int i : indices) selected.Add(static_cast<WORD>(i));
}

void ZoneListTest::Gesture(CDrawObj* obj, int from, std::vector<int> moves, UINT flags) {
  CPoint point(350, from);
  CDrawObj::ResetGesture();
  // The shared points are static, so leftovers of an earlier gesture are cleared before they are
  // set. During a move c_last still holds the previous point: from 1100 with moves 1200 and 1300,
  // the second move sees 1200. Without moves the gesture is a plain click.
  CDrawObj::c_down = CDrawObj::c_last = point;
  obj->OnLButtonDown(view, MK_LBUTTON | flags, point);
  for (int y : moves) {
    point = CPoint(350, y);
    obj->OnMouseMove(view, MK_LBUTTON | flags, point);
    CDrawObj::c_last = point;
  }
  obj->OnLButtonUp(view, flags, point);
  CDrawObj::ResetGesture();
}

std::vector<std::string> ZoneListTest::Texts(const std::vector<MenuItemInfo>& items) {
  std::vector<std::string> texts;
  for (const MenuItemInfo& item : items) texts.push_back(item.text);
  return texts;
}

// Keeps the order of the announcements and repeats a table that was announced twice.
std::vector<std::string> ZoneListTest::AnnouncedTables() const {
  std::vector<std::string> tables;
  for (const VokObjectUpdate& u : updates)
    if (u.kind == VOK_UPDATE_TABLE) tables.push_back(u.object);
  return tables;
}

CString ZoneListTest::Pane(int index) const { return main->m_wndStatusBar.GetPaneText(index); }

std::vector<std::string> ZoneListTest::ClientDrawing() const {
  return AfxHeadlessWindowHost()->LastClientDrawing(view);
}
