// Naming a zone as a layer of a layering table: how the table's records
// make room, the naming dialog, and naming into data files built by the
// fixture builder, failures included.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/zones/ZoneLayering.h"
#include "module/annotations/zones/ZoneNameDlg.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "platform/core/String.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

using corvane::layering::InsertLayer;
using corvane::layering::MakeLayer;

// Equality compares the floats exactly, which works because the tests use whole metres that a
// float holds without rounding.
struct Layer {
  std::string name;
  float top, bottom;
  bool operator==(const Layer&) const = default;
};

// GoogleTest prints failed comparisons through this operator; without it a mismatch would come out
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Layer& l) {
  return out << l.name << " [" << l.top << ", " << l.bottom << "]";
}

// Every record gets layer system 7, the same one the naming fixture gives its list.
std::vector<GEOSTRATUM> Records(const std::vector<Layer>& layers) {
  std::vector<GEOSTRATUM> records;
  for (const Layer& l : layers) records.push_back(MakeLayer(l.name, 7, l.top, l.bottom));
  return records;
}

// The way back from Records, but with the system and the thickness dropped, so comparisons of
// Layer lists do not cover those two; the rule test checks them on a single record.
std::vector<Layer> Layers(const std::vector<GEOSTRATUM>& records) {
  std::vector<Layer> layers;
  for (const GEOSTRATUM& r : records)
    layers.push_back({corvane::FromField(r.szName, sizeof r.szName), r.Top(), r.fBottom});
  return layers;
}

// The new layer is always [1200, 1210]. A neighbour reaching into it gives way on its own side:
// A's bottom goes from 1205 up to 1200, B's top from 1205 down to 1210. A layer wholly inside,
// such as [1201, 1209], disappears, and gaps to distant layers stay open.
TEST(ZoneLayeringRule, TheTableMakesRoomForTheNewLayer) {
  struct Case {
    const char* what;
    std::vector<Layer> before;
    std::vector<Layer> after;
  };
  const Case cases[] = {
      {"overlapping neighbours are cut back",
       {{"A", 1190, 1205}, {"B", 1205, 1220}},
       {{"A", 1190, 1200}, {"New", 1200, 1210}, {"B", 1210, 1220}}},
      {"a layer inside goes",
       {{"A", 1180, 1200}, {"In", 1201, 1209}, {"B", 1209, 1230}},
       {{"A", 1180, 1200}, {"New", 1200, 1210}, {"B", 1210, 1230}}},
      {"no layer above: the first layer starts below the new one",
       {{"B", 1205, 1220}},
       {{"New", 1200, 1210}, {"B", 1210, 1220}}},
      {"an empty table", {}, {{"New", 1200, 1210}}},
      {"far from the others", {{"A", 1000, 1100}, {"B", 1300, 1400}},
       {{"A", 1000, 1100}, {"New", 1200, 1210}, {"B", 1300, 1400}}},
  };
  for (const Case& c : cases) {
    std::vector<GEOSTRATUM> records = Records(c.before);
    InsertLayer(records, MakeLayer("New", 7, 1200, 1210));
    EXPECT_EQ(Layers(records), c.after) << c.what;
  }
  // The part of the record the table keeps as its own is zeros.
  const GEOSTRATUM layer = MakeLayer("New", 3, 1200, 1210);
  EXPECT_EQ(layer.nStrata, 3);
  // 1210 less 1200.
  EXPECT_EQ(layer.fThick, 10.0f);
  // ASSERT ends the test at the first byte that is not zero, instead of reporting one failure per
  // byte.
  for (char byte : layer.reserved) ASSERT_EQ(byte, 0);
}

// The table holds records as they lie in memory, so the fixture builder is given a plain byte
// copy, and ReadTable can read them straight back into GEOSTRATUM. No records give no bytes, which
// makes an empty table.
std::vector<unsigned char> Bytes(const std::vector<GEOSTRATUM>& records) {
  const auto* begin = reinterpret_cast<const unsigned char*>(records.data());
  return std::vector<unsigned char>(begin, begin + records.size() * sizeof(GEOSTRATUM));
}

