// The grid under the keyboard and the mouse, with its in-place editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/RecordingDC.h"
#include "platform/core/StringArray.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/TextClipboard.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCellCombo.h"
#include "suite/gridctrl/GridInPlaceEdit.h"
#include "tests/suite/gridctrl/GridParent.h"

namespace {

constexpr UINT kF2 = 0x71;

// Sends window messages to a grid and to its in-place editor. Keys meant for the grid go through
// Key. Once an editor is open, its keys go through EditorKey, because the editor is a window of
// its own.
class GridInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(nullptr, "parent", 0, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(GRIDCTRL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent,
                            IDC_TEST_GRID));
    parent.grid = &grid;
    // Header row 0; data rows 1 to 3, columns 0 to 2; cell (r, c) holds "rc".
    grid.SetColumnCount(3);
    grid.SetRowCount(4);
    grid.SetFixedRowCount(1);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) grid.SetItemText(r, c, (std::to_string(r) + std::to_string(c)).c_str());
  }
  void TearDown() override {
    // Key state lives outside the fixture, so a modifier left held would leak into the next test.
    AfxResetKeyState();
    grid.DestroyWindow();
    parent.DestroyWindow();
  }
  // Marks the held keys as down, sends one key message, then releases them. WM_KEYDOWN carries
  // only vk, so the grid can learn of Ctrl or Shift only from the key state.
  void Key(UINT vk, std::initializer_list<int> held = {}) {
    for (int k : held) AfxSetKeyState(k, true);
    grid.SendMessage(WM_KEYDOWN, vk, 1);
    for (int k : held) AfxSetKeyState(k, false);
  }
  void EditorKey(UINT vk) {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    grid.GetInPlaceEdit()->SendMessage(WM_KEYDOWN, vk, 1);
  }
  // Gives an empty string when no editor is open, so tests check GetInPlaceEdit first.
  CString EditorText() const {
    CString text;
    if (grid.GetInPlaceEdit()) grid.GetInPlaceEdit()->GetWindowText(text);
    return text;
  }
  // Packs the centre of the cell as a mouse message does, x in the low word and y in the high
  // word. The rectangle is asked from the grid each time, so no cell size is assumed.
  LPARAM PointIn(int row, int col) const {
    CRect rect;
    grid.GetCellRect(row, col, &rect);
    return MAKELPARAM(static_cast<std::uintptr_t>(rect.CenterPoint().x),
                      static_cast<std::uintptr_t>(rect.CenterPoint().y));
  }
  int Count(UINT code) const {
    int n = 0;
    for (const auto& notice : parent.notices) n += notice.code == code;
    return n;
  }
  CGridParent parent;
  CGridCtrl grid;
};

TEST_F(GridInput, KeysMoveTheFocusInsideTheDataCells) {
  struct Case {
    const char* what;
    CCellID start;
    std::vector<UINT> keys;
    int control;  // keys pressed with Ctrl held
    CCellID focus;
  };
  // Moves stop at data rows 1 to 3 and columns 0 to 2. Three downs from row 1 reach row 3 with the
  // second, and the third changes nothing.
  const Case cases[] = {
      {"right", {1, 0}, {VK_RIGHT}, 0, {1, 1}},
      {"down past the last row", {1, 0}, {VK_DOWN, VK_DOWN, VK_DOWN}, 0, {3, 0}},
      {"up stays out of the header", {1, 0}, {VK_UP}, 0, {1, 0}},
      {"left at the first column", {2, 0}, {VK_LEFT}, 0, {2, 0}},
      {"end of the row", {2, 0}, {VK_END}, 0, {2, 2}},
      {"home of the row", {2, 2}, {VK_HOME}, 0, {2, 0}},
      {"tab wraps to the next row", {1, 2}, {VK_TAB}, 0, {2, 0}},
      {"page down", {1, 1}, {VK_NEXT}, 0, {3, 1}},
      {"ctrl end is the last cell", {1, 0}, {VK_END}, 1, {3, 2}},
      {"ctrl home is the first data cell", {3, 2}, {VK_HOME}, 1, {1, 0}},
  };
  for (const Case& c : cases) {
    // The click resets focus and selection, so no case depends on the one before.
    grid.ClickCell(c.start.row, c.start.col);
    for (UINT key : c.keys) {
      if (c.control) Key(key, {VK_CONTROL});
      else Key(key);
    }
    EXPECT_EQ(grid.GetFocusCell(), c.focus) << c.what;
    EXPECT_EQ(grid.GetSelectedCount(), 1) << c.what;
    EXPECT_TRUE(grid.IsCellSelected(c.focus.row, c.focus.col)) << c.what;
  }
}

