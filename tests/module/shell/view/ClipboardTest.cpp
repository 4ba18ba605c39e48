// Delete, cut, copy and paste: whole subtrees leave every selection before
// they are destroyed; curves, tracks and wells travel between plots through
// the clipboard; object lists that do not load are refused.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "module/curves/CurveObj.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/OleDataSource.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"
#include "tests/support/RecordImage.h"

namespace {

// Holds two plots: one with a track and a curve in its well as the source, and other as the target
// with a well of its own. The pointers are not owned here, so once a test destroys the source
// well, track and curve must not be used.
class ClipboardTest : public ViewTest {
 protected:
  ClipboardTest() {
    // A constructor cannot end the test with a fatal assertion, so a missing piece just leaves the
    // later pointers null. Ready() checks the last link of both chains, and the tests assert it
    // before anything else.
    if (!well) return;
    track = AddChildTrack(view, well);
    curve = AddCurve(track);
    EXPECT_NE(curve, nullptr);
    other = OpenPlot("V.vok", 2000, 2100);
    if (other) {
      otherView = FirstView(other);
      otherWell = FirstWell(other);
    }
  }
  static void PutOnClipboard(UINT format, const std::vector<BYTE>& bytes) {
    COleDataSource source;
    source.CacheData(format, bytes.data(), bytes.size());
    source.SetClipboard();
  }
  // An object list of one object whose class record is given by hand.
  static std::vector<BYTE> ListOfClass(const char* className, WORD schema) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      // The layout is a count, then an object's class name, schema and data. The data is left out
      // here, so the list ends right after the class record.
      ar.WriteCount(1);
      ar.WriteCountedString(className);
      ar << schema;
      // Closing flushes the archive's buffer into the memory file; the bytes detached below could
      // otherwise be incomplete.
      ar.Close();
    }
    return file.Detach();
  }
  bool Ready() const { return curve && otherWell; }

  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
  CCorvaneDoc* other = nullptr;
  CCorvaneView* otherView = nullptr;
  CWellObj* otherWell = nullptr;
};

TEST_F(ClipboardTest, DeletingAWellSelectedWithAZoneInsideIt) {
  ASSERT_TRUE(Ready());
  CDepthZoneObj* zone = AddZone(track);
  view->SelectObj(well, FALSE);
  view->SelectObj(zone, TRUE);
  ASSERT_EQ(view->GetSelection().GetCount(), 2);
  // The zone goes first and its track is selected; then the well takes the track with it.
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CLEAR));
  EXPECT_EQ(doc->GetWellCount(), 0);
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
  // The track was selected for a moment after the zone had gone. If it were still recorded here,
  // the view would hold a pointer to an object destroyed with the well.
  EXPECT_EQ(view->GetCurrentObj(), nullptr);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_DELETE);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(ClipboardTest, DestroyingAContainerLeavesNoSelectedObjectOfItAnywhere) {
  ASSERT_TRUE(Ready());
  CDepthZoneObj* zone = AddZone(track);
  // Neither the well nor the track is selected, just two objects inside the track, so clearing the
  // selection has to reach down the whole subtree.
  view->SelectObj(curve, FALSE);
  view->SelectObj(zone, TRUE);
  doc->RemoveObj(well);
  well->Remove();
  // The fixture's pointer would otherwise refer to a destroyed well.
  well = nullptr;
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
  EXPECT_EQ(view->GetCurrentObj(), nullptr);
}

TEST_F(ClipboardTest, DeletingPlainObjectsAndObjectsInTracks) {
  ASSERT_TRUE(Ready());
  auto* a = new CTextObj(CRect(600, 100, 700, 150), "a");
  auto* b = new CTextObj(CRect(600, 200, 700, 250), "b");
  doc->AddObj(a);
  doc->AddObj(b);
  view->SelectObj(a, FALSE);
  view->SelectObj(b, TRUE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CLEAR));
  EXPECT_EQ(doc->GetObjList().GetCount(), 1) << "only the well is left";
  EXPECT_EQ(view->GetSelection().GetCount(), 0);

  // Cut of a curve: on the clipboard, out of its track, the track selected.
  view->SelectObj(curve, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CUT));
  // The fixture put a single curve into the track, so null means that it has left.
  EXPECT_EQ(LastChild<CCurveObj>(track), nullptr);
  EXPECT_EQ(view->GetLastSelected(), track);
  EXPECT_EQ(view->GetSelection().GetCount(), 1);
  COleDataObject data;
  data.AttachClipboard();
  EXPECT_TRUE(data.IsDataAvailable(CDraxelView::CurveFormat()));
}

