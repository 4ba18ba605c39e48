/*
 * Drives a CDraxelView through its mouse, key, command and drawing entry points and checks what
 * that does to the document, the selection, the undo history and the recorded output. For each
 * test the fixture builds a frame, a document template, one document and its view, and takes them
 * down again afterwards. Tests put objects into the document, act on the view, then read back the
 * object list, the view's selection or the operations a recording context kept. Rectangles are
 * given in plot units and mouse positions in client pixels, so mouse tests convert between the
 * two. Two helpers flatten the object menu's states and the document's top-level objects so that
 * they can be compared.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <vector>

#include "PlotBaseTestSupport.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Menu.h"
#include "platform/os/Printer.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelApp.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/DraxelMDIFrame.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"

namespace {

constexpr UINT kTemplateId = 3610;

// The frame belongs to the fixture, while the document and view are only borrowed: they come from
// the application and are gone once TearDown has closed the documents.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before anything is created, because the frame and the document template below are
    // both built with this id.
    ResourceRegistry::Instance().AddString(0, kTemplateId, "\nPlot\nPlot\nPlot (*.cvf)\n.cvf\nPlot.Document\nPlot");
    main = new CDraxelMDIFrame;
    ASSERT_TRUE(main->LoadFrame(kTemplateId));
    app.m_pMainWnd = main;
    app.AddDocTemplate(new CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(CTestPlotDoc),
                                             RUNTIME_CLASS(CDraxelMDIChildWnd), RUNTIME_CLASS(CDraxelView)));
    // The downcast holds because the template added above names CTestPlotDoc as its document
    // class. The null path opens a document without a file.
    doc = static_cast<CTestPlotDoc*>(app.OpenDocumentFile(nullptr));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<CDraxelView*>(doc->GetNextView(pos));
    // At 96 dpi, 960 pixels show 1000 plot units each way, so the positions the mouse tests use,
    // up to 700, lie inside the window.
    view->MoveWindow(0, 0, 960, 960);
  }
  void TearDown() override {
    // Documents are closed while the frame still exists, since their child windows live in it.
    // Only then is the frame's window destroyed and the object deleted.
    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
    delete main;
  }
  // Plot units to the view's client pixels (96 dpi, not scrolled).
  static CPoint Client(int x, int y) { return CPoint(x * 96 / 100, y * 96 / 100); }

  // Declared first, so it is constructed before the application object and destroyed after it.
  PlotTestEnvironment env;
  CDraxelApp app;
  CDraxelMDIFrame* main = nullptr;
  CTestPlotDoc* doc = nullptr;
  CDraxelView* view = nullptr;
};

// The band is pulled from (50, 50) to (300, 300) in plot units. The select mode is checked during
// and after the drag, because it is a static member of CDrawObj and a value left behind would
// reach beyond this view.
TEST_F(ViewTest, RubberBandSelectsTheObjectsItMeets) {
  auto* inside = new CTextObj(CRect(100, 100, 200, 150), "a");
  // Begins at 280 and the band ends at 300, so only 20 of its 120 units are covered. Touching the
  // band is enough to be selected; lying wholly inside it is not required.
  auto* crossing = new CTextObj(CRect(280, 100, 400, 150), "b");
  auto* outside = new CTextObj(CRect(100, 500, 200, 550), "c");
  doc->AddObj(inside);
  doc->AddObj(crossing);
  doc->AddObj(outside);

  view->OnLButtonDown(0, Client(50, 50));
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_RUBBER_BAND);
  view->OnMouseMove(MK_LBUTTON, Client(200, 200));
  view->OnMouseMove(MK_LBUTTON, Client(300, 300));
  view->OnLButtonUp(0, Client(300, 300));

  EXPECT_EQ(view->GetSelection().GetCount(), 2);
  EXPECT_TRUE(view->IsSelected(inside));
  EXPECT_TRUE(view->IsSelected(crossing));
  EXPECT_FALSE(view->IsSelected(outside));
  EXPECT_TRUE(inside->IsSelected());
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_NONE);

  // A click on empty page clears the selection.
  view->OnLButtonDown(0, Client(700, 700));
  view->OnLButtonUp(0, Client(700, 700));
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
  EXPECT_FALSE(inside->IsSelected());
}

// Pressing at (150, 125) hits the object and starts a move in the same step, with no separate
// click to select. The drag then goes 50 units right and down, 48 pixels each way, which takes the
// rectangle from (100, 100, 200, 150) to (150, 150, 250, 200).
TEST_F(ViewTest, PressingAnObjectSelectsItAndDraggingMovesIt) {
  auto* text = new CTextObj(CRect(100, 100, 200, 150), "a");
  doc->AddObj(text);
  // Emptied so that the comparison at the end sees only the hints sent by the press and the drag.
  doc->m_hints.clear();
  view->OnLButtonDown(0, Client(150, 125));
  ASSERT_TRUE(view->IsSelected(text));
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_MOVE);
  view->OnMouseMove(MK_LBUTTON, Client(200, 175));
  view->OnLButtonUp(0, Client(200, 175));
  EXPECT_EQ(text->GetRect(), CRect(150, 150, 250, 200));
  EXPECT_TRUE(doc->IsModified());
  // Compares the whole list: the entire gesture sends exactly one hint, and selecting the object
  // adds none.
  EXPECT_EQ(doc->m_hints, std::vector<int>{HINT_OBJECT_MOVED});
}

// The second argument of SelectObj decides between replacing the selection (FALSE) and adding to
// it (TRUE).
TEST_F(ViewTest, SelectionOrderAndToggling) {
  auto* a = new CTextObj(CRect(0, 0, 10, 10), "a");
  auto* b = new CTextObj(CRect(20, 0, 30, 10), "b");
  doc->AddObj(a);
  doc->AddObj(b);
  view->SelectObj(a, FALSE);
  view->SelectObj(b, TRUE);
  EXPECT_EQ(view->GetLastSelected(), b);
  view->SelectObj(a, TRUE);  // selected again with add: deselected
  EXPECT_FALSE(view->IsSelected(a));
  EXPECT_EQ(view->GetSelection().GetCount(), 1);
  // At this point b alone is selected, so a count of 1 with a as the last selected shows that
  // FALSE replaced b instead of joining it.
  view->SelectObj(a, FALSE);
  EXPECT_EQ(view->GetSelection().GetCount(), 1);
  EXPECT_EQ(view->GetLastSelected(), a);
  // Emptying the document must also empty the view's selection, or the view would keep pointers to
  // objects that are gone. The test does not touch a or b after this.
  doc->DeleteContents();
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
}

// The delete command has to record its own check point, which the undo id shows. Undo then goes
// back to the state recorded before it.
TEST_F(ViewTest, DeleteRemovesTheSelectionAndRecordsACheckPoint) {
  doc->ResetHistory();
  auto* a = new CTextObj(CRect(0, 0, 10, 10), "a");
  doc->AddObj(a);
  // Records the state that contains the object. This is the state Undo returns to after the
  // deletion, so it has to be taken before the command runs.
  doc->CheckPoint(IDS_UNDO_ADD_OBJECT);
  view->SelectObj(a, FALSE);
  EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_CLEAR, 0, nullptr, nullptr));
  EXPECT_EQ(doc->GetObjList().GetCount(), 0);
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_DELETE);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(doc->GetObjList().GetCount(), 1);
}

// Covers a nested object and a top-level one, since the first is taken out of its parent's list
// and the second out of the document's. In both cases the view has to forget the object as well.
TEST_F(ViewTest, RemovingAnObjectLeavesNoPointerToIt) {
  auto* parent = new CTextObj(CRect(0, 0, 100, 100), "p");
  auto* child = new CTextObj(CRect(10, 10, 20, 20), "c");
  parent->AddObj(child, 0);
  doc->AddObj(parent);
  view->SelectObj(child, FALSE);
  // Called on the object itself, not through the view, so the view must learn of the removal from
  // elsewhere. The pointer is not used again.
  child->Remove();
  EXPECT_EQ(parent->GetObjList().GetCount(), 0);
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
  // The current object is held apart from the selection, so an empty selection alone would not
  // show that it was cleared.
  EXPECT_EQ(view->GetCurrentObj(), nullptr);
  view->SelectObj(parent, FALSE);
  parent->Remove();
  EXPECT_EQ(doc->GetObjList().GetCount(), 0);
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
}

// Each of these objects draws one rectangle, so counting Rectangle operations counts the objects
// painted.
TEST_F(ViewTest, PaintingDrawsEveryTopLevelObject) {
  doc->AddObj(new CClipRectObj(CRect(10, 10, 60, 60)));
  doc->AddObj(new CClipRectObj(CRect(100, 10, 160, 60)));
  CRecordingDC dc;
  view->OnPrepareDC(&dc);
  view->OnDraw(&dc);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Rectangle).size(), 2u);
  EXPECT_NE(doc->GetClipRectObject(), nullptr);
}

TEST_F(ViewTest, PaintingSkipsTheObjectsOutsideTheClipBox) {
  doc->AddObj(new CClipRectObj(CRect(10, 10, 60, 60)));
  doc->AddObj(new CClipRectObj(CRect(10, 500, 60, 560)));
  doc->AddObj(new CClipRectObj(CRect(10, 2000, 60, 2060)));
  CRecordingDC dc;
  // Comes before the clip is set, because the clip rectangle below is given in plot units and
  // needs the view's mapping in place.
  view->OnPrepareDC(&dc);
  // Plot units 62 to 1000: the second lies inside, the first reaches it by
  // the few units an object may draw beyond its rectangle, the third not.
  dc.IntersectClipRect(0, 62, 900, 1000);
  view->OnDraw(&dc);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::Rectangle).size(), 2u);
  // Operations are recorded in drawing order, so the tops 10 and 500 show which two objects were
  // drawn and that the order of adding was kept.
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Rectangle)[0]->rect.top, 10);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Rectangle)[1]->rect.top, 500);
  // A metafile keeps every object.
  CRecordingDC metafile(DcKind::Metafile, CSize(10, 10));
  view->OnDraw(&metafile);
  EXPECT_EQ(metafile.OpsOfKind(DrawKind::Rectangle).size(), 3u);
}

// Copy and paste go through the command route, as a menu would send them. Pasting adds two objects
// to the two originals, which gives 4, and leaves the pasted pair selected in the order in which
// the originals were selected.
TEST_F(ViewTest, CopyAndPasteObjectsThroughTheClipboard) {
  auto* a = new CTextObj(CRect(100, 100, 200, 150), "a");
  auto* b = new CTextObj(CRect(300, 120, 400, 170), "b");
  doc->AddObj(a);
  doc->AddObj(b);
  view->SelectObj(a, FALSE);
  view->SelectObj(b, TRUE);
  EXPECT_EQ(view->CopyFormat(), CDraxelView::QuendarFormat());
  EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_COPY, 0, nullptr, nullptr));
  EXPECT_TRUE(AfxClipboard().IsFormatAvailable(CDraxelView::QuendarFormat()));
  EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_PASTE, 0, nullptr, nullptr));
  ASSERT_EQ(doc->GetObjList().GetCount(), 4);
  ASSERT_EQ(view->GetSelection().GetCount(), 2);
  // GetNextObj moves the position on, so the two calls have to stay in this order for the first to
  // give the copy of a.
  POSITION pos = view->GetSelection().GetHeadPosition();
  auto* pastedA = static_cast<CTextObj*>(view->GetSelection().GetNextObj(pos));
  auto* pastedB = static_cast<CTextObj*>(view->GetSelection().GetNextObj(pos));
  EXPECT_NE(pastedA, a);
  EXPECT_EQ(pastedA->GetText(), "a");
  EXPECT_EQ(pastedB->GetText(), "b");
  const CPoint target = view->GetInitialPosition().TopLeft();
  EXPECT_EQ(pastedA->GetRect().TopLeft(), target);
  // Both copies land on the same corner, although the originals were 200 units apart across and 20
  // down. Pasting does not keep the distance between objects.
  EXPECT_EQ(pastedB->GetRect().TopLeft(), target);
  EXPECT_EQ(pastedA->GetDocument(), doc);
  EXPECT_NE(pastedA->GetUniqueVID(), 0u);

  // Cut takes the selection away after copying it.
  EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_CUT, 0, nullptr, nullptr));
  // The pasted pair was still selected, so the cut takes 2 of the 4 objects and leaves the
  // originals.
  EXPECT_EQ(doc->GetObjList().GetCount(), 2);
  EXPECT_EQ(view->GetSelection().GetCount(), 0);
}

// The command counters show which object a command reached. With two objects selected, only the
// one selected last gets it.
TEST_F(ViewTest, CommandsReachTheLastSelectedObject) {
  auto* a = new CTestPlotObj(CRect(0, 0, 10, 10));
  auto* b = new CTestPlotObj(CRect(20, 0, 30, 10));
  doc->AddObj(a);
  doc->AddObj(b);
  // With nothing selected the command is refused, although both objects are in the document: being
  // there is not enough to receive commands.
  EXPECT_FALSE(view->OnCmdMsg(CTestPlotObj::kCommand, 0, nullptr, nullptr));
  view->SelectObj(a, FALSE);
  view->SelectObj(b, TRUE);
  EXPECT_TRUE(view->OnCmdMsg(CTestPlotObj::kCommand, 0, nullptr, nullptr));
  EXPECT_EQ(b->m_nCommands, 1);
  EXPECT_EQ(a->m_nCommands, 0);
  // The view and the document still answer their own commands.
  EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_ENABLE, 0, nullptr, nullptr));
  EXPECT_EQ(doc->m_bEditEnable, 0);
}

// A plot 2400 units high needs three pages, and the count is checked twice: as the return value of
// the print run and as the pages the context recorded.
TEST_F(ViewTest, PrintingDrawsEveryPageOfThePlot) {
  CFixedPrinter noPrinter(std::nullopt);
  doc->AddObj(new CClipRectObj(CRect(10, 1500, 60, 1600)));
  doc->SetRect(CRect(0, 0, 827, 2400));
  CRecordingDC printer(DcKind::Printer);
  CPrintInfo info;
  EXPECT_EQ(AfxPrintView(view, &printer, &info), 3);
  EXPECT_EQ(printer.PageCount(), 3);
  // Every page draws the objects; no tracker is drawn on paper.
  view->SelectObj(doc->GetObjList().GetHeadObj(), FALSE);
  CRecordingDC page(DcKind::Printer);
  view->OnDraw(&page);
  EXPECT_TRUE(page.OpsOfKind(DrawKind::FillRect).empty());
  EXPECT_EQ(page.OpsOfKind(DrawKind::Rectangle).size(), 1u);
}

// DoScroll takes a plot point and moves the view only as far as needed to show it, returning
// whether it had to move. A point already in view, such as (50, 50), leaves the position alone.
TEST_F(ViewTest, DragsOutsideTheWindowScrollIt) {
  view->MoveWindow(0, 0, 96, 96);  // one inch: plot units 0 to 100
  doc->SetRect(CRect(0, 0, 800, 1200));
  view->ResetScrollSizes();
  EXPECT_FALSE(view->DoScroll(CPoint(50, 50)));
  EXPECT_TRUE(view->DoScroll(CPoint(50, 150)));
  // The window shows 100 units and a rectangle's bottom edge does not belong to it, so showing y =
  // 150 takes a bottom of 151 and hence a top of 51.
  EXPECT_EQ(view->GetScrollPosition().y, 51);
  EXPECT_TRUE(view->GetVisiblePlotRect().PtInRect(CPoint(50, 150)));
  EXPECT_TRUE(view->DoScroll(CPoint(50, 10)));
  // Going up needs no extra unit, because the top edge belongs to the rectangle: the position
  // becomes 10 itself.
  EXPECT_EQ(view->GetScrollPosition().y, 10);
}

// Scales are looked up by factor and then named by index; an index of -1 gives an empty name. The
// options part checks that a default counts only until a value has been stored.
TEST_F(ViewTest, DepthScaleNamesAndOptions) {
  const int index = CDraxelMDIFrame::FindDepthScale(500);
  ASSERT_GE(index, 0);
  EXPECT_EQ(CDraxelMDIFrame::GetDepthScaleName(index), "1:500");
  EXPECT_DOUBLE_EQ(CDraxelMDIFrame::GetDepthScaleFactor(index), 500);
  EXPECT_EQ(CDraxelMDIFrame::GetDepthScaleName(-1), "");
  EXPECT_EQ(main->GetOptionsInt("Table rows", 42), 42);
  main->SetOptionsInt("Table rows", 17);
  EXPECT_EQ(main->GetOptionsInt("Table rows", 42), 17);
  main->AddOptionItem(COptionItem("Table rows", 42, 0, "FALSE|TRUE|"));
  // The item was made with 42, but the stored 17 wins when it is added to the frame.
  EXPECT_EQ(main->GetOptionItems().back().m_nValue, 17);
  // An item made without a choice list still has the FALSE and TRUE texts, counted from 0.
  EXPECT_EQ(COptionItem("x", 0).ChoiceText(1), "TRUE");
}

}  // namespace

namespace {

// The state of every command of menu 3509 after the view's update handlers.
std::map<UINT, bool> ObjectMenuStates(CDraxelView* view) {
  CMenu menu;
  std::map<UINT, bool> enabled;
  // An empty map tells the caller that the menu could not be loaded; the test asserts on that
  // before it reads any state.
  if (!menu.LoadMenu(IDR_PLOT_OBJECT_MENU)) return enabled;
  AfxUpdateMenu(&menu, view);
  // Popups are walked with a stack of menus still to visit. The order of the visit does not
  // matter, since the results are keyed by command id.
  std::vector<const CMenu*> pending{&menu};
  while (!pending.empty()) {
    const CMenu* m = pending.back();
    pending.pop_back();
    for (const MenuItemInfo& item : m->Items()) {
      // A popup is queued and gets no entry of its own, and items with id 0, such as separators,
      // are passed over. A command counts as enabled only if neither flag is set.
      if (item.popup) pending.push_back(CMenu::FromHandle(item.popup));
      else if (item.id) enabled[item.id] = (item.flags & (MF_GRAYED | MF_DISABLED)) == 0;
    }
  }
  return enabled;
}

// Lists the objects from back to front as the document holds them. The pointers are borrowed, so
// the list has to be taken again once the document's objects may have been replaced.
std::vector<CDrawObj*> TopLevel(CDraxelDoc* doc) {
  std::vector<CDrawObj*> objects;
  POSITION pos = doc->GetObjList().GetHeadPosition();
  while (pos) objects.push_back(doc->GetObjList().GetNextObj(pos));
  return objects;
}

}  // namespace

// The object menu's order items move the one selected object among its
// siblings (drawn later is in front), each one undo step; at an end the way
// on is disabled, and with editing off or two objects selected all are.
TEST_F(ViewTest, TheObjectMenuOrdersTheSelectedObjectAmongItsSiblings) {
  auto* a = new CTextObj(CRect(0, 0, 10, 10), "a");
  auto* b = new CTextObj(CRect(20, 0, 30, 10), "b");
  auto* c = new CTextObj(CRect(40, 0, 50, 10), "c");
  for (CDrawObj* obj : {static_cast<CDrawObj*>(a), static_cast<CDrawObj*>(b), static_cast<CDrawObj*>(c)}) {
    // Names are given so that the objects can still be told apart after Undo, when the test no
    // longer relies on the pointers.
    obj->SetObjName(static_cast<CTextObj*>(obj) == a ? "a" : static_cast<CTextObj*>(obj) == b ? "b" : "c");
    doc->AddObj(obj);
  }
  // The history starts from the order a, b, c with names already set, so the first order step has
  // a state before it.
  doc->ResetHistory();
  doc->CheckPoint(IDS_UNDO_ADD_OBJECT);
  view->SelectObj(c, FALSE);
  // Reading an id the menu does not hold gives false, so the checks that expect true also show
  // that those items exist.
  auto states = ObjectMenuStates(view);
  ASSERT_FALSE(states.empty()) << "menu 3509 is not registered";
  EXPECT_FALSE(states[ID_OBJECT_TO_FRONT]);
  EXPECT_FALSE(states[ID_OBJECT_FORWARD]);
  EXPECT_TRUE(states[ID_OBJECT_TO_BACK]);
  EXPECT_TRUE(states[ID_OBJECT_BACKWARD]);
  EXPECT_TRUE(states[ID_OBJECT_PROPERTIES]);
  EXPECT_TRUE(states[ID_OBJECT_INFO]);

  // Each step starts from the result of the one before. From a, b, c, backward swaps c with b, to
  // back puts it first, forward swaps it with a, and to front brings a, b, c back.
  const struct {
    UINT command;
    std::vector<CDrawObj*> order;
  } steps[] = {{ID_OBJECT_BACKWARD, {a, c, b}}, {ID_OBJECT_TO_BACK, {c, a, b}}, {ID_OBJECT_FORWARD, {a, c, b}},
               {ID_OBJECT_TO_FRONT, {a, b, c}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    EXPECT_TRUE(view->OnCmdMsg(step.command, 0, nullptr, nullptr));
    EXPECT_EQ(TopLevel(doc), step.order);
    EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_ORDER);
  }
  ASSERT_TRUE(doc->Undo());
  // Undo took back only the last step, so the order is a, c, b again. The objects are read afresh
  // from the document and known by name.
  const auto undone = TopLevel(doc);
  ASSERT_EQ(undone.size(), 3u);
  EXPECT_EQ(undone[1]->GetObjName(), "c") << "one step back: c was before b";

  // A null object with FALSE clears the selection, so the two calls that follow leave exactly two
  // objects selected.
  view->SelectObj(nullptr, FALSE);
  view->SelectObj(undone[0], FALSE);
  view->SelectObj(undone[1], TRUE);
  states = ObjectMenuStates(view);
  for (const UINT command : {ID_OBJECT_TO_FRONT, ID_OBJECT_TO_BACK, ID_OBJECT_PROPERTIES, ID_OBJECT_INFO})
    EXPECT_FALSE(states[command]) << command;
  // One object again, and the rearmost of three, which could go to the front if editing were on.
  // The disabled state below therefore comes from the edit flag alone.
  view->SelectObj(undone[0], FALSE);
  doc->m_bEditEnable = 0;
  states = ObjectMenuStates(view);
  EXPECT_FALSE(states[ID_OBJECT_TO_FRONT]);
  EXPECT_FALSE(states[ID_OBJECT_PROPERTIES]);
  EXPECT_TRUE(states[ID_OBJECT_INFO]) << "information is there to read with editing off";
}

// The information item names the object's kind, name, place and size.
TEST_F(ViewTest, TheObjectInformationNamesKindNamePlaceAndSize) {
  // Has to be in place before the command runs, because the box's text is read back from it.
  CScriptedMessageBox boxes;
  auto* a = new CTextObj(CRect(100, 200, 200, 250), "text");
  a->SetObjName("label");
  doc->AddObj(a);
  view->SelectObj(a, FALSE);
  EXPECT_TRUE(view->OnCmdMsg(ID_OBJECT_INFO, 0, nullptr, nullptr));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const std::string& text = boxes.Shown()[0].text;
  EXPECT_NE(text.find(a->GetClassNameText().str()), std::string::npos) << text;
  EXPECT_NE(text.find("label"), std::string::npos) << text;
  // One plot unit is a hundredth of an inch, so the corner (100, 200) reads as 25.4, 50.8 in
  // millimetres. The size of 100 by 50 units gives 25.4 x 12.7 in the next check.
  EXPECT_NE(text.find("25.4, 50.8"), std::string::npos) << text;
  EXPECT_NE(text.find("25.4 x 12.7"), std::string::npos) << text;
}

// With the plot focused the page keys scroll, and so do the arrows while no
// selected object takes them (they move an editable selection).
TEST_F(ViewTest, TheScrollingKeysScrollAndTheArrowsMoveAnEditableSelection) {
  view->MoveWindow(0, 0, 96, 96);  // one inch: plot units 0 to 100
  doc->SetRect(CRect(0, 0, 800, 1200));
  view->ResetScrollSizes();
  // Sends the key as a window message, so the view's own key dispatch is tested too; the 1 is the
  // repeat count.
  auto key = [&](UINT vk) { view->SendMessage(WM_KEYDOWN, vk, MAKELPARAM(1, 0)); };
  key(VK_NEXT);
  const LONG page = view->GetScrollPosition().y;
  EXPECT_GT(page, 0);
  key(VK_END);
  EXPECT_GT(view->GetScrollPosition().y, page);
  key(VK_HOME);
  EXPECT_EQ(view->GetScrollPosition().y, 0);
  key(VK_DOWN);
  const LONG line = view->GetScrollPosition().y;
  EXPECT_GT(line, 0);
  EXPECT_LT(line, page);
  key(VK_RIGHT);
  EXPECT_GT(view->GetScrollPosition().x, 0);
  // The view is only one line down here, less than a page, so paging up has to stop at 0 instead
  // of going past the top.
  key(VK_PRIOR);
  EXPECT_EQ(view->GetScrollPosition().y, 0);

  auto* a = new CTextObj(CRect(10, 10, 30, 30), "a");
  doc->AddObj(a);
  view->SelectObj(a, FALSE);
  // Kept as a whole point, because VK_RIGHT moved the view sideways and no check above requires x
  // to be back at 0.
  const CPoint scrolled = view->GetScrollPosition();
  key(VK_DOWN);
  EXPECT_EQ(view->GetScrollPosition(), scrolled);
  EXPECT_EQ(a->GetRect().top, 11) << "the selection moved instead";
  // The object stays selected, so only the edit flag changes. The same key now leaves the object
  // at 11 and scrolls the view.
  doc->m_bEditEnable = 0;
  key(VK_DOWN);
  EXPECT_EQ(a->GetRect().top, 11);
  EXPECT_GT(view->GetScrollPosition().y, scrolled.y);
}

// Within each popup of the object menu no two items share a mnemonic.
TEST_F(ViewTest, TheObjectMenusMnemonicsAreUniqueInEachPopup) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_PLOT_OBJECT_MENU));
  std::vector<const CMenu*> pending{&menu};
  while (!pending.empty()) {
    const CMenu* m = pending.back();
    pending.pop_back();
    // Made anew for each popup, because the same mnemonic may appear again in another one. A
    // popup's own caption counts at the level where it is shown.
    std::map<char, std::string> seen;
    for (const MenuItemInfo& item : m->Items()) {
      if (item.popup) pending.push_back(CMenu::FromHandle(item.popup));
      const size_t amp = item.text.find('&');
      // Passes over items without a marker and those where the marker is the last character, which
      // has no letter after it.
      if (amp == std::string::npos || amp + 1 >= item.text.size()) continue;
      // Mnemonics ignore case, so letters are compared in upper case. The cast to unsigned char is
      // needed because toupper is undefined for negative values.
      const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(item.text[amp + 1])));
      // A failed emplace leaves the first entry as it was, so the message names both items that
      // share the letter.
      EXPECT_TRUE(seen.emplace(key, item.text).second) << item.text << " and " << seen[key];
    }
  }
}
