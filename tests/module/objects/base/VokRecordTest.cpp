/*
 * Stores a CVokDrawObj as a byte record through a test document and loads the bytes into a second
 * object, so a test covers writing and reading together. Fill gives the source object values to
 * look for, and Contains searches the raw bytes for text such as the version tag. The document's
 * m_bDocMode affects what is written and which range the reader ends up with, so a test that
 * switches it stores again before loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ObjectsTestSupport.h"
#include "platform/core/UserException.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/support/RecordImage.h"

namespace {

class VokRecordTest : public ::testing::Test {
 protected:
  std::vector<BYTE> Store(CVokDrawObj& obj) { return StoreRecord(obj, doc); }
  void Load(CVokDrawObj& obj, const std::vector<BYTE>& bytes) { LoadRecord(obj, bytes, doc); }
  static void Fill(CVokDrawObj& obj) {
    obj.CreateObj("/data/w1.vok", "Gamma", CRect(100, 200, 0, 0), nullptr, nullptr);
    obj.m_Unit = "API";
    obj.m_TopDepth = 1500;
    obj.m_BottomDepth = 1600;
    obj.m_Step = 0.1;
    obj.m_LeftValue = 5;
    obj.m_RightValue = 150;
    obj.m_VokObjName = "GR";
    obj.m_HeadTextColor = 0x0000FF;
    obj.m_HeadFont.lfHeight = -20;
    obj.m_HeadPen.lopnWidth.x = 3;
    obj.m_HeadFill = MakeLogSymbol("LITH", 4, 0x112233, 0x445566, 2);
    obj.m_nDrawDirect = VOK_DRAW_VERTICAL;
    obj.m_bShowHead = 0;
  }
  static bool Contains(const std::vector<BYTE>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
  }

  ObjectsTestEnvironment env;
  // Declared after env, so it is built once env stands and destroyed before env goes.
  CTestCorvaneDoc doc;
};

TEST_F(VokRecordTest, EveryFieldComesBack) {
  CVokDrawObj obj;
  Fill(obj);
  const std::vector<BYTE> bytes = Store(obj);
  EXPECT_TRUE(Contains(bytes, "3.01  "));
  CVokDrawObj copy;
  Load(copy, bytes);
  EXPECT_EQ(copy.GetDocument(), &doc);
  EXPECT_EQ(copy.m_Unit, "API");
  // Fill passed a rectangle with only its top left corner set. The head is 60 by 40 from that
  // corner, so (100, 200) comes back as (100, 200, 160, 240).
  EXPECT_EQ(copy.m_HeadRect, CRect(100, 200, 160, 240));
  EXPECT_EQ(copy.m_TopDepth, 1500);
  EXPECT_EQ(copy.m_BottomDepth, 1600);
  // Exact on purpose: 0.1 differs between float and double, so a step narrowed to float anywhere
  // on the way would fail here.
  EXPECT_EQ(copy.m_Step, 0.1);
  EXPECT_EQ(copy.m_LeftValue, 5.0f);
  EXPECT_EQ(copy.m_RightValue, 150.0f);
  EXPECT_EQ(copy.m_WellName, "/data/w1.vok");
  EXPECT_EQ(copy.m_VokObjName, "GR");
  EXPECT_EQ(copy.GetObjAliasName(), "Gamma");
  EXPECT_EQ(copy.m_HeadTextColor, 0x0000FFu);
  EXPECT_EQ(copy.m_HeadFont, obj.m_HeadFont);
  EXPECT_EQ(copy.m_HeadPen, obj.m_HeadPen);
  EXPECT_EQ(copy.m_HeadFill, obj.m_HeadFill);
  EXPECT_EQ(copy.m_nDrawDirect, VOK_DRAW_VERTICAL);
  EXPECT_EQ(copy.m_bShowHead, 0);
}

TEST_F(VokRecordTest, TemplateModeWritesNoPathAndKeepsTheReadersRange) {
  CVokDrawObj obj;
  Fill(obj);
  doc.m_bDocMode = 0;
  const std::vector<BYTE> bytes = Store(obj);
  EXPECT_FALSE(Contains(bytes, "/data/w1.vok"));
  EXPECT_TRUE(Contains(bytes, "########"));

  CVokDrawObj copy;
  // These differ from the 1500 and 1600 of the source object, so finding them after the load shows
  // that the range was left alone while the step was still taken.
  copy.m_TopDepth = 10;
  copy.m_BottomDepth = 20;
  Load(copy, bytes);
  EXPECT_EQ(copy.m_WellName, kNoWellName);
  EXPECT_EQ(copy.m_TopDepth, 10);
  EXPECT_EQ(copy.m_BottomDepth, 20);
  EXPECT_EQ(copy.m_Step, 0.1);

  // Bound to data files the stored range is taken.
  doc.m_bDocMode = 1;
  Load(copy, Store(obj));
  EXPECT_EQ(copy.m_TopDepth, 1500);
  EXPECT_EQ(copy.m_WellName, "/data/w1.vok");
}

TEST_F(VokRecordTest, ARecordOfTagThreeZeroHasNoShowHeadField) {
  CTaggedVokObj old;
  Fill(old);
  old.SetVersion("3.0   ");
  std::vector<BYTE> bytes = Store(old);
  // The cut removes the flag alone only while it is the last four bytes of the record. Fill set it
  // to 0, so the 1 expected below is the reader's default and not a stored value.
  bytes.resize(bytes.size() - 4);  // such a writer never wrote the flag

  CVokDrawObj copy;
  Load(copy, bytes);
  EXPECT_EQ(copy.m_bShowHead, 1);
  EXPECT_EQ(copy.m_nDrawDirect, VOK_DRAW_VERTICAL);
  EXPECT_EQ(copy.m_VokObjName, "GR");
  EXPECT_TRUE(env.boxes.Shown().empty());
}

TEST_F(VokRecordTest, ANewerTagStopsTheLoadWithMessage7010) {
  CTaggedVokObj newer;
  Fill(newer);
  newer.SetVersion("3.02  ");
  const std::vector<BYTE> bytes = Store(newer);
  CVokDrawObj copy;
  EXPECT_THROW(Load(copy, bytes), CUserException);
  // The load shows a box as well as throwing. The count is asserted because the next lines index
  // the first box.
  ASSERT_EQ(env.boxes.Shown().size(), 1u);
  EXPECT_EQ(env.boxes.Shown()[0].stringId, IDS_NEWER_VERSION);
  EXPECT_EQ(env.boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
}

TEST_F(VokRecordTest, ASubclassWritesItsOwnTag) {
  CTaggedVokObj obj;
  obj.SetVersion("3.04  ");
  const std::vector<BYTE> bytes = Store(obj);
  EXPECT_TRUE(Contains(bytes, "3.04  "));
  EXPECT_FALSE(Contains(bytes, "3.01  "));
}

}  // namespace