// A zone list in the well with zone 2 at [1200, 1210] (the well's file holds
// the tables), its layer system 7 and that zone selected.
class ZoneNamingTest : public ZoneListTest {
 protected:
  // Index 1 is the zone with key 2. m_bNoData is cleared so that the tests can check that naming,
  // successful or refused, leaves it at 0.
  ZoneNamingTest() {
    list = AddList<CDepthZoneObj>(1150, 1250);
    AddZone(list, 1150, 1200);
    AddZone(list, 1200, 1210);
    list->m_nLayerSystem = 7;
    list->m_nCurZone = 1;
    list->m_bNoData = 0;
  }
  // A file with the layering table "LAYERS" and a result table "OG_Result".
  void BuildTables(const std::vector<Layer>& layers) {
    // One record of 544 bytes, a length that is not that of a GEOSTRATUM; the refusal test later
    // finds this length and count unchanged.
    std::vector<unsigned char> result(544, 0);
    // ASSERT in a helper only leaves the helper, so after a failed build the test itself carries
    // on.
    ASSERT_TRUE(CVokFixture(dataFile)
                    .Curve("GR", "API", 1150, 1250, 0.125, [](double d) { return float(d - 1150); })
                    .Table("LAYERS", "GEOSTRATUM", Bytes(Records(layers)))
                    .Table("OG_Result", "", result)
                    .Build());
  }
  // The records of a table of the well's file; empty when it cannot be read.
  std::vector<Layer> ReadTable(const char* table) {
    CVokIO file(dataFile.c_str());
    if (!file.Open(VOK_OPEN_READ)) return {};
    const int handle = file.OpenTable(table);
    // The length must match before anything is read, since the buffer is sized in GEOSTRATUM
    // records and longer ones would run past its end. A missing table and an empty one both come
    // back as an empty list, so callers compare with lists that have at least one layer.
    if (handle <= 0 || file.GetTableRecordLength(handle) != static_cast<int>(sizeof(GEOSTRATUM))) return {};
    std::vector<GEOSTRATUM> records(static_cast<size_t>(file.GetTableRecordCount(handle)));
    if (!records.empty()) file.ReadTableRecord(handle, 0, static_cast<int>(records.size()), records.data());
    return Layers(records);
  }
  // The script has to be queued before the command runs, because the dialog is modal and is
  // answered inside the dispatch. The assertion says only that the command was handled; it holds
  // for a cancelled dialog too.
  void Name(DialogScript script) {
    AfxScriptedDialogRunner().Script(IDD_ZONE_NAME, std::move(script));
    ASSERT_TRUE(AfxDispatchCommand(list, ID_ZONE_SET_NAME));
  }
  CDepthZoneObj* list = nullptr;
};

TEST_F(ZoneNamingTest, TheDialogOffersTheStrataSystemsAndNamesTheTableAfterThem) {
  // The snapshot keeps the controls as the dialog opened, so the selection checked below is the
  // preset 7 and not the 3 chosen here.
  Name(DialogScript().Choose(IDC_ZONE_STRATA, 3).Cancel());
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_ZONE_NAME);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "命名层");
  const ControlSnapshot* strata = shown->Control(IDC_ZONE_STRATA);
  ASSERT_NE(strata, nullptr);
  ASSERT_EQ(strata->items.size(), 13u);
  EXPECT_EQ(strata->items[0], "第四系");
  EXPECT_EQ(strata->selection, 7) << "the list's layer system";
  EXPECT_EQ(shown->Control(IDC_ZONE_TABLE_NAME)->text, "石炭系");
  EXPECT_EQ(shown->Control(IDC_ZONE_TABLE_KIND)->text, "GEOSTRATUM");
  EXPECT_EQ(shown->Control(IDC_ZONE_LAYER_NAME)->text, "2") << "the zone's key";
  EXPECT_TRUE(AnnouncedTables().empty()) << "cancelled";
}

TEST_F(ZoneNamingTest, TheDialogRefusesNamesTheTableCannotHold) {
  CZoneNameDlg dialog;
  struct Case {
    std::string layer, kind;
    UINT message;
  };
  // 21 Chinese characters are 63 bytes and fit; 22 do not. A kind fits in 31 bytes.
  std::string fits, over;
  // The length limit counts bytes: each of these characters takes three in UTF-8, so 21 make 63
  // and one more makes 66.
  for (int i = 0; i < 21; ++i) fits += "层";
  over = fits + "层";
  // Each refused case breaks a single rule and is valid otherwise, so the message shows which
  // check caught it.
  const Case cases[] = {{"", "GEOSTRATUM", IDS_ZONE_NAME_EMPTY},
                        {over, "GEOSTRATUM", IDS_ZONE_NAME_TOO_LONG},
                        {"沙一", std::string(32, 'K'), IDS_ZONE_KIND_TOO_LONG},
                        {fits, std::string(31, 'K'), 0}};
  for (const Case& c : cases) {
    boxes.Clear();
    // A refused OK leaves the dialog open and the Cancel after it closes it; when the names fit,
    // OK already ends the dialog.
    AfxScriptedDialogRunner().Script(
        IDD_ZONE_NAME,
        DialogScript().Text(IDC_ZONE_LAYER_NAME, c.layer).Text(IDC_ZONE_TABLE_KIND, c.kind).Ok().Cancel());
    const INT_PTR result = dialog.DoModal();
    if (c.message == 0) {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(boxes.Shown().empty());
      EXPECT_EQ(dialog.m_LayerName.GetLength(), 63);
      continue;
    }
    EXPECT_EQ(result, IDCANCEL) << c.layer << " stays open until cancelled";
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.layer;
    EXPECT_EQ(boxes.Shown()[0].stringId, c.message);
    EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONSTOP);
  }
}