TEST_F(GridInput, ShiftWithTheArrowsExtendsTheSelectionFromTheFocusCell) {
  // The click sets the anchor (1, 0). Shift+Down makes it two cells, Shift+Right makes a 2 by 2
  // block of four, and Shift+Left takes it back to two.
  grid.ClickCell(1, 0);
  Key(VK_DOWN, {VK_SHIFT});
  Key(VK_RIGHT, {VK_SHIFT});
  const CCellRange range = grid.GetSelectedCellRange();
  EXPECT_EQ(range.GetMinRow(), 1);
  EXPECT_EQ(range.GetMinCol(), 0);
  EXPECT_EQ(range.GetMaxRow(), 2);
  EXPECT_EQ(range.GetMaxCol(), 1);
  EXPECT_EQ(grid.GetSelectedCount(), 4);
  Key(VK_LEFT, {VK_SHIFT});
  EXPECT_EQ(grid.GetSelectedCount(), 2);
  Key(VK_RIGHT);  // without Shift the selection collapses onto the moved focus
  EXPECT_EQ(grid.GetSelectedCount(), 1);
  // Focus stayed on the anchor (1, 0) during the Shift moves, so the plain Right lands on (1, 1)
  // and not beside the far corner in row 2.
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
}

TEST_F(GridInput, TypingOpensTheEditorAndEnterTakesTheText) {
  grid.ClickCell(2, 1);
  grid.SendMessage(WM_CHAR, '5', 1);
  ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
  EXPECT_EQ(EditorText(), "5");  // the typed character replaces the text
  // Further typing goes to the editor and is added to the first character, giving "50".
  grid.GetInPlaceEdit()->TypeText("0");
  EditorKey(VK_RETURN);
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
  EXPECT_EQ(grid.GetItemText(2, 1), "50");
  // One pair of notices covers the whole edit, however many characters are typed.
  EXPECT_EQ(Count(GVN_BEGINLABELEDIT), 1);
  EXPECT_EQ(Count(GVN_ENDLABELEDIT), 1);
  EXPECT_EQ(parent.notices.back().text, "50");
  EXPECT_TRUE(grid.GetModified());
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
}

TEST_F(GridInput, EditorKeysEndTheEdit) {
  struct Case {
    const char* what;
    UINT open;  // the key that opens the editor
    UINT end;
    const char* text;   // the cell's text afterwards
    CCellID focus;
  };
  // The first key goes to the grid and the second to the editor, so VK_RETURN can both open and
  // finish an edit. Only Tab and Down move the focus away from (1, 1).
  const Case cases[] = {
      {"escape drops the text", kF2, VK_ESCAPE, "11", {1, 1}},
      {"enter takes it", VK_RETURN, VK_RETURN, "x", {1, 1}},
      {"tab takes it and moves right", kF2, VK_TAB, "x", {1, 2}},
      {"down takes it and moves down", kF2, VK_DOWN, "x", {2, 1}},
  };
  for (const Case& c : cases) {
    // An earlier case may have left "x" in the cell.
    grid.SetItemText(1, 1, "11");
    grid.ClickCell(1, 1);
    Key(c.open);
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr) << c.what;
    // Opening with a key keeps the old text, unlike opening by typing a character.
    EXPECT_EQ(EditorText(), "11") << c.what;
    grid.GetInPlaceEdit()->SetWindowText("x");
    EditorKey(c.end);
    EXPECT_EQ(grid.GetInPlaceEdit(), nullptr) << c.what;
    EXPECT_EQ(grid.GetItemText(1, 1), c.text) << c.what;
    EXPECT_EQ(grid.GetFocusCell(), c.focus) << c.what;
    EXPECT_FALSE(grid.IsEditing()) << c.what;
  }
}