TEST_F(ClipboardTest, CurvesTracksAndWellsTravelBetweenPlots) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    CDrawObj* source;
    UINT format;
    bool intoWell;  // pasted into the other plot's well (else at its top level)
  };
  const Case cases[] = {{"curve", curve, CDraxelView::CurveFormat(), true},
                        {"track", track, CDraxelView::TrackFormat(), true},
                        {"well", well, CDraxelView::QuendarFormat(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->SelectObj(c.source, FALSE);
    ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_COPY));
    COleDataObject data;
    data.AttachClipboard();
    EXPECT_TRUE(data.IsDataAvailable(c.format));
    // The selection in the target view decides where the paste goes: a selected well takes the
    // curve or track as a child, while with nothing selected a well lands at the top level.
    if (c.intoWell) otherView->SelectObj(otherWell, FALSE);
    else otherView->SelectObj(nullptr, FALSE);
    const INT_PTR children = otherWell->GetObjList().GetCount();
    // The children's pointers are noted so that the new one can be found wherever it was inserted.
    // They are taken anew in each round, since the curve of the first round is still in the well
    // during the second.
    std::vector<CDrawObj*> before;
    POSITION pos = otherWell->GetObjList().GetHeadPosition();
    while (pos) before.push_back(otherWell->GetObjList().GetNextObj(pos));
    const int wells = other->GetWellCount();
    // Cleared so that the flag found set below comes from this paste and not from an earlier one.
    other->SetModifiedFlag(FALSE);
    ASSERT_TRUE(AfxQueryCommandState(otherView, ID_EDIT_PASTE).enabled);
    ASSERT_TRUE(AfxDispatchCommand(otherView, ID_EDIT_PASTE));
    EXPECT_TRUE(other->IsModified());
    if (c.intoWell) {
      ASSERT_EQ(otherWell->GetObjList().GetCount(), children + 1);
      CDrawObj* pasted = nullptr;
      pos = otherWell->GetObjList().GetHeadPosition();
      while (pos) {
        CDrawObj* child = otherWell->GetObjList().GetNextObj(pos);
        if (std::find(before.begin(), before.end(), child) == before.end()) pasted = child;
      }
      ASSERT_NE(pasted, nullptr);
      EXPECT_STREQ(pasted->GetRuntimeClass()->m_lpszClassName, c.source->GetRuntimeClass()->m_lpszClassName);
      EXPECT_EQ(pasted->GetParentObj(), otherWell);
      EXPECT_EQ(pasted->GetDocument(), other);
      // The curve takes this branch and the track the other. The static_cast there relies on the
      // case table: a pasted child that is no CVokDrawObj has to be the track.
      if (auto* vok = dynamic_cast<CVokDrawObj*>(pasted)) {
        EXPECT_EQ(vok->m_WellName, otherWell->m_WellName) << "the data file of the well it went into";
        EXPECT_EQ(vok->m_TopDepth, otherWell->m_TopDepth);
      } else {
        EXPECT_EQ(static_cast<CTrackObj*>(pasted)->m_WellName, otherWell->m_WellName);
      }
    } else {
      ASSERT_EQ(other->GetWellCount(), wells + 1);
      // A pasted well is expected at the end of the list, with an identifier of its own and not
      // that of the well already there.
      CWellObj* pasted = other->Wells().back();
      EXPECT_TRUE(otherView->IsSelected(pasted));
      EXPECT_EQ(pasted->GetDocument(), other);
      EXPECT_NE(pasted->GetUniqueVID(), otherWell->GetUniqueVID());
    }
  }
}

