// What the user does in a view window reaches the view as the framework's
// messages with their flags; capture, cursors, XOR outlines, scrolling and
// zoom behave as on the screen.
#include <wx/textctrl.h>
#include <wx/window.h>

#include <vector>

#include "HostTestSupport.h"
#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowDC.h"

namespace hosttest {
namespace {

// One message as a handler got it. For WM_KEYDOWN and WM_CHAR, flags holds the key or character
// code and point is zero; for WM_CONTEXTMENU flags is 0 and point is in screen coordinates, while
// button and move messages carry client points.
struct Received {
  UINT message;
  UINT flags;
  CPoint point;
};

// Records what arrives; a left drag draws an XOR outline under capture.
class CTrackingView : public CSceneView {
  // Gives the class the run-time creation that RUNTIME_CLASS needs in SetUp, where the document
  // template makes the view.
  DECLARE_DYNCREATE(CTrackingView)

 public:
  std::vector<Received> received;
  // Kept apart because Received has no field for the wheel's delta.
  short lastWheel = 0;
  bool crossCursor = false;

  // Takes plot units, since OnPrepareDC sets the view's mapping on the context first. Drawing the
  // same rectangle again takes the outline away.
  void DrawOutline(CRect rect) {
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // With a black pen this mode inverts what is there: 40 becomes 215, and a second pass makes it
    // 40 again. Another pen colour would still undo itself but would not give the plain inverse.
    dc.SetROP2(R2_NOTXORPEN);
    // Without a brush the inside stays untouched and just the border is inverted.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&rect);
    // The pen is destroyed before the context at the end of the scope, so it must be out of the
    // context by then.
    dc.SelectObject(old);
  }

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    received.push_back({WM_LBUTTONDOWN, flags, point});
    // Paired with the release in OnLButtonUp; a test that sends the press without the release
    // leaves the view holding the capture.
    SetCapture();
  }
  afx_msg void OnLButtonUp(UINT flags, CPoint point) {
    received.push_back({WM_LBUTTONUP, flags, point});
    ReleaseCapture();
  }
  afx_msg void OnMouseMove(UINT flags, CPoint point) { received.push_back({WM_MOUSEMOVE, flags, point}); }
  afx_msg void OnRButtonUp(UINT flags, CPoint point) { received.push_back({WM_RBUTTONUP, flags, point}); }
  afx_msg void OnContextMenu(CWnd*, CPoint point) { received.push_back({WM_CONTEXTMENU, 0, point}); }
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { received.push_back({WM_KEYDOWN, key, CPoint()}); }
  afx_msg void OnChar(UINT ch, UINT, UINT) { received.push_back({WM_CHAR, ch, CPoint()}); }
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point) {
    lastWheel = delta;
    received.push_back({WM_MOUSEWHEEL, flags, point});
    // The base handler does the scrolling, so the message is recorded before the view moves.
    return CScrollView::OnMouseWheel(flags, delta, point);
  }
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) {
    // FALSE leaves the choice to the default handling, which the cursor test expects to bring back
    // the arrow.
    if (!crossCursor) return FALSE;
    ::SetCursor(AfxLoadSystemCursor(IDC_CROSS));
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CTrackingView, CSceneView)

BEGIN_MESSAGE_MAP(CTrackingView, CSceneView)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_RBUTTONUP()
  ON_WM_CONTEXTMENU()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_MOUSEWHEEL()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

class ViewInputTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A skip or a fatal failure in the base SetUp ends that function alone, so it has to be
    // checked here before the application is used.
    if (IsSkipped() || HasFatalFailure()) return;
    auto* tracking = new CMultiDocTemplate(IDR_SCENE, RUNTIME_CLASS(CSceneDoc), RUNTIME_CLASS(CMDIChildWnd),
                                           RUNTIME_CLASS(CTrackingView));
    m_app->AddDocTemplate(tracking);
    CDocument* doc = tracking->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    m_view = dynamic_cast<CTrackingView*>(doc->GetNextView(pos));
    ASSERT_NE(m_view, nullptr);
    m_canvas = dynamic_cast<CWindowCanvas*>(WidgetOf(m_view));
    ASSERT_NE(m_canvas, nullptr);
    // Input and captures make sense once the window is on the screen and has painted into its back
    // buffer.
    ASSERT_TRUE(PumpUntil([&] { return m_canvas->IsShownOnScreen() && m_canvas->BackBuffer(); }));
    Pump(200);
  }

  // The zoom outlives a test's view, and one test ends at 175 percent. Resetting it here also
  // covers tests that stop at a failed assertion.
  void TearDown() override {
    SetViewZoom(100);
    HostTest::TearDown();
  }

  // Hands the canvas a made-up event directly, so its handlers have run when this returns and the
  // real pointer stays where it is. The left argument tells whether the button is down after the
  // event, hence false for a release.
  void Mouse(wxEventType type, int x, int y, bool left, bool shift = false, bool control = false) {
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.m_leftDown = left;
    event.m_shiftDown = shift;
    event.m_controlDown = control;
    event.SetEventObject(m_canvas);
    m_canvas->ProcessWindowEvent(event);
  }

  // With a wheel delta of 120, a rotation of -120 is one notch towards the user, which scrolls
  // down.
  void Wheel(int rotation, bool control = false) {
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_x = 50;
    event.m_y = 60;
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    event.m_controlDown = control;
    event.SetEventObject(m_canvas);
    m_canvas->ProcessWindowEvent(event);
  }

  // Goes to the canvas unless another window is given; the accelerator test sends its key to the
  // top-level frame instead.
  void Key(wxEventType type, int code, bool control = false, wxWindow* to = nullptr) {
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.m_uniChar = static_cast<wxChar>(code);
    event.m_controlDown = control;
    wxWindow* target = to ? to : m_canvas;
    event.SetEventObject(target);
    target->ProcessWindowEvent(event);
  }

  wxImage Screen() {
    Pump(150);
    return CaptureWindow(m_canvas);
  }

  CTrackingView* m_view = nullptr;
  CWindowCanvas* m_canvas = nullptr;
};

