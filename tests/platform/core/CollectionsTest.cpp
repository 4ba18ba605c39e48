/*
 * Checks the arrays and the object list: growth, refused indices, insertion of a collection into
 * itself, changes made during a walk, and the stored form of a list and its count. The list holds
 * bare pointers, so the objects are owned elsewhere, in the fixture's vector, a local variable or
 * a unique_ptr. Walks rely on GetNext returning the current element and moving the position on in
 * one call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArchiveTestSupport.h"
#include "TestNode.h"
#include "platform/core/ObList.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"
#include "platform/core/WordArray.h"

namespace {

TEST(Array, AddInsertRemoveAndGrow) {
  CStringArray names;
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_EQ(names.Add("GR"), 0);
  EXPECT_EQ(names.Add(CString("SP")), 1);
  names.InsertAt(1, "AC");
  // Two copies go in at the front, which gives X, X, GR, AC, SP.
  names.InsertAt(0, "X", 2);
  ASSERT_EQ(names.GetSize(), 5);
  EXPECT_EQ(names[0], "X");
  EXPECT_EQ(names[2], "GR");
  EXPECT_EQ(names.GetAt(3), "AC");
  // Both X go, leaving GR, AC, SP; GR is then replaced by CAL.
  names.RemoveAt(0, 2);
  names.SetAt(0, "CAL");
  EXPECT_EQ(names.GetUpperBound(), 2);
  EXPECT_EQ(names[0], "CAL");
  EXPECT_EQ(names[2], "SP");
  // Index 5 lies past the three elements, so the array grows to six and fills indices 3 and 4 with
  // empty strings.
  names.SetAtGrow(5, "DEN");
  EXPECT_EQ(names.GetSize(), 6);
  EXPECT_EQ(names[4], "");
  names.InsertAt(8, "LAST");  // beyond the end grows first
  EXPECT_EQ(names.GetSize(), 9);
  EXPECT_EQ(names[8], "LAST");
  names.RemoveAll();
  EXPECT_EQ(names.GetCount(), 0);
}

TEST(Array, BadIndicesThrowInsteadOfCorrupting) {
  CWordArray zones;
  zones.Add(3);
  EXPECT_THROW(zones.GetAt(1), std::out_of_range);
  EXPECT_THROW(zones[-1], std::out_of_range);
  EXPECT_THROW(zones.RemoveAt(0, 2), std::out_of_range);
  EXPECT_THROW(zones.SetSize(-1), std::out_of_range);
  // The refused calls must leave the one element in place.
  EXPECT_EQ(zones.GetSize(), 1);
}

TEST(Array, WordAndPointerArraysHandOutTheirData) {
  CWordArray zones;
  for (WORD w : {4, 1, 7}) zones.Add(w);
  const WORD* data = zones.GetData();
  EXPECT_EQ(data[0], 4);
  EXPECT_EQ(data[2], 7);
  int a = 1, b = 2;
  CPtrArray pointers;
  pointers.Add(&a);
  pointers.Add(&b);
  EXPECT_EQ(*static_cast<int*>(pointers[1]), 2);
  CArray<CPoint, const CPoint&> points;
  points.SetSize(3);
  points[2] = CPoint(5, 6);
  CArray<CPoint, const CPoint&> copy;
  copy.Append(points);
  // The source changes while it is being inserted. The result must be the three points twice over,
  // with the point (5, 6) at indices 2 and 5.
  copy.InsertAt(0, &copy);  // inserting itself
  EXPECT_EQ(copy.GetSize(), 6);
  EXPECT_EQ(copy[5], CPoint(5, 6));
  EXPECT_EQ(copy[2], CPoint(5, 6));
}

struct Item : CObject {
  explicit Item(int v) : value(v) {}
  int value;
};

// The cast is unchecked, so the list may hold nothing but Item objects.
std::vector<int> Values(const CObList& list) {
  std::vector<int> out;
  POSITION pos = list.GetHeadPosition();
  while (pos) out.push_back(static_cast<Item*>(list.GetNext(pos))->value);
  return out;
}

class ObListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) items.push_back(std::make_unique<Item>(i));
    for (auto& item : items) list.AddTail(item.get());
  }
  // Owns the objects. It is declared before the list, so the list is destroyed first, while they
  // still exist.
  std::vector<std::unique_ptr<Item>> items;
  CObList list;
};

TEST_F(ObListTest, WalksBothWaysAndFinds) {
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
  std::vector<int> backwards;
  POSITION pos = list.GetTailPosition();
  while (pos) backwards.push_back(static_cast<Item*>(list.GetPrev(pos))->value);
  EXPECT_EQ(backwards, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(list.GetAt(list.Find(items[3].get())), items[3].get());
  // The search starts after the given position, so beginning at the head misses the head itself.
  EXPECT_EQ(list.Find(items[0].get(), list.GetHeadPosition()), nullptr);
  EXPECT_EQ(list.GetAt(list.FindIndex(2)), items[2].get());
  EXPECT_EQ(list.FindIndex(5), nullptr);
  EXPECT_EQ(list.GetHead(), items[0].get());
  EXPECT_EQ(list.GetTail(), items[4].get());
}

TEST_F(ObListTest, InsertsAndRemovesAtPositions) {
  Item extra(9);
  // The same object goes in three times, as a list may hold duplicates; a null position in
  // InsertBefore means the head.
  list.InsertBefore(list.FindIndex(1), &extra);
  list.InsertAfter(list.GetTailPosition(), &extra);
  list.InsertBefore(nullptr, &extra);
  EXPECT_EQ(Values(list), (std::vector<int>{9, 0, 9, 1, 2, 3, 4, 9}));
  // Index 2 is the second 9, the one between 0 and 1.
  list.RemoveAt(list.FindIndex(2));
  EXPECT_EQ(list.RemoveHead(), &extra);
  EXPECT_EQ(list.RemoveTail(), &extra);
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  EXPECT_THROW(list.RemoveHead(), std::out_of_range);
}

TEST_F(ObListTest, IterationSurvivesRemovingAndReappendingDuringTheWalk) {
  // Move every odd element to the tail while walking: each is seen once more at the end.
  std::vector<int> seen;
  POSITION pos = list.GetHeadPosition();
  int steps = 0;
  // The limit of 20 ends the walk should moved elements keep coming round.
  while (pos && steps++ < 20) {
    POSITION here = pos;
    // This moves pos on before the element at here is removed, so the walk never stands on a
    // removed entry.
    auto* item = static_cast<Item*>(list.GetNext(pos));
    seen.push_back(item->value);
    if (item->value % 2 == 1 && item->value < 10) {
      list.RemoveAt(here);
      // Adding 10 marks the element as moved: 1 becomes 11, fails the test for values below 10
      // when it is met again, and stays put.
      item->value += 10;
      list.AddTail(item);
    }
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 11, 13}));
  EXPECT_EQ(Values(list), (std::vector<int>{0, 2, 4, 11, 13}));
}

TEST_F(ObListTest, AllChildrenMoveToABackupListAndBack) {
  CObList backup;
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    POSITION here = pos;
    CObject* object = list.GetNext(pos);
    list.RemoveAt(here);
    backup.AddTail(object);
  }
  EXPECT_TRUE(list.IsEmpty());
  // Adding a list copies its pointers and leaves the source as it was, so the backup can be added
  // again at the head, in its own order.
  list.AddTail(&backup);
  list.AddHead(&backup);
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
  backup.AddTail(&backup);  // appending itself doubles it once
  EXPECT_EQ(backup.GetCount(), 10);
}

TEST(ObListArchive, ListOfObjectsRoundTripsInOrder) {
  std::vector<std::unique_ptr<CTestNode>> nodes;
  CObList list;
  // A count of 300 is 0x012C and needs both bytes of the stored count.
  for (int i = 0; i < 300; ++i) {
    nodes.push_back(std::make_unique<CTestNode>());
    nodes.back()->m_id = i;
    list.AddTail(nodes.back().get());
  }
  const auto bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
  CObList loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetCount(), 300);
  int expected = 0;
  POSITION pos = loaded.GetHeadPosition();
  while (pos) {
    // Frees the object at the end of the step; pos has already moved on.
    std::unique_ptr<CObject> object(loaded.GetNext(pos));
    EXPECT_EQ(static_cast<CTestNode*>(object.get())->m_id, expected++);
  }
}

TEST(ObListArchive, CountUsesSixteenBitsBelowFFFF) {
  const auto small = StoreBytes([](CArchive& ar) { ar.WriteCount(0xFFFE); });
  EXPECT_EQ(small, (std::vector<BYTE>{0xFE, 0xFF}));
  const auto large = StoreBytes([](CArchive& ar) { ar.WriteCount(0xFFFF); });
  // FFFF announces a 32-bit count, so 0xFFFF itself no longer fits the short form and is written
  // as FF FF and then four bytes.
  EXPECT_EQ(large, (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
  LoadBytes(large, [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(0), 0xFFFFu); });
}

}  // namespace