TEST_F(ClipboardTest, PasteIsEnabledByWhatIsSelectedAndWhatIsOnTheClipboard) {
  ASSERT_TRUE(Ready());
  auto* text = new CTextObj(CRect(600, 100, 700, 150), "a");
  other->AddObj(text);
  struct Case {
    UINT format;
    CDrawObj* selected;
    bool enabled;
  };
  // Wells go in at the top level, so a selected well disables their format, while a plain text or
  // an empty selection does not. Tracks and curves need a container: a track with nothing selected
  // and a curve with a text selected are refused.
  const Case cases[] = {
      {CDraxelView::QuendarFormat(), nullptr, true},    {CDraxelView::QuendarFormat(), text, true},
      {CDraxelView::QuendarFormat(), otherWell, false}, {CDraxelView::TrackFormat(), nullptr, false},
      {CDraxelView::TrackFormat(), otherWell, true},    {CDraxelView::CurveFormat(), otherWell, true},
      {CDraxelView::CurveFormat(), text, false},
  };
  // The state follows from the format and the selection, so a list with a count of zero is enough
  // to enable the command.
  const std::vector<BYTE> bytes = {0, 0};  // an empty list
  for (const Case& c : cases) {
    SCOPED_TRACE(GetClipboardFormatName(c.format) + (c.selected ? " with a selection" : ""));
    PutOnClipboard(c.format, bytes);
    otherView->SelectObj(c.selected, FALSE);
    EXPECT_EQ(AfxQueryCommandState(otherView, ID_EDIT_PASTE).enabled, c.enabled);
  }
  // Nothing goes into a depth-indexed object; nothing is pasted without editing.
  PutOnClipboard(CDraxelView::CurveFormat(), bytes);
  view->SelectObj(curve, FALSE);
  EXPECT_FALSE(AfxQueryCommandState(view, ID_EDIT_PASTE).enabled);
  view->SelectObj(track, FALSE);
  EXPECT_TRUE(AfxQueryCommandState(view, ID_EDIT_PASTE).enabled);
  // Clipboard and selection are the ones that enabled the command a moment ago, so this flag alone
  // makes the difference.
  doc->m_bEditEnable = 0;
  EXPECT_FALSE(AfxQueryCommandState(view, ID_EDIT_PASTE).enabled);
}

TEST_F(ClipboardTest, AnObjectListThatDoesNotLoadIsRefusedWhole) {
  ASSERT_TRUE(Ready());
  view->SelectObj(curve, FALSE);
  const std::vector<BYTE> good = view->CopySelection();
  std::vector<BYTE> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<BYTE> newer = good;
  const long tag = FindBytes(newer, CCurveObj::kVersion);
  ASSERT_GE(tag, 0);
  // Changing the tag's first character makes the record claim a later version while its length and
  // the other bytes stay the same. The assertion above keeps a failed search from being used as an
  // index.
  newer[static_cast<size_t>(tag)] = '9';
  // Two curves, the second damaged: the first must not be pasted either.
  std::vector<BYTE> secondBad;
  {
    view->SelectObj(curve, FALSE);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = doc;
    // The count says two: the first object is whole, the second names an unknown class. The first
    // has already been read when the second fails, so a paste must not insert objects as they come
    // but wait until the list is complete.
    ar.WriteCount(2);
    ar.WriteObject(curve);
    ar.WriteCountedString("CNoSuchObj");
    ar << WORD(0);
    ar.Close();
    secondBad = file.Detach();
  }
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    UINT message;
  };
  const Case cases[] = {
      {"unknown class", ListOfClass("CNoSuchObj", 0), IDS_PASTE_BAD_DATA},
      {"not a plot object", ListOfClass("CCurveFill", 0), IDS_PASTE_BAD_DATA},
      {"another schema", ListOfClass("CCurveObj", 7), IDS_PASTE_BAD_DATA},
      {"truncated", truncated, IDS_PASTE_BAD_DATA},
      {"a count with nothing after it", {5, 0}, IDS_PASTE_BAD_DATA},
      {"second object damaged", secondBad, IDS_PASTE_BAD_DATA},
      {"newer record", newer, IDS_NEWER_VERSION},  // told by the record's own check
  };
  otherView->SelectObj(otherWell, FALSE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutOnClipboard(CDraxelView::CurveFormat(), c.bytes);
    const INT_PTR children = otherWell->GetObjList().GetCount();
    other->SetModifiedFlag(FALSE);
    boxes.Clear();
    ASSERT_TRUE(AfxDispatchCommand(otherView, ID_EDIT_PASTE));
    EXPECT_EQ(otherWell->GetObjList().GetCount(), children);
    // The well is the single object at the top level, so an object that was dropped there instead
    // of in the well would show up.
    EXPECT_EQ(other->GetObjList().GetCount(), 1);
    EXPECT_FALSE(other->IsModified());
    // For the newer record the version check has already shown its message, and the paste must not
    // add the one about bad data on top.
    ASSERT_EQ(boxes.Shown().size(), 1u) << "one message";
    EXPECT_EQ(boxes.Shown()[0].stringId, c.message);
  }
  // The undamaged list still pastes.
  PutOnClipboard(CDraxelView::CurveFormat(), good);
  // The same target accepts the good list after the refusals, so those were due to the bytes and
  // left nothing behind that blocks pasting.
  const INT_PTR children = otherWell->GetObjList().GetCount();
  ASSERT_TRUE(AfxDispatchCommand(otherView, ID_EDIT_PASTE));
  EXPECT_EQ(otherWell->GetObjList().GetCount(), children + 1);
}