TEST_F(ViewInputTest, MouseMessagesCarryTheClientPointAndFlags) {
  Mouse(wxEVT_LEFT_DOWN, 30, 40, true, true);
  Mouse(wxEVT_MOTION, 35, 47, true, false, true);
  Mouse(wxEVT_LEFT_UP, 36, 48, false);
  ASSERT_EQ(m_view->received.size(), 3u);
  EXPECT_EQ(m_view->received[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(m_view->received[0].flags, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(m_view->received[0].point, CPoint(30, 40));
  EXPECT_EQ(m_view->received[1].message, WM_MOUSEMOVE);
  EXPECT_EQ(m_view->received[1].flags, MK_LBUTTON | MK_CONTROL);
  EXPECT_EQ(m_view->received[2].message, WM_LBUTTONUP);
  EXPECT_EQ(m_view->received[2].flags, 0u);
  EXPECT_EQ(m_view->received[2].point, CPoint(36, 48));
}

TEST_F(ViewInputTest, RightButtonReleaseBringsTheContextMenuInScreenPoints) {
  Mouse(wxEVT_RIGHT_UP, 70, 20, false);
  // One release must give exactly two messages, the button's first and the menu's second.
  ASSERT_EQ(m_view->received.size(), 2u);
  EXPECT_EQ(m_view->received[0].message, WM_RBUTTONUP);
  EXPECT_EQ(m_view->received[1].message, WM_CONTEXTMENU);
  CPoint client = m_view->received[1].point;
  // Turning the screen point back into a client point keeps the check independent of where the
  // window stands.
  m_view->ScreenToClient(&client);
  EXPECT_EQ(client, CPoint(70, 20));
}

TEST_F(ViewInputTest, CaptureFollowsTheView) {
  Mouse(wxEVT_LEFT_DOWN, 10, 10, true);
  // The toolkit and the framework each keep their own idea of the capture, and both must change
  // together.
  EXPECT_TRUE(m_canvas->HasCapture());
  EXPECT_EQ(CWnd::GetCapture(), m_view);
  Mouse(wxEVT_LEFT_UP, 10, 10, false);
  EXPECT_FALSE(m_canvas->HasCapture());
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ViewInputTest, KeysArriveAsKeyDownAndCharacters) {
  Key(wxEVT_KEY_DOWN, 'A');
  Key(wxEVT_CHAR, 'a');
  Key(wxEVT_KEY_DOWN, WXK_DELETE);
  ASSERT_EQ(m_view->received.size(), 3u);
  EXPECT_EQ(m_view->received[0].message, WM_KEYDOWN);
  EXPECT_EQ(m_view->received[0].flags, static_cast<UINT>('A'));
  EXPECT_EQ(m_view->received[1].message, WM_CHAR);
  EXPECT_EQ(m_view->received[1].flags, static_cast<UINT>('a'));
  // The toolkit's code for the key has to arrive as the framework's virtual key.
  EXPECT_EQ(m_view->received[2].flags, VK_DELETE);
}

TEST_F(ViewInputTest, AcceleratorOfTheDocumentTypeRunsItsCommand) {
  AcceleratorResource table;
  // Needs Control held with P. The table is filed under IDR_SCENE, the id SetUp gave the document
  // template, which ties it to this kind of document.
  table.entries.push_back(ACCEL{FVIRTKEY | FCONTROL, 'P', static_cast<WORD>(ID_SCENE_PLAIN)});
  ResourceRegistry::Instance().Add(0, ResourceType::Accelerator, IDR_SCENE, table);
  wxWindow* frame = wxGetTopLevelParent(m_canvas);
  Key(wxEVT_CHAR_HOOK, 'P', true, frame);
  EXPECT_EQ(m_view->m_plainRuns, 1);
  Key(wxEVT_CHAR_HOOK, 'P', false, frame);
  // Without Control the key does not match, so the count stays at 1.
  EXPECT_EQ(m_view->m_plainRuns, 1);
}

TEST_F(ViewInputTest, WheelScrollsTheViewAndItsScrollBar) {
  Wheel(-120);
  ASSERT_FALSE(m_view->received.empty());
  EXPECT_EQ(m_view->lastWheel, -120);
  EXPECT_GT(m_view->GetScrollPosition().y, 0);
  Pump(50);
  // The scroll bar counts in pixels, so it is compared with the device position and not with the
  // one in plot units.
  EXPECT_EQ(m_canvas->GetScrollPos(wxVERTICAL), m_view->GetDeviceScrollPosition().y);
}

TEST_F(ViewInputTest, ScrollBarMovesTheViewInPlotUnits) {
  // 96 pixels at 96 dpi are 100 plot units.
  wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 96, wxVERTICAL);
  thumb.SetEventObject(m_canvas);
  m_canvas->ProcessWindowEvent(thumb);
  EXPECT_EQ(m_view->GetScrollPosition(), CPoint(0, 100));
  // What the window shows moved with it: the rectangle (y 20 to 120) now ends near the top.
  const wxImage shown = Screen();
  // The rectangle ends at plot unit 120, about pixel 115, and 96 pixels of scrolling bring that to
  // about 19. Row 5 is therefore still inside it and row 40 shows white paper.
  EXPECT_EQ(shown.GetBlue(100, 5), 200);
  EXPECT_EQ(shown.GetBlue(100, 40), 255);
  EXPECT_EQ(shown.GetRed(100, 40), 255);
  wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
  line.SetEventObject(m_canvas);
  m_canvas->ProcessWindowEvent(line);
  EXPECT_GT(m_view->GetScrollPosition().y, 100);
  EXPECT_EQ(m_canvas->GetScrollPos(wxVERTICAL), m_view->GetDeviceScrollPosition().y);
}

TEST_F(ViewInputTest, ViewSetsTheCursorThroughTheHost) {
  m_view->crossCursor = true;
  Mouse(wxEVT_MOTION, 20, 20, false);
  EXPECT_EQ(CGuiCursorHost::Instance()->Current(), AfxLoadSystemCursor(IDC_CROSS));
  m_view->crossCursor = false;
  Mouse(wxEVT_MOTION, 21, 20, false);
  EXPECT_EQ(CGuiCursorHost::Instance()->Current(), AfxLoadSystemCursor(IDC_ARROW));
}

TEST_F(ViewInputTest, XorOutlineDrawnTwiceErasesItselfOnTheScreen) {
  // The outline's area (plot units 200..400 x 150..300 are pixels 192..384 x 144..288),
  // away from the scroll bar's edge shading that the toolkit animates.
  const wxRect area(180, 130, 220, 170);
  // Taken before the first outline, as the reference for both comparisons.
  const wxImage before = Screen().GetSubImage(area);
  m_view->DrawOutline(CRect(200, 150, 400, 300));
  const wxImage once = Screen().GetSubImage(area);
  m_view->DrawOutline(CRect(200, 150, 400, 300));
  const wxImage twice = Screen().GetSubImage(area);
  // The area has 220 * 170 = 37400 pixels, so the bound is about 37 of them, while an outline of
  // 192 by 144 pixels touches several hundred. The second comparison allows no difference at all.
  EXPECT_GT(DifferingShare(before, once, 0), 0.001);
  EXPECT_EQ(DifferingShare(before, twice, 0), 0.0);
}

TEST_F(ViewInputTest, ZoomMapsPlotUnitsToMorePixels) {
  // The rectangle spans plot units 20 to 180 across: about 19 to 173 pixels at 100%.
  const wxImage normal = Screen();
  // Pixel 190 is plot unit 198 at 96 dpi, right of the rectangle. At 192 dpi the same pixel is
  // unit 99, inside it, so the colour there changes from paper to blue.
  EXPECT_EQ(normal.GetRed(190, 60), 255);
  SetViewZoom(200);
  EXPECT_EQ(AfxScreenLogPixels(), 192);
  const wxImage zoomed = Screen();
  EXPECT_EQ(zoomed.GetRed(190, 60), 40);
  EXPECT_EQ(zoomed.GetBlue(190, 60), 200);
  // Control and the wheel zoom back out.
  Wheel(-120, true);
  // One notch down with Control held takes the zoom from 200 to 175.
  EXPECT_EQ(ViewZoomPercent(), 175);
}

TEST_F(ViewInputTest, AnEditOverTheViewIsARealTextField) {
  CEdit edit;
  // Created as a child of the view, so its rectangle is in the view's client pixels and its widget
  // sits in the canvas.
  ASSERT_TRUE(edit.Create("Edit", "2500.0", WS_CHILD | WS_VISIBLE, CRect(40, 40, 200, 64), m_view, 77));
  Pump();
  auto* text = dynamic_cast<wxTextCtrl*>(WidgetOf(&edit));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetParent(), m_canvas);
  EXPECT_EQ(text->GetValue(), "2500.0");
  EXPECT_EQ(text->GetPosition(), wxPoint(40, 40));
  edit.SetWindowText("2600");
  EXPECT_EQ(text->GetValue(), "2600");
  // With everything selected, the written text replaces the old value, as typing would, and must
  // then be readable through the framework's edit.
  text->SelectAll();
  text->WriteText("2700");
  CString typed;
  edit.GetWindowText(typed);
  EXPECT_EQ(typed, "2700");
  edit.DestroyWindow();
  // The edit object still exists here, but it must no longer lead to a widget.
  EXPECT_EQ(WidgetOf(&edit), nullptr);
}

}  // namespace
}  // namespace hosttest
