/*
 * Checks a property grid from single values up to the whole tree: turning text into typed values,
 * laying out and hit-testing rows, editing in place, and rearranging items. The fixture builds a
 * list with two groups, A holding width and alpha and B holding mid, under an owner window that
 * records change messages. An edit goes from the in-place control through the item's text
 * conversion to its value, and the owner is told only if the value really changed. Tests on single
 * items need no list or window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BCGPColorProp.h"
#include "platform/ui/BCGPPropList.h"
#include "platform/ui/MessageMap.h"

namespace {

// The grid's owner: records every change it is told of.
class COwnerWnd : public CWnd {
 public:
  std::vector<std::pair<WPARAM, CBCGPProp*>> changes;
  // wParam carries the grid's control id, 6641 in the fixture, and lParam the changed item.
  LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam) {
    changes.emplace_back(wParam, reinterpret_cast<CBCGPProp*>(lParam));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
  ON_REGISTERED_MESSAGE(BCGM_PROPERTY_CHANGED, OnPropertyChanged)
END_MESSAGE_MAP()

std::vector<std::string> Names(const std::vector<CBCGPProp*>& items) {
  std::vector<std::string> names;
  for (const CBCGPProp* p : items) names.push_back(p->GetName().str());
  return names;
}

// Lists the top-level items in their stored order, whereas ShownItems also descends into expanded
// groups.
std::vector<std::string> TopNames(const CBCGPPropList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetPropertyCount(); ++i) names.push_back(list.GetProperty(i)->GetName().str());
  return names;
}

class PropertyGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 6641));
    list.EnableHeaderCtrl(FALSE, "Property", "Name");
    list.EnableDescriptionArea(TRUE);
    // The name column is 200 wide, so in the tests x = 150 falls on a name and x = 250 on a value.
    // The description area takes the lowest 50 of 200, which puts y = 170 inside it.
    list.SetLeftColumnWidth(300 - 100);
    list.SetDescriptionHeight(200 / 4);
    // Adding an item hands it to its parent or to the list, so the fixture deletes none of them.
    // The numbers 1, 2 and 3 are the data that FindItemByData looks for.
    a = new CBCGPProp("A");
    width = new CBCGPProp("width", CPropValue(5L), "line width", 1, nullptr, nullptr, "1234567890");
    alpha = new CBCGPProp("alpha", CPropValue("x"), "a name", 2);
    a->AddSubItem(width);
    a->AddSubItem(alpha);
    b = new CBCGPProp("B");
    mid = new CBCGPProp("mid", CPropValue(false), "a flag", 3);
    b->AddSubItem(mid);
    list.AddProperty(a);
    list.AddProperty(b);
  }

  COwnerWnd owner;
  // Declared after owner, so the grid is destroyed before the window it reports to.
  CBCGPPropList list;
  // Plain pointers into the list's tree: after an item is deleted or replaced, its pointer here
  // must not be used again.
  CBCGPProp* a = nullptr;
  CBCGPProp* width = nullptr;
  CBCGPProp* alpha = nullptr;
  CBCGPProp* b = nullptr;
  CBCGPProp* mid = nullptr;
};

// Typed text becomes the value in the value's own kind; characters outside
// the valid set are refused.
TEST(PropertyItems, TextBecomesTheValueInItsKind) {
  struct Case {
    const char* what;
    CPropValue value;
    const char* validChars;
    const char* text;
    bool accepted;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"integer", CPropValue(5L), "1234567890", "42", true, "42"},
      {"integer, bad character", CPropValue(5L), "1234567890", "4x2", false, "5"},
      {"signed decimal chars", CPropValue(5L), "1234567890.-", "-3", true, "-3"},
      {"integer, leading number", CPropValue(5L), nullptr, "12abc", true, "12"},
      {"flag", CPropValue(false), nullptr, "true", true, "true"},
      {"flag, other text", CPropValue(true), nullptr, "yes", true, "false"},
      {"text", CPropValue("a"), nullptr, "b c", true, "b c"},
  };
  for (const Case& c : cases) {
    // A new item for each case, so refused text must leave the starting value: "4x2" fails on the
    // x and 5 stays. Without a valid set a number is read as far as it goes, "12abc" giving 12,
    // and a flag takes text such as "yes" as false.
    CBCGPProp prop("p", c.value, nullptr, 0, nullptr, nullptr, c.validChars);
    EXPECT_EQ(prop.TextToVar(c.text) != FALSE, c.accepted) << c.what;
    EXPECT_EQ(prop.FormatProperty(), c.shown) << c.what;
  }
  // A one-character masked entry ("a" with template "_"): a letter, digit or blank.
  struct MaskCase {
    const char* text;
    bool accepted;
  };
  for (const MaskCase& c : {MaskCase{"x", true}, MaskCase{"7", true}, MaskCase{" ", true}, MaskCase{"xy", false},
                            MaskCase{"-", false}, MaskCase{"", true}}) {
    CBCGPProp masked("m", CPropValue("a"), nullptr, 0, "a", "_");
    EXPECT_EQ(masked.TextToVar(c.text) != FALSE, c.accepted) << '"' << c.text << '"';
  }
  CBCGPProp group("g");
  EXPECT_TRUE(group.IsGroup());
  EXPECT_FALSE(group.TextToVar("1"));

  CBCGPColorProp colour("c", RGB(1, 2, 3));
  colour.EnableOtherButton("Other...");
  colour.EnableAutomaticButton("Default", RGB(212, 208, 200));
  // The red byte is lowest: 3 * 65536 + 2 * 256 + 1 = 197121. For the same reason "255" below
  // becomes pure red.
  EXPECT_EQ(colour.FormatProperty(), "197121");  // decimal COLORREF 0x030201
  EXPECT_TRUE(colour.TextToVar("255"));
  EXPECT_EQ(colour.GetColor(), RGB(255, 0, 0));
  EXPECT_FALSE(colour.TextToVar("-1"));
  colour.ChooseAutomatic();
  EXPECT_EQ(colour.GetColor(), RGB(212, 208, 200));
  EXPECT_EQ(colour.GetOtherLabel(), "Other...");
}

TEST_F(PropertyGrid, RowsHitTestsAndAlphabeticOrder) {
  EXPECT_EQ(Names(list.ShownItems()), (std::vector<std::string>{"A", "width", "alpha", "B", "mid"}));
  struct Case {
    CPoint point;
    CBCGPProp** item;
    CBCGPProp::ClickArea area;
  };
  // Gives the description row an address to point at, since the table holds pointers to item
  // pointers.
  CBCGPProp* none = nullptr;
  const std::vector<Case> cases = {
      {CPoint(5, 5), &a, CBCGPProp::ClickExpandBox},
      {CPoint(100, 5), &a, CBCGPProp::ClickName},
      {CPoint(150, 20), &width, CBCGPProp::ClickName},
      {CPoint(250, 20), &width, CBCGPProp::ClickValue},
      {CPoint(250, 80), &mid, CBCGPProp::ClickValue},
      {CPoint(10, 170), &none, CBCGPProp::ClickDescription},
  };
  for (const Case& c : cases) {
    CBCGPProp::ClickArea area = CBCGPProp::ClickName;
    EXPECT_EQ(list.HitTest(c.point, &area), *c.item) << c.point.y;
    EXPECT_EQ(area, c.area) << c.point.y;
  }
  EXPECT_EQ(list.HitTest(CPoint(10, 120)), nullptr);  // below the rows

  a->Expand(FALSE);
  // Expand alone is not relied on to move rows; the new layout gives hidden items an empty
  // rectangle.
  list.AdjustLayout();
  EXPECT_EQ(Names(list.ShownItems()), (std::vector<std::string>{"A", "B", "mid"}));
  EXPECT_TRUE(width->GetRect().IsRectEmpty());
  // Alphabetic order drops the groups and lists the values, including those of the collapsed A.
  list.SetAlphabeticMode(TRUE);
  EXPECT_TRUE(list.IsAlphabeticMode());
  EXPECT_EQ(Names(list.ShownItems()), (std::vector<std::string>{"alpha", "mid", "width"}));
  EXPECT_EQ(list.FindItemByData(3), mid);
  // FALSE keeps the search to top-level items, and mid lies inside B.
  EXPECT_EQ(list.FindItemByData(3, FALSE), nullptr);
}

// A host that lays the grid out itself places the items; hit tests then
// find what its user sees until the grid lays itself out again.
TEST_F(PropertyGrid, AHostsPlacementIsWhatHitTestsFind) {
  list.PlaceItem(mid, CRect(0, 100, 300, 118));
  // An empty rectangle takes the item out of hit testing, so its old place at y = 20 finds
  // nothing.
  list.PlaceItem(width, CRect());
  CBCGPProp::ClickArea area = CBCGPProp::ClickName;
  EXPECT_EQ(list.HitTest(CPoint(250, 110), &area), mid);
  EXPECT_EQ(area, CBCGPProp::ClickValue);
  EXPECT_EQ(list.HitTest(CPoint(250, 20)), nullptr);
  CBCGPProp stranger("stranger", CPropValue(1L));
  list.PlaceItem(&stranger, CRect(0, 0, 10, 10));
  EXPECT_TRUE(stranger.GetRect().IsRectEmpty()) << "only the grid's own items";
  list.AdjustLayout();
  EXPECT_EQ(list.HitTest(CPoint(250, 20)), width);
}

TEST_F(PropertyGrid, CommittedEditsChangeTheValueAndTellTheOwnerOnce) {
  ASSERT_TRUE(list.EditItem(width));
  EXPECT_EQ(list.GetCurSel(), width);
  CEdit* edit = list.GetInPlaceEdit();
  ASSERT_NE(edit, nullptr);
  CString text;
  edit->GetWindowText(text);
  EXPECT_EQ(text, "5");
  EXPECT_EQ(CWnd::GetFocus(), edit);
  edit->SetWindowText("4x");
  // A refused commit leaves the editor open, which is why the edit pointer can be used again on
  // the next lines.
  EXPECT_FALSE(list.EndEditItem(TRUE));  // not a valid entry: still editing
  EXPECT_NE(list.GetInPlaceEdit(), nullptr);
  edit->SetWindowText("12");
  EXPECT_TRUE(list.EndEditItem(TRUE));
  EXPECT_EQ(list.GetInPlaceEdit(), nullptr);
  EXPECT_EQ(width->GetValue().AsLong(), 12);
  // The refused "4x" sent no message, so the single entry belongs to "12".
  ASSERT_EQ(owner.changes.size(), 1u);
  EXPECT_EQ(owner.changes[0], std::make_pair(WPARAM{6641}, width));

  ASSERT_TRUE(list.EditItem(width));
  list.GetInPlaceEdit()->SetWindowText("99");
  EXPECT_TRUE(list.EndEditItem(FALSE));  // cancelled
  EXPECT_EQ(width->GetValue().AsLong(), 12);
  ASSERT_TRUE(list.EditItem(width));
  list.GetInPlaceEdit()->SetWindowText("7");
  // Selecting another item ends the edit as EndEditItem(TRUE) would, so the owner hears of 7 as
  // its second change; the cancelled 99 was not reported.
  list.SetCurSel(alpha);  // moving on commits
  EXPECT_EQ(width->GetValue().AsLong(), 7);
  EXPECT_EQ(owner.changes.size(), 2u);
  EXPECT_TRUE(list.SetPropertyText(width, "7"));  // unchanged: nobody told
  EXPECT_EQ(owner.changes.size(), 2u);

  // Once free editing is off, text is accepted only if it matches an option: "free" fails and "y"
  // passes.
  alpha->AllowEdit(FALSE);
  alpha->AddOption("x");
  alpha->AddOption("y");
  EXPECT_FALSE(alpha->AddOption("y"));
  EXPECT_FALSE(list.SetPropertyText(alpha, "free"));
  EXPECT_TRUE(list.SetPropertyText(alpha, "y"));
  EXPECT_EQ(alpha->GetValue().AsString(), "y");
  mid->Enable(FALSE);
  EXPECT_FALSE(list.EditItem(mid));
  EXPECT_FALSE(list.EditItem(a));  // groups have no value
}

TEST_F(PropertyGrid, SectionsAndSubItemsAreInsertedMovedSwappedAndReplaced) {
  auto* c = new CBCGPProp("C");
  ASSERT_TRUE(list.InsertPropertyBefore(c, b));
  EXPECT_EQ(TopNames(list), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_FALSE(list.InsertPropertyBefore(c, nullptr));  // already in the grid
  EXPECT_FALSE(list.InsertPropertyBefore(width, nullptr));  // a sub-item
  // A null target means the end of the list, so A moves behind B.
  ASSERT_TRUE(list.MoveProperty(a, nullptr));
  EXPECT_EQ(TopNames(list), (std::vector<std::string>{"C", "B", "A"}));
  ASSERT_TRUE(list.SwapProperties(c, a));
  EXPECT_EQ(TopNames(list), (std::vector<std::string>{"A", "B", "C"}));

  ASSERT_TRUE(a->SwapSubItems(width, alpha));
  EXPECT_EQ(a->GetSubItem(0), alpha);
  auto* height = new CBCGPProp("height", CPropValue(3L));
  // Goes in before width, which SwapSubItems has just moved to second place, giving alpha, height,
  // width.
  ASSERT_TRUE(a->InsertSubItem(height, width));
  EXPECT_EQ(Names(list.ShownItems()), (std::vector<std::string>{"A", "alpha", "height", "width", "B", "mid", "C"}));
  EXPECT_EQ(height->GetParent(), a);
  EXPECT_EQ(height->GetOwnerList(), &list);

  list.SetCurSel(width);
  auto* wide = new CBCGPProp("wide", CPropValue(9L));
  ASSERT_TRUE(list.ReplaceProperty(width, wide));  // in place, among A's sub-items
  EXPECT_EQ(a->GetSubItem(2), wide);
  EXPECT_EQ(list.GetCurSel(), nullptr);  // the replaced item was the current one
  auto* d = new CBCGPProp("D");
  ASSERT_TRUE(list.ReplaceProperty(c, d));
  EXPECT_EQ(TopNames(list), (std::vector<std::string>{"A", "B", "D"}));

  CBCGPProp* taken = height;
  // FALSE detaches the item without deleting it, so the test owns height from here and deletes it
  // itself.
  ASSERT_TRUE(a->RemoveSubItem(taken, FALSE));
  ASSERT_EQ(taken, height);
  EXPECT_EQ(height->GetParent(), nullptr);
  EXPECT_EQ(height->GetOwnerList(), nullptr);
  delete height;
  // DeleteProperty sets the pointer it is given to null. Passing a copy means that mid itself
  // keeps its old address and must not be used afterwards.
  CBCGPProp* gone = mid;
  ASSERT_TRUE(list.DeleteProperty(gone));
  EXPECT_EQ(gone, nullptr);
  EXPECT_EQ(b->GetSubItemsCount(), 0);
  list.SetCurSel(alpha);
  list.RemoveAll();
  EXPECT_EQ(list.GetPropertyCount(), 0);
  EXPECT_EQ(list.GetCurSel(), nullptr);
}

}  // namespace
