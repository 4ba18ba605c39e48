// The view's mouse, cursor and key handling: the rubber band, the tooltip of
// the value under the mouse, the text drag of that value into an edit box or
// a property grid, the cursor by tool, the context menu and keys.
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "module/shell/view/ViewIds.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/BCGPPropList.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PopupMenuHost.h"
#include "suite/plotbase/TextClipboard.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/HeadlessCursorHost.h"
#include "suite/plotbase/TextObj.h"

namespace {

// A plot object that gives a tip over its rectangle and records what reaches it.
class CTipObj : public CDrawObj {
 public:
  CTipObj(const CRect& rect, const char* tip) : CDrawObj(rect), m_tip(tip) {}
  // The rectangle serves both ways: it arrives with the mouse point in its top left corner and
  // leaves as the area the tip is for. The point must therefore be tested before the rectangle is
  // overwritten.
  BOOL OnToolTip(CDraxelView*, CRect& rect, CString& text) override {
    if (!m_Rect.PtInRect(rect.TopLeft())) return FALSE;
    rect = m_Rect;
    text = m_tip;
    return TRUE;
  }
  BOOL OnSetCursor(CDraxelView*, UINT, const CPoint&) override {
    ::SetCursor(AfxLoadSystemCursor(IDC_HAND));
    return TRUE;
  }
  // Only records the call and opens no menu, so the tests can tell the object's own handling from
  // the menu of the page.
  void OnRButtonDown(CDraxelView*, UINT flags, const CPoint&) override { m_rightClicks.push_back(flags); }
  void OnKeyDown(CDraxelView*, UINT key, UINT, UINT) override { m_keys.push_back(key); }
  CString m_tip;
  std::vector<UINT> m_rightClicks;
  std::vector<UINT> m_keys;
};

// Puts a single object with a tip on an otherwise empty page. Throughout the tests (150, 125) is
// the middle of that object and (600, 600) is a place with nothing under it.
class InteractionTest : public ViewTest {
 protected:
  InteractionTest() {
    // The well would take every point of the page: these tests place their own objects.
    if (well) well->Remove();
    // Cleared so that no test reaches the well that has just been removed.
    well = nullptr;
    tip = new CTipObj(CRect(100, 100, 200, 150), "GR 85.3");
    doc->AddObj(tip);
  }
  // The tool is a static of CDrawObj and outlives the fixture; a test that changed it would
  // otherwise pass its tool on to the next one.
  ~InteractionTest() override { CDrawObj::c_ToolShape = TOOL_SELECT; }
  // Compares what the handle stands for, a system or a resource cursor and its id, and not the
  // handle itself. A handle that cannot be described matches nothing.
  static bool IsCursor(HCURSOR cursor, bool system, UINT id) {
    CursorInfo info;
    return AfxDescribeCursor(cursor, info) && info.system == system && info.id == id;
  }
  static HCURSOR LastCursor() { return AfxHeadlessCursorHost()->LastCursor(); }
  // The system cursor names are small integers dressed as string pointers, so the cast gets the
  // number back; the pointer must not be read as text.
  static UINT SystemId(const char* idc) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(idc)); }
  // The view's client point over a screen point.
  CPoint ClientOf(CPoint screen) const {
    // The view's origin in screen coordinates is subtracted from the point. The result may lie
    // outside the view, which is what a window with the mouse captured receives over other
    // windows.
    CPoint origin(0, 0);
    view->ClientToScreen(&origin);
    return CPoint(screen.x - origin.x, screen.y - origin.y);
  }

  CTipObj* tip = nullptr;
};

TEST_F(InteractionTest, ARubberBandSelectsTheObjectsItMeets) {
  ASSERT_NE(view, nullptr);
  auto* inside = new CTextObj(CRect(300, 300, 400, 350), "a");
  // Reaches from 480 to 600 while the band ends at 500, so it is only partly covered and must
  // still be selected. The third text starts at 700, below the band's lower edge of 400.
  auto* crossing = new CTextObj(CRect(480, 300, 600, 350), "b");
  auto* outside = new CTextObj(CRect(300, 700, 400, 750), "c");
  doc->AddObj(inside);
  doc->AddObj(crossing);
  doc->AddObj(outside);
  // The press has to land on an empty spot, as one on an object would not start a band. The tip
  // object ends at 200, short of 250.
  view->OnLButtonDown(MK_LBUTTON, Client(250, 250));
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_RUBBER_BAND);
  view->OnMouseMove(MK_LBUTTON, Client(500, 400));
  EXPECT_EQ(view->GetRubberBand(), CRect(250, 250, 500, 400));
  view->OnLButtonUp(0, Client(500, 400));
  EXPECT_TRUE(inside->IsSelected());
  EXPECT_TRUE(crossing->IsSelected());
  EXPECT_FALSE(outside->IsSelected());
  EXPECT_FALSE(tip->IsSelected());
  EXPECT_EQ(view->GetSelection().GetCount(), 2);
}

