#pragma once
// Runs the GUI host under a private Xvfb display that the test process
// starts itself (tests skip when Xvfb is not installed), with one wx
// application for the process and a small document type whose view paints
// a fixed scene, or the module's own host on the demo well; with what the
// tests share to script dialogs and read screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <wx/image.h>

#include "hosts/gui/host/GuiHost.h"
#include "hosts/gui/host/HostApplication.h"
#include "platform/ui/Document.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/TestTempDir.h"

class CCorvaneDoc;
class CCorvaneView;
class CMDIFrameWnd;
class CMultiDocTemplate;
class CWindowPeer;
class CWnd;
class wxFrame;
class wxWindow;

namespace hosttest {

constexpr UINT IDR_SCENE = 300;
constexpr UINT ID_SCENE_DISABLED = 32801;
constexpr UINT ID_SCENE_CHECKED = 32802;
constexpr UINT ID_SCENE_PLAIN = 32803;

// Whether the display and the toolkit came up.
bool DisplayReady();
// Whether Xvfb is on this machine at all (the host tests skip without it).
bool XvfbInstalled();

// Runs the toolkit's events and the host's idle time for a while.
void Pump(int milliseconds = 150);
// Pumps until the condition holds or the time runs out.
// Generous: many toolkit instances may share the machine (ctest -j); it
// returns as soon as the condition holds.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 15000);

// A key as the toolkit first gives it to a window, before its children (its key hook).
void KeyHook(wxWindow* window, int code, bool control = false);

// Ends the modal dialog still running, so that a failed test fails instead of hanging.
void EndModalLeftOpen();
// The same when the scope ends, whichever way the script leaves it.
struct ModalLeftOpenEnder {
  ~ModalLeftOpenEnder() { EndModalLeftOpen(); }
};

// Runs a modal dialog (run) and, once the dialog runner shows it on the
// screen and ready (when given) holds, hands it to the script; a dialog the
// script leaves open, or one that never got ready, is ended. Whether the
// script ran.
bool RunScripted(const std::function<void()>& run, const std::function<void()>& script,
                 const std::function<bool()>& ready = nullptr);

// The scene both the screen and the PNG backend paint.
void DrawScene(CDC* pDC);

class CSceneDoc : public CDocument {
  DECLARE_DYNCREATE(CSceneDoc)
};

class CSceneView : public CScrollView {
  DECLARE_DYNCREATE(CSceneView)

 public:
  void OnDraw(CDC* pDC) override;
  void OnInitialUpdate() override;
  int m_plainRuns = 0;
  // Paints and the clip box of the last one; a wash of this colour, when
  // set, covers the whole scene.
  int m_draws = 0;
  CRect m_lastClip;
  std::optional<COLORREF> m_wash;

 protected:
  afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
  afx_msg void OnUpdateChecked(CCmdUI* pCmdUI);
  afx_msg void OnPlain() { ++m_plainRuns; }
  afx_msg void OnChecked() {}
  DECLARE_MESSAGE_MAP()
};

// The host application on a plain main frame with a status bar, so the
// toolkit's services are seen without the module's own bars.
class CSceneHostApplication : public CHostApplication {
 protected:
  CMDIFrameWnd* MakeMainFrame() override;
};

// A host application with the scene document type and the frame's menus.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CSceneView* OpenScene();
  CWindowPeer* PeerOf(CWnd* wnd) const;
  wxWindow* WidgetOf(CWnd* wnd) const;
  static std::string ScreenshotPath(const std::string& name);

  std::unique_ptr<CGuiHost> m_host;
  std::unique_ptr<CHostApplication> m_app;
  CMultiDocTemplate* m_template = nullptr;
};

// The module's own host application, as the desktop program runs it, with
// the demo well written to a temporary folder and settings of its own.
class DemoHostTest : public ::testing::Test {
 protected:
  // folder names the temporary folder.
  explicit DemoHostTest(const std::string& folder) : temp(folder) {}
  void SetUp() override;
  void TearDown() override;

  // Opens the demo well as the user does and waits until its plot shows.
  CCorvaneView* OpenDemo();
  // Whether the active plot's window shows, with the picture it paints.
  bool PlotShown() const;
  CCorvaneView* ActiveView() const;
  CCorvaneDoc* Document() const;
  CWindowPeer* PeerOf(CWnd* wnd) const;
  wxWindow* WidgetOf(CWnd* wnd) const;
  wxFrame* MainFrame() const;

  TestTempDir temp;
  std::string demo;
  std::unique_ptr<CGuiHost> host;
  std::unique_ptr<CHostApplication> app;
};

// A pixel's colour as 0xRRGGBB.
std::uint32_t PixelAt(const wxImage& image, int x, int y);
// Pixels of a picture inside a rectangle that pass a test.
int CountPixels(const wxImage& image, const wxRect& area, const std::function<bool(std::uint32_t)>& test);
// Whether each channel of a pixel lies within tolerance of the colour's.
bool NearColour(std::uint32_t pixel, COLORREF colour, int tolerance);
// Whether each channel of a pixel is below the level.
bool DarkerThan(std::uint32_t pixel, int level);

// Share of pixels whose channels differ by more than tolerance.
double DifferingShare(const wxImage& a, const wxImage& b, int tolerance);

}  // namespace hosttest