// A record may load and still put an object where no plot reaches: moving it
// onto its new place would overflow.
TEST_F(ClipboardTest, AnObjectFarOffAnyPageIsRefused) {
  ASSERT_TRUE(Ready());
  // The object's record with its first rectangle given a side far off any page.
  const auto farOff = [this](CDrawObj* obj, int side) {
    view->SelectObj(obj, FALSE);
    std::vector<BYTE> bytes = view->CopySelection();
    const CRect r = obj->GetRect();
    // The order gives side its meaning: 0 is left, 1 is top, 3 is bottom.
    const int sides[4] = {r.left, r.top, r.right, r.bottom};
    // The search goes byte by byte, as the rectangle may start at any offset in the record; memcmp
    // and memcpy cope with unaligned positions. Adding the size on the left keeps the comparison
    // right for a record shorter than 16 bytes, where an unsigned subtraction would wrap.
    for (size_t i = 0; i + sizeof sides <= bytes.size(); ++i) {
      if (std::memcmp(&bytes[i], sides, sizeof sides) != 0) continue;
      // This is -2147483643, a valid int that loads without trouble. Moving it by -6, or taking
      // the width up to a right side of 5, would overflow.
      const int value = INT_MIN + 5;
      std::memcpy(&bytes[i + sizeof(int) * static_cast<size_t>(side)], &value, sizeof value);
      return bytes;
    }
    // A fatal assertion is not possible in a lambda that returns a value, so the failure is noted
    // and the unchanged bytes are returned.
    ADD_FAILURE() << "no rectangle in the record";
    return bytes;
  };
  struct Case {
    const char* what;
    UINT format;
    std::vector<BYTE> bytes;
  };
  const Case cases[] = {
      {"track, left", CDraxelView::TrackFormat(), farOff(track, 0)},
      {"curve, top", CDraxelView::CurveFormat(), farOff(curve, 1)},
      {"curve, bottom", CDraxelView::CurveFormat(), farOff(curve, 3)},
  };
  otherView->SelectObj(otherWell, FALSE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutOnClipboard(c.format, c.bytes);
    const INT_PTR children = otherWell->GetObjList().GetCount();
    other->SetModifiedFlag(FALSE);
    boxes.Clear();
    ASSERT_TRUE(AfxDispatchCommand(otherView, ID_EDIT_PASTE));
    EXPECT_EQ(otherWell->GetObjList().GetCount(), children);
    EXPECT_FALSE(other->IsModified());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The bytes still form a complete list, so the refusal has to come from the object's position,
    // and it uses the same message as damaged data.
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_PASTE_BAD_DATA);
  }
}

}  // namespace