TEST_F(InteractionTest, TheToolTipShowsTheValueUnderTheMouse) {
  ASSERT_NE(view, nullptr);
  CToolTipCtrl* tooltip = view->GetToolTip();
  ASSERT_NE(tooltip, nullptr) << "made at the first update";
  // The pointer is kept through the whole test, and the later checks read the new text and
  // rectangle through it after each move.
  const CToolTipCtrl::Tool* tool = tooltip->FindTool(view, ID_VIEW_TOOLTIP);
  ASSERT_NE(tool, nullptr);
  EXPECT_FALSE(tooltip->IsActive());

  view->OnMouseMove(0, Client(150, 125));
  EXPECT_TRUE(view->IsTipActive());
  EXPECT_TRUE(tooltip->IsActive());
  EXPECT_EQ(tool->text, "GR 85.3");
  EXPECT_EQ(tooltip->GetTitle(), "");
  // The tool's area is in client pixels, the object's rectangle in plot units: it is converted
  // first and then widened by 10 pixels on each side.
  CRect expected = view->PlotToClient(tip->GetRect());
  expected.InflateRect(10, 10);
  EXPECT_EQ(tool->rect, expected);
  // The tool's window gets the relayed moves: over its rectangle the tip shows.
  MSG move{};
  move.hwnd = view->m_hWnd;
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(Client(150, 125).x, Client(150, 125).y);
  // OnMouseMove above only sets up the tool. The tooltip control shows it when the message itself
  // is relayed, which happens here.
  view->PreTranslateMessage(&move);
  EXPECT_NE(tooltip->ShownTool(), nullptr);

  // A line feed makes the first line the title.
  tip->m_tip = "深度\n1050.00";
  // The mouse has not moved, but the view must ask the object again to notice the changed text.
  // "深度" becomes the title and "1050.00" stays as the text.
  view->OnMouseMove(0, Client(150, 125));
  EXPECT_EQ(tooltip->GetTitle(), "深度");
  EXPECT_EQ(tool->text, "1050.00");
  // Away from every tip: no title, no tip.
  view->OnMouseMove(0, Client(600, 600));
  EXPECT_FALSE(view->IsTipActive());
  EXPECT_FALSE(tooltip->IsActive());
  EXPECT_EQ(tooltip->GetTitle(), "");
}

TEST_F(InteractionTest, TheLastSelectedObjectIsAskedForATipFirst) {
  ASSERT_NE(view, nullptr);
  // Both objects contain the point (150, 125), so the text that comes back tells which of them was
  // asked first.
  auto* selected = new CTipObj(CRect(0, 0, 800, 800), "AC 300");
  doc->AddObj(selected);
  view->SelectObj(selected, FALSE);
  doc->GetObjList().RemoveObj(selected);  // still selected, no longer hit: only asked as the selection
  // Put back at the head after being removed, so that it is in the list once and the other object
  // comes later in the order.
  doc->GetObjList().AddHead(selected);
  view->OnMouseMove(0, Client(150, 125));
  EXPECT_EQ(view->GetTipText(), "AC 300");
}

TEST_F(InteractionTest, TheCursorFollowsTheTool) {
  ASSERT_NE(view, nullptr);
  struct Case {
    int tool;
    CPoint at;
    bool system;
    const char* cursor;
  };
  const Case cases[] = {
      {TOOL_SELECT, CPoint(150, 125), true, IDC_HAND},            // the object under the mouse sets it
      {TOOL_SELECT, CPoint(600, 600), true, IDC_ARROW},           // nothing there: the arrow
      {TOOL_SELECT_ASK_DOCUMENT, CPoint(150, 125), true, IDC_HAND},
      {TOOL_UP_ARROW, CPoint(150, 125), true, IDC_UPARROW},
      {7, CPoint(150, 125), true, IDC_CROSS},
  };
  // The cursor is set in answer to a move, so the tool must be chosen before the mouse is moved.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    CDrawObj::c_ToolShape = c.tool;
    view->OnMouseMove(0, Client(c.at.x, c.at.y));
    EXPECT_TRUE(IsCursor(LastCursor(), c.system, SystemId(c.cursor)));
  }
  // With tracking off the view leaves cursor and tip alone.
  CDrawObj::c_ToolShape = TOOL_SELECT;
  // Moves to the empty spot while tracking is still on, which puts the tip away. The check at the
  // end then shows that the move over the object did not bring it back.
  view->OnMouseMove(0, Client(600, 600));
  view->m_bTracking = FALSE;
  // Forgets the cursor set by the move before, so a null cursor afterwards means that the view set
  // none.
  AfxHeadlessCursorHost()->Clear();
  view->OnMouseMove(0, Client(150, 125));
  EXPECT_EQ(LastCursor(), nullptr);
  EXPECT_FALSE(view->IsTipActive());
}

