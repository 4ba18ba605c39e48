/*
 * Tests undo for both kinds of change a plot document tracks: its own objects, and curves or
 * tables in a data file. An object edit is recorded by CheckPoint after the change. A data edit
 * needs CheckCurve or CheckTable before the write, to keep the old contents, and normally
 * CheckPoint after it. CEditStep wraps that sequence, with Commit closing the step. The tests
 * write to the file directly, bypassing the document, then compare what a fresh read returns after
 * Undo and Redo.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PlotBaseTestSupport.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"

namespace {

class UndoTest : public ::testing::Test {
 protected:
  // Makes the still empty document the baseline, so the first undo step belongs to the test and
  // undoing everything leads back to no objects.
  void SetUp() override { doc.ResetHistory(); }

  // Opens the file anew on each call, so the result reflects what is stored now. A curve that
  // cannot be opened gives an empty vector, which tests use to show that it is absent. The buffer
  // starts as null values, so samples that were not read do not pass for real zeros.
  std::vector<float> ReadCurve(const std::string& name, float top, int count) {
    CLogIO io(file.c_str());
    EXPECT_TRUE(io.Open(VOK_OPEN_READ));
    const int handle = io.OpenCurve(name.c_str());
    if (handle <= 0) return {};
    std::vector<float> samples(static_cast<size_t>(count), VOK_NULL_VALUE);
    io.ReadCurve(handle, top, count, samples.data());
    return samples;
  }
  // Returns void because the ASSERT macros need it; a failed one leaves this helper but not the
  // calling test.
  void WriteCurve(const std::string& name, float top, const std::vector<float>& samples) {
    CLogIO io(file.c_str());
    ASSERT_TRUE(io.Open(VOK_OPEN_READWRITE));
    const int handle = io.OpenCurve(name.c_str());
    ASSERT_GT(handle, 0);
    io.WriteCurve(handle, top, static_cast<int>(samples.size()), samples.data());
  }

  PlotTestEnvironment env;
  CTestPlotDoc doc;
  // Uses env, so it must stay declared after it: members are initialised in declaration order.
  std::string file = env.temp.File("W1.vok");
};

TEST_F(UndoTest, UndoAndRedoADocumentEdit) {
  EXPECT_FALSE(doc.CanUndo());
  auto* text = new CTextObj(CRect(10, 10, 100, 40), "first");
  doc.AddObj(text);
  doc.CheckPoint(IDS_UNDO_ADD_OBJECT);
  text->SetText("second");
  doc.CheckPoint(IDS_UNDO_PROPERTIES);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoId(), IDS_UNDO_PROPERTIES);

  // Goes back to the state at the first check point, with the object present and its text still
  // "first".
  ASSERT_TRUE(doc.Undo());
  ASSERT_EQ(doc.GetObjList().GetCount(), 1);
  // Taken from the list again, not through the old pointer, as undo may have replaced the object.
  EXPECT_EQ(static_cast<CTextObj*>(doc.GetObjList().GetHeadObj())->GetText(), "first");
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.GetObjList().GetCount(), 0);
  EXPECT_FALSE(doc.CanUndo());

  ASSERT_TRUE(doc.Redo());
  ASSERT_TRUE(doc.Redo());
  ASSERT_EQ(doc.GetObjList().GetCount(), 1);
  EXPECT_EQ(static_cast<CTextObj*>(doc.GetObjList().GetHeadObj())->GetText(), "second");
  EXPECT_FALSE(doc.CanRedo());

  // A new action after an undo drops what could be redone.
  ASSERT_TRUE(doc.Undo());
  // The undo above left one step to redo; recording this new action discards it.
  doc.AddObj(new CTextObj(CRect(0, 0, 5, 5), "other"));
  doc.CheckPoint(IDS_UNDO_ADD_OBJECT);
  EXPECT_FALSE(doc.CanRedo());
}

TEST_F(UndoTest, UndoCommandRunsThroughTheDocumentsMessageMap) {
  doc.AddObj(new CTextObj(CRect(0, 0, 5, 5), "x"));
  doc.CheckPoint(IDS_UNDO_ADD_OBJECT);
  // Undo is reached by command id here, so the test also covers the routing from the document to
  // its undo part.
  EXPECT_TRUE(doc.OnCmdMsg(ID_EDIT_UNDO, 0, nullptr, nullptr));
  EXPECT_EQ(doc.GetObjList().GetCount(), 0);
  EXPECT_TRUE(doc.OnCmdMsg(ID_PLOT_EDIT_REDO, 0, nullptr, nullptr));
  EXPECT_EQ(doc.GetObjList().GetCount(), 1);
}

TEST_F(UndoTest, UndoAfterCheckCurveRestoresTheSamples) {
  // Each sample equals its depth minus 1000, so neighbours differ and a restore at the wrong depth
  // would show up.
  ASSERT_TRUE(CVokFixture(file).Curve("GR", "API", 1000, 1010, 0.125, [](double d) { return float(d - 1000); }).Build());
  std::vector<std::string> announced;
  const int listener = CVokUpdateHub::Subscribe([&](const VokObjectUpdate& u) { announced.push_back(u.object); });
  // Depths 1002 to 1003 at a step of 0.125 are eight intervals, hence nine samples.
  const std::vector<float> before = ReadCurve("GR", 1002, 9);

  // Must come before the write, as it saves the samples as they are at this moment.
  doc.CheckCurve(file.c_str(), "GR", 1002, 1003);
  WriteCurve("GR", 1002, std::vector<float>(9, 77.0f));
  doc.CheckPoint(IDS_UNDO_PROPERTIES);
  ASSERT_EQ(ReadCurve("GR", 1002, 9), std::vector<float>(9, 77.0f));

  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(ReadCurve("GR", 1002, 9), before);
  // One entry in all: the direct write announced nothing, and the undo announced the curve it
  // restored.
  EXPECT_EQ(announced, std::vector<std::string>{"GR"});
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(ReadCurve("GR", 1002, 9), std::vector<float>(9, 77.0f));
  // The listener holds a reference to a local vector, so it must be removed before the test
  // returns.
  CVokUpdateHub::Unsubscribe(listener);
}

TEST_F(UndoTest, UndoRemovesACurveTheEditCreatedAndRedoMakesItAgain) {
  ASSERT_TRUE(CVokFixture(file).Curve("GR", "API", 1000, 1010, 0.125, [](double) { return 1.0f; }).Build());
  CStringArray curves;
  curves.Add("NEW");
  // The curve does not exist yet, so what gets recorded is its absence, and undo has to delete it
  // instead of writing samples back.
  doc.CheckCurve(file.c_str(), curves, 1000, 1001);
  {
    // Held in an inner scope, so this access to the file is over before undo opens it.
    CLogIO io(file.c_str());
    ASSERT_TRUE(io.Open(VOK_OPEN_READWRITE));
    tagVOK_CURVE curve{};
    corvane::CopyToField(curve.name, sizeof(curve.name), "NEW");
    curve.dataCode = VOK_TYPE_FLOAT;
    curve.sampleBytes = 4;
    curve.top = 1000;
    curve.bottom = 1001;
    // From 1000 to 1001 at this step makes the nine samples written below.
    curve.step = 0.125f;
    corvane::CopyToField(curve.depthUnit, sizeof(curve.depthUnit), "M");
    const int handle = io.CreateCurve(curve, 0);
    ASSERT_GT(handle, 0);
    const std::vector<float> values(9, 5.0f);
    io.WriteCurve(handle, 1000, 9, values.data());
  }
  doc.CheckPoint(IDS_UNDO_PROPERTIES);
  ASSERT_TRUE(doc.Undo());
  // Empty means the curve itself is gone; a curve with blank samples would return nine null
  // values.
  EXPECT_TRUE(ReadCurve("NEW", 1000, 9).empty());
  ASSERT_TRUE(doc.Redo());
  // The redo must bring back both the curve's definition and its samples.
  EXPECT_EQ(ReadCurve("NEW", 1000, 9), std::vector<float>(9, 5.0f));
}

TEST_F(UndoTest, UndoAfterCheckTableRestoresTheRecords) {
  using Manager = CDefaultTableManager;
  const tagVOK_DEFAULT_TABLE definition =
      Manager::MakeTable("Swall_Core", "Cores", {Manager::MakeField("No", "Number", "INT", 4),
                                                 Manager::MakeField("Depth", "Depth", "FLOAT", 4)});
  // Builds one packed record of 8 bytes: the number at offset 0 and the depth at offset 4, as the
  // definition lays them out.
  auto record = [](std::int32_t no, float depth) {
    std::vector<unsigned char> bytes(8);
    std::memcpy(bytes.data(), &no, 4);
    std::memcpy(bytes.data() + 4, &depth, 4);
    return bytes;
  };
  std::vector<unsigned char> two = record(1, 1001.5f);
  const std::vector<unsigned char> second = record(2, 1003.0f);
  two.insert(two.end(), second.begin(), second.end());
  ASSERT_TRUE(CVokFixture(file).Definition(definition).Table("Swall_Core", "", two).Build());
  auto readAll = [&]() {
    CVokIO io(file.c_str());
    EXPECT_TRUE(io.Open(VOK_OPEN_READ));
    const int handle = io.OpenTable("Swall_Core");
    // Sized from the stored record count, so a table that shrank or grew is compared at its real
    // length. With no records the read is skipped.
    std::vector<unsigned char> bytes(static_cast<size_t>(io.GetTableRecordCount(handle)) * 8);
    if (!bytes.empty()) io.ReadTableRecord(handle, 0, static_cast<int>(bytes.size() / 8), bytes.data());
    return bytes;
  };

  // Backs up the whole table before the edit; no record range is given.
  doc.CheckTable(file.c_str(), "Swall_Core");
  {
    CVokIO io(file.c_str());
    ASSERT_TRUE(io.Open(VOK_OPEN_READWRITE));
    const int handle = io.OpenTable("Swall_Core");
    const std::vector<unsigned char> one = record(9, 1500.0f);
    // The edit changes the count from two to one as well as the contents, so undo has to restore
    // both.
    ASSERT_TRUE(io.SetTableRecordCount(handle, 1));
    ASSERT_EQ(io.WriteTableRecord(handle, 0, 1, one.data()), 1);
  }
  doc.CheckPoint(IDS_UNDO_PROPERTIES);
  ASSERT_EQ(readAll(), record(9, 1500.0f));

  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(readAll(), two);
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(readAll(), record(9, 1500.0f));
}

TEST_F(UndoTest, DataRewrittenWithoutACheckPointIsUndoneToo) {
  ASSERT_TRUE(CVokFixture(file).Curve("GR", "API", 1000, 1010, 0.125, [](double) { return 3.0f; }).Build());
  // 1000 to 1000.5 at a step of 0.125 covers the five samples written next.
  doc.CheckCurve(file.c_str(), "GR", 1000, 1000.5);
  WriteCurve("GR", 1000, std::vector<float>(5, 9.0f));
  // No CheckPoint was made; the pending backup alone is enough to offer an undo.
  EXPECT_TRUE(doc.CanUndo());
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(ReadCurve("GR", 1000, 5), std::vector<float>(5, 3.0f));
}

TEST_F(UndoTest, ACommittedEditStepIsOneUndoStepThatRestoresItsData) {
  ASSERT_TRUE(CVokFixture(file).Curve("GR", "API", 1000, 1010, 0.125, [](double) { return 3.0f; }).Build());
  const int before = doc.GetStepCount();
  {
    CEditStep step(&doc, IDS_UNDO_PROPERTIES);
    // Same order as without the wrapper: back up, write, then commit.
    step.BackupCurve(file.c_str(), "GR", 1000, 1000.5);
    WriteCurve("GR", 1000, std::vector<float>(5, 9.0f));
    step.Commit();
    step.Commit();  // a second commit records nothing more
  }
  // Exactly one step despite the two commits, and it carries the id given to the constructor.
  EXPECT_EQ(doc.GetStepCount(), before + 1);
  EXPECT_EQ(doc.GetUndoId(), IDS_UNDO_PROPERTIES);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(ReadCurve("GR", 1000, 5), std::vector<float>(5, 3.0f));
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(ReadCurve("GR", 1000, 5), std::vector<float>(5, 9.0f));
}

TEST_F(UndoTest, AnEditStepLeftUncommittedRecordsNothingAndKeepsEarlierBackups) {
  ASSERT_TRUE(CVokFixture(file).Curve("GR", "API", 1000, 1010, 0.125, [](double) { return 3.0f; }).Build());
  doc.CheckCurve(file.c_str(), "GR", 1001, 1001.5);  // staged by an earlier edit
  // Counted after the earlier backup is staged, so the comparison below shows whether the
  // abandoned step left anything behind or took that backup with it.
  const size_t pending = doc.PendingCount();
  const int steps = doc.GetStepCount();
  {
    CEditStep step(&doc, IDS_UNDO_PROPERTIES);
    step.BackupCurve(file.c_str(), "GR", 1000, 1000.5);
    step.BackupTable(file.c_str(), "GR");
    // the write failed: no commit
  }
  EXPECT_EQ(doc.GetStepCount(), steps);
  // Both backups made inside the step are dropped when it goes out of scope, while the one staged
  // earlier stays pending.
  EXPECT_EQ(doc.PendingCount(), pending);
}

TEST_F(UndoTest, AnEditStepOnADocumentWithoutUndoDoesNothing) {
  // A null document is accepted, so callers need no check of their own. The calls below leave the
  // step marked committed although nothing is recorded, and the data file named here was not built
  // in this test.
  CEditStep none(nullptr, IDS_UNDO_PROPERTIES);
  none.BackupCurve(file.c_str(), "GR", 1000, 1001);
  none.Commit();
  EXPECT_TRUE(none.IsCommitted());
}

}  // namespace