TEST_F(ZoneNamingTest, NamingCutsTheNeighboursOfAnExistingTable) {
  BuildTables({{"A", 1190, 1205}, {"B", 1205, 1220}});
  // Zone [1200, 1210] falls across the border at 1205, so both neighbours lose 5 m.
  Name(DialogScript().Text(IDC_ZONE_TABLE_NAME, "LAYERS").Text(IDC_ZONE_LAYER_NAME, "沙一段").Ok());
  EXPECT_EQ(ReadTable("LAYERS"), (std::vector<Layer>{{"A", 1190, 1200}, {"沙一段", 1200, 1210}, {"B", 1210, 1220}}));
  EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{"LAYERS"});
  EXPECT_EQ(list->m_bNoData, 0);
  EXPECT_EQ(list->m_bReload, 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_DATA) << "one undo step for the rewritten table";
}

TEST_F(ZoneNamingTest, NamingIntoANewTableCreatesItOfTheKind) {
  // The table name and kind are left at their presets, so the table is called after layer system 7
  // and must be created, as the file has none of that name.
  Name(DialogScript().Text(IDC_ZONE_LAYER_NAME, "沙一段").Ok());
  EXPECT_EQ(ReadTable("石炭系"), (std::vector<Layer>{{"沙一段", 1200, 1210}}));
  CVokIO file(dataFile.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  tagVOK_OBJECT_ENTRY entry{};
  // The kind is read from the table's entry in the file, which shows that it was stored and not
  // just used to pick the layout.
  ASSERT_TRUE(file.GetObjectEntry(file.OpenTable("石炭系"), entry));
  EXPECT_EQ(corvane::FromField(entry.kindName, sizeof entry.kindName), "GEOSTRATUM");
  EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{"石炭系"});
}

TEST_F(ZoneNamingTest, ATableOfAnotherLayoutIsRefusedAndLeftAlone) {
  BuildTables({});
  // OG_Result exists with records of another length; NOKIND does not exist and would have to be
  // created with a kind that is not a layering table. Both must end in the same message, naming
  // the table.
  for (const char* table : {"OG_Result", "NOKIND"}) {
    boxes.Clear();
    Name(DialogScript()
             .Text(IDC_ZONE_TABLE_NAME, table)
             .Text(IDC_ZONE_TABLE_KIND, "OG_result")
             .Text(IDC_ZONE_LAYER_NAME, "X")
             .Ok());
    ASSERT_EQ(boxes.Shown().size(), 1u) << table;
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_ZONE_TABLE_NOT_LAYERS) << table;
    EXPECT_EQ(boxes.Shown()[0].argument, table);
  }
  CVokIO file(dataFile.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int result = file.OpenTable("OG_Result");
  EXPECT_EQ(file.GetTableRecordLength(result), 544);
  EXPECT_EQ(file.GetTableRecordCount(result), 1) << "not rewritten";
  EXPECT_LT(file.OpenTable("NOKIND"), 0) << "a table made for nothing is taken away again";
  EXPECT_TRUE(AnnouncedTables().empty());
  EXPECT_EQ(list->m_bNoData, 0);
}

TEST_F(ZoneNamingTest, AFileThatDoesNotOpenIsReportedAndNothingIsAnnounced) {
  BuildTables({{"A", 1190, 1205}});
  // Armed only after the tables are built, so that the fault hits the naming and not the fixture.
  // It has to be used up by then, because ReadTable opens the same file again at the end.
  CVokFaults::Arm(VokFault::Open);
  Name(DialogScript().Text(IDC_ZONE_TABLE_NAME, "LAYERS").Text(IDC_ZONE_LAYER_NAME, "沙一段").Ok());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_ZONE_FILE_OPEN_FAILED);
  EXPECT_EQ(boxes.Shown()[0].argument, dataFile);
  EXPECT_TRUE(AnnouncedTables().empty());
  EXPECT_EQ(list->m_bNoData, 0) << "the zones still draw";
  // A still reaches down to 1205: had the naming got as far as the table, it would have been cut
  // to 1200.
  EXPECT_EQ(ReadTable("LAYERS"), (std::vector<Layer>{{"A", 1190, 1205}}));
}

}  // namespace