TEST_F(InteractionTest, ShiftDragPutsTheValueIntoAnEditBox) {
  ASSERT_NE(view, nullptr);
  CWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, "owner", WS_VISIBLE, CRect(3000, 3000, 3400, 3400), nullptr, 0));
  CEdit edit;
  ASSERT_TRUE(edit.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 40), &owner, 3));
  // A point inside the edit box, turned into screen coordinates. ClientOf later turns it into the
  // view's coordinates for the moves.
  CPoint overEdit(20, 20);
  edit.ClientToScreen(&overEdit);

  // Shift makes the press pick up the value under the mouse instead of starting to move the
  // object. The view captures the mouse, so it goes on receiving the moves made over the edit box.
  view->OnLButtonDown(MK_LBUTTON | MK_SHIFT, Client(150, 125));
  ASSERT_TRUE(view->IsTextDragging());
  EXPECT_EQ(CWnd::GetCapture(), view);
  EXPECT_EQ(CTextClipboard::GetText(), "85.3") << "the value without its name";
  const ImageDragState& drag = CImageList::DragState();
  EXPECT_TRUE(drag.active);
  EXPECT_TRUE(drag.shown);
  EXPECT_EQ(drag.hotSpot, CPoint(0, 20));
  // The image is the text's extent and 3 pixels all round.
  CClientDC dc(view);
  // The text is measured in the same font as the image. With an extent of 24 by 13, for example,
  // the image would be 30 by 19: 3 pixels on each side add 6 to both.
  dc.SelectObject(GetStockObject(DEFAULT_GUI_FONT));
  const CSize extent = dc.GetTextExtent(CString("85.3"));
  EXPECT_EQ(view->GetDragImage().GetImageSize(), CSize(extent.cx + 6, extent.cy + 6));

  // Hovering is enough to give the edit box the focus and show the drop cursor; the text itself
  // arrives only with the release.
  view->OnMouseMove(MK_LBUTTON | MK_SHIFT, ClientOf(overEdit));
  EXPECT_EQ(CWnd::GetFocus(), &edit);
  EXPECT_TRUE(IsCursor(LastCursor(), false, IDC_TEXT_DROP));
  view->OnMouseMove(MK_LBUTTON | MK_SHIFT, Client(600, 600));
  EXPECT_TRUE(IsCursor(LastCursor(), true, SystemId(IDC_ARROW)));

  // Goes back over the edit box after leaving it, so that the drag ends on a target that takes
  // text.
  view->OnMouseMove(MK_LBUTTON | MK_SHIFT, ClientOf(overEdit));
  view->OnLButtonUp(0, ClientOf(overEdit));
  EXPECT_FALSE(view->IsTextDragging());
  EXPECT_FALSE(CImageList::DragState().active);
  EXPECT_NE(CWnd::GetCapture(), view);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "85.3");
  EXPECT_EQ(tip->GetRect(), CRect(100, 100, 200, 150)) << "the object under the press did not move";
  // The edit box is a child of the owner and its window goes with it.
  owner.DestroyWindow();
}

TEST_F(InteractionTest, ShiftDragIntoAPropertyGridTakesOnlyEnabledValues) {
  ASSERT_NE(view, nullptr);
  CWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, "owner", WS_VISIBLE, CRect(3000, 3000, 3400, 3400), nullptr, 0));
  CBCGPPropList grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 6641));
  // Without the header the first row starts at the top of the grid. With the left column 100 wide,
  // x = 50 falls on a name and x = 150 on a value.
  grid.EnableHeaderCtrl(FALSE);
  grid.SetLeftColumnWidth(100);
  auto* enabled = new CBCGPProp("POR", CPropValue("0"), "porosity");
  auto* disabled = new CBCGPProp("SW", CPropValue("1"), "saturation");
  disabled->Enable(FALSE);
  grid.AddProperty(enabled);
  grid.AddProperty(disabled);
  // Points are taken from the actual row height: half a row down hits the first property and one
  // and a half rows the second, for example 10 and 30 when a row is 20 high.
  const int row = grid.GetRowHeight();
  auto screenOf = [&](int x, int y) {
    CPoint p(x, y);
    grid.ClientToScreen(&p);
    return p;
  };
  struct Case {
    const char* what;
    CPoint at;  // in the grid
    CBCGPProp* selected;
    bool dropCursor;
    bool pasted;
  };
  const Case cases[] = {
      {"an enabled value", CPoint(150, row / 2), enabled, true, true},
      {"a disabled value", CPoint(150, row + row / 2), nullptr, false, false},
      {"an enabled name", CPoint(50, row / 2), nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes the in-place edit that an earlier case opened; otherwise it would still be found
    // below and count as a paste of this case.
    grid.EndEditItem(FALSE);
    view->OnLButtonDown(MK_LBUTTON | MK_SHIFT, Client(150, 125));
    ASSERT_TRUE(view->IsTextDragging());
    const CPoint screen = screenOf(c.at.x, c.at.y);
    view->OnMouseMove(MK_LBUTTON | MK_SHIFT, ClientOf(screen));
    // Null is expected for a disabled value and for a name, so hovering there must also drop the
    // selection that the first case made.
    EXPECT_EQ(grid.GetCurSel(), c.selected);
    EXPECT_EQ(IsCursor(LastCursor(), false, IDC_TEXT_DROP), c.dropCursor);
    view->OnLButtonUp(0, ClientOf(screen));
    CEdit* inPlace = grid.GetInPlaceEdit();
    EXPECT_EQ(inPlace != nullptr, c.pasted);
    if (inPlace) {
      CString text;
      inPlace->GetWindowText(text);
      // Looks for the value within the text, because the in-place edit starts from the property's
      // own value and the paste need not replace all of it.
      EXPECT_NE(text.Find("85.3"), -1);
    }
  }
  EXPECT_EQ(disabled->FormatProperty(), "1");
  grid.EndEditItem(FALSE);
  owner.DestroyWindow();
}