TEST_F(GridInput, AVetoedOrReadOnlyCellOpensNoEditor) {
  grid.ClickCell(1, 1);
  parent.beginAnswer = 1;
  Key(VK_RETURN);
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
  // The veto is lifted so that the read-only bit alone has to stop the second attempt.
  parent.beginAnswer = 0;
  grid.SetItemState(1, 1, grid.GetItemState(1, 1) | GVIS_READONLY);
  grid.SendMessage(WM_CHAR, 'a', 1);
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
  EXPECT_EQ(grid.GetItemText(1, 1), "11");
}

TEST_F(GridInput, AClickSelectsAndASecondClickOrADoubleClickEdits) {
  grid.SendMessage(WM_LBUTTONDOWN, 0, PointIn(2, 2));
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
  grid.SendMessage(WM_LBUTTONDOWN, MK_SHIFT, PointIn(3, 1));
  // Shift extends from the focus cell (2, 2) to (3, 1): rows 2 and 3 by columns 1 and 2, four
  // cells.
  EXPECT_EQ(grid.GetSelectedCount(), 4);
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
  // The cell is part of a larger selection, so this click only narrows the selection to it. The
  // same click again finds it selected alone and opens the editor.
  grid.SendMessage(WM_LBUTTONDOWN, 0, PointIn(3, 1));
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);  // first a plain click: the cell alone
  grid.SendMessage(WM_LBUTTONDOWN, 0, PointIn(3, 1));
  ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
  EXPECT_EQ(grid.GetEditingCell(), CCellID(3, 1));
  // A click elsewhere takes the typed text.
  grid.GetInPlaceEdit()->SetWindowText("new");
  grid.SendMessage(WM_LBUTTONDOWN, 0, PointIn(1, 0));
  EXPECT_EQ(grid.GetItemText(3, 1), "new");
  // A double click opens the editor at once, even though the focus was on another cell.
  grid.SendMessage(WM_LBUTTONDBLCLK, 0, PointIn(2, 0));
  ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
  EXPECT_EQ(grid.GetEditingCell(), CCellID(2, 0));
}

TEST_F(GridInput, DeleteClearsTheSelectionAndControlKeysUseTheClipboard) {
  grid.SetSelectedRange(1, 0, 1, 1);
  Key(VK_DELETE);
  EXPECT_EQ(grid.GetItemText(1, 0), "");
  EXPECT_EQ(grid.GetItemText(1, 1), "");
  EXPECT_EQ(grid.GetItemText(1, 2), "12");
  EXPECT_EQ(Count(GVN_ENDLABELEDIT), 2);
  Key('A', {VK_CONTROL});
  // Three data rows by three columns; the header row is left out.
  EXPECT_EQ(grid.GetSelectedCount(), 9);
  grid.SetSelectedRange(2, 1, 3, 2);
  Key('C', {VK_CONTROL});
  EXPECT_EQ(AfxGetClipboardText().value_or(""), "21\t22\r\n31\t32");
  grid.ClickCell(1, 0);
  // The 2 by 2 block lands on rows 1 and 2, columns 0 and 1. Cell (3, 2) is outside it and still
  // holds "32" for the cut below.
  Key('V', {VK_CONTROL});
  EXPECT_EQ(grid.GetItemText(1, 0), "21");
  EXPECT_EQ(grid.GetItemText(2, 0), "31");
  EXPECT_EQ(grid.GetItemText(2, 1), "32");
  grid.SetSelectedRange(3, 2, 3, 2);
  Key('X', {VK_CONTROL});
  EXPECT_EQ(grid.GetItemText(3, 2), "");
  EXPECT_EQ(AfxGetClipboardText().value_or(""), "32");
}

