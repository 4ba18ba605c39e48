// The data-table page's up-down frame on the screen: its two buttons sit
// in the frame and show their arrows, and a press moves the selected item.
#include <cstdint>

#include <wx/button.h>
#include <wx/dialog.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "module/annotations/results/DataListPage.h"
#include "module/annotations/results/ResultObj.h"
#include "module/res/ModuleResources.h"
#include "platform/ui/PropertySheet.h"

namespace hosttest {
namespace {

int DarkPixels(const wxImage& image) {
  return CountPixels(image, wxRect(image.GetSize()), [](std::uint32_t c) { return DarkerThan(c, 80); });
}

class UpDownFrameTest : public HostTest {};

TEST_F(UpDownFrameTest, TheFramesButtonsShowTheirArrowsAndMoveTheSelectedItem) {
  RegisterModuleResources();
  CResultObj result;
  result.m_ColTitles.RemoveAll();
  for (const char* title : {"A", "B", "C"}) result.m_ColTitles.Add(title);
  for (int i = 0; i < 3; ++i) result.m_ItemShow[i] = 1;
  CPropertySheet sheet("数据表");
  CDataListPage page(&result);
  sheet.AddPage(&page);
  bool looked = false;
  wxButton* up = nullptr;
  wxButton* down = nullptr;
  const auto buttonsShown = [&] {
    up = dynamic_cast<wxButton*>(WidgetOf(&page.m_UpDown.m_UpButton));
    down = dynamic_cast<wxButton*>(WidgetOf(&page.m_UpDown.m_DownButton));
    return up && down && down->IsShownOnScreen() && down->GetBitmap().IsOk();
  };
  const auto script = [&] {
    looked = true;
    // Inside the frame, at its right end.
    wxWindow* frame = WidgetOf(&page.m_UpDown);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(down->GetParent(), frame);
    EXPECT_LT(up->GetPosition().x, down->GetPosition().x);
    Pump(50);
    SyncDisplay();
    CaptureWindow(CGuiDialogRunner::Instance()->Running(), false)
        .SaveFile(ScreenshotPath("hosts-data-list-page.png"), wxBITMAP_TYPE_PNG);
    EXPECT_GT(DarkPixels(CaptureWindow(down)), 8) << "no arrow on the button";
    // The first item chosen, a press on the down button moves it below the second.
    page.m_ItemList.ClickItem(0);
    Pump(20);
    wxCommandEvent press(wxEVT_BUTTON, down->GetId());
    press.SetEventObject(down);
    down->ProcessWindowEvent(press);
    EXPECT_EQ(page.m_ItemList.GetItemText(0), CString("B"));
    EXPECT_EQ(page.m_ItemList.GetItemText(1), CString("A"));
    EXPECT_EQ(page.m_ItemList.GetCurSel(), 1);
  };
  if (!RunScripted([&] { sheet.DoModal(); }, script, buttonsShown))
    ADD_FAILURE() << "the frame's buttons never showed with their arrows";
  EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace hosttest