TEST_F(InteractionTest, TheContextMenuOfThePageAndOfAnObject) {
  ASSERT_NE(view, nullptr);
  auto* other = new CTextObj(CRect(300, 300, 400, 350), "a");
  doc->AddObj(other);
  view->SelectObj(other, FALSE);
  AfxScriptedPopupMenu().Clear();
  // Stands for a gesture left in progress. The menu must end it, which the SELECT_NONE below
  // shows.
  CDrawObj::m_SelectMode = SELECT_MOVE;
  CPoint screen = Client(600, 600);
  view->ClientToScreen(&screen);
  // WM_CONTEXTMENU carries its point in screen coordinates, whereas WM_RBUTTONDOWN further down
  // takes client coordinates, so the two messages need different points for the same place.
  view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->m_hWnd), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_NONE);
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u) << "the page's menu";
  const ShownMenu& shown = AfxScriptedPopupMenu().Shown()[0];
  ASSERT_FALSE(shown.items.empty());
  EXPECT_EQ(shown.items[0].id, ID_EDIT_PASTE);
  EXPECT_EQ(shown.point, screen);
  EXPECT_TRUE(other->IsSelected()) << "the selection stays";

  // On an object: it alone is selected and shows its own menu.
  screen = Client(150, 125);
  view->ClientToScreen(&screen);
  view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(Client(150, 125).x, Client(150, 125).y));
  EXPECT_TRUE(tip->m_rightClicks.empty()) << "the press alone shows nothing";
  view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->m_hWnd), MAKELPARAM(screen.x, screen.y));
  // Still the one menu of the page: over an object the view calls its OnRButtonDown and leaves the
  // menu to it.
  EXPECT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  ASSERT_EQ(tip->m_rightClicks.size(), 1u);
  // WM_CONTEXTMENU has no button flags of its own, yet the object is told MK_RBUTTON as in a real
  // right click.
  EXPECT_EQ(tip->m_rightClicks[0], static_cast<UINT>(MK_RBUTTON));
  EXPECT_TRUE(tip->IsSelected());
  EXPECT_FALSE(other->IsSelected());
}

TEST_F(InteractionTest, KeysGoToTheSelectedObjectsAndPressesHideTheTip) {
  ASSERT_NE(view, nullptr);
  auto* second = new CTipObj(CRect(300, 300, 400, 350), "SP 12");
  doc->AddObj(second);
  view->SelectObj(tip, FALSE);
  // TRUE adds the object to the selection where FALSE replaces it. Both are selected, so each must
  // record the key exactly once.
  view->SelectObj(second, TRUE);
  view->SendMessage(WM_KEYDOWN, 0x25 /* left */, 1);
  EXPECT_EQ(tip->m_keys, std::vector<UINT>{0x25});
  EXPECT_EQ(second->m_keys, std::vector<UINT>{0x25});

  view->OnMouseMove(0, Client(150, 125));
  // Confirms that the tip was up, as the check after the drag would otherwise hold without
  // anything having been hidden.
  ASSERT_TRUE(view->IsTipActive());
  view->OnLButtonDown(MK_LBUTTON, Client(150, 125));
  view->OnMouseMove(MK_LBUTTON, Client(152, 125));
  EXPECT_FALSE(view->IsTipActive()) << "a drag hides the tip";
  // Ends the drag. The mode a press starts is kept in a static of CDrawObj and should not stay set
  // after the test.
  view->OnLButtonUp(0, Client(152, 125));
}

}  // namespace