// The grid has no window here; OnDraw needs only a device context.
TEST(GridColourCell, DrawsItsColourAsASwatchInsteadOfItsNumber) {
  CGridCtrl grid(2, 2, 1, 0);
  grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellColorBtn));
  // As a number this colour is 255, which is the text that must not be drawn.
  static_cast<CGridCellColorBtn*>(grid.GetCell(1, 1))->SetColour(0x0000FF);
  grid.SetItemText(1, 0, "text");
  CRecordingDC dc;
  grid.OnDraw(&dc);
  std::vector<std::string> texts;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::TextOut)) texts.push_back(op->text);
  // Shows that ordinary cells were drawn, so the absence of "255" cannot come from an empty
  // drawing.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "text"), 1);
  for (const std::string& t : texts) EXPECT_EQ(t.find("255"), std::string::npos);
  CRect cell;
  grid.GetCellRect(1, 1, &cell);
  // Counts only a fill in the cell's colour that starts inside the cell and is narrower than it,
  // so painting the whole cell would not pass as a swatch.
  bool swatch = false;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::FillRect))
    swatch |= op->brush->color == 0x0000FFu && cell.PtInRect(op->rect.TopLeft()) && op->rect.Width() < cell.Width();
  EXPECT_TRUE(swatch);
}

TEST_F(GridInput, ListAndColourCellsAreEditedByChoosing) {
  // The scripted menu is shared beyond this test, so it is emptied at the start and again at the
  // end.
  AfxScriptedPopupMenu().Clear();
  grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo));
  auto* combo = static_cast<CGridCellCombo*>(grid.GetCell(1, 1));
  CStringArray options;
  for (const char* o : {"砂岩", "泥岩", "灰岩"}) options.Add(o);
  combo->SetOptions(options);
  combo->SetStyle(CBS_DROPDOWNLIST);
  combo->SetCurSel(0);
  grid.SetCellType(2, 2, RUNTIME_CLASS(CGridCellColorBtn));
  static_cast<CGridCellColorBtn*>(grid.GetCell(2, 2))->SetColour(0);

  grid.ClickCell(1, 1);
  // The choice is queued before the key is sent, because the list opens and closes inside the Key
  // call.
  AfxScriptedPopupMenu().QueueChoiceByText("灰岩");
  Key(VK_RETURN);
  EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);  // chosen from a list, not typed
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_FALSE(grid.IsEditing());
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(AfxScriptedPopupMenu().Shown()[0].items.size(), 3u);
  // Dismissing the list changes nothing, and still ends the edit for the parent.
  grid.SendMessage(WM_CHAR, 'x', 1);
  // No choice was queued for this second opening, which counts as dismissing the list.
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_FALSE(grid.IsEditing());
  // Compared with each other and not with a number: each begin notice needs its end notice, even
  // when nothing was chosen.
  EXPECT_EQ(Count(GVN_BEGINLABELEDIT), Count(GVN_ENDLABELEDIT));

  grid.ClickCell(2, 2);
  AfxScriptedPopupMenu().QueueChoiceByText("红色");
  Key(kF2);
  // COLORREF keeps red in the lowest byte.
  EXPECT_EQ(static_cast<CGridCellColorBtn*>(grid.GetCell(2, 2))->GetColour(), 0x0000FFu);
  EXPECT_TRUE(grid.GetModified());
  AfxScriptedPopupMenu().Clear();
}

}  // namespace
