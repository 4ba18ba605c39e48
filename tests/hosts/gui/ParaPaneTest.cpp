// The parameter pane on real windows, as a person works in it: the demo
// well's card opens in a pane floating over its plot window that docks at
// the edge, its mode combo as high as the toolkit draws it; a value typed and an option chosen in the property grid land in
// the zone's layer and are saved into the card; text mode shows the card
// stream, its editing keys act once, and the text edited there is saved.
#include <string>

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/choicdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/ComboBoxPeer.h"
#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/HostApplication.h"
#include "hosts/gui/host/PanePeer.h"
#include "hosts/gui/host/PropGridPeer.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/DemoMethod.h"
#include "module/paracard/ParaCardBar.h"
#include "module/paracard/ParaCardIds.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "suite/datalib/fixture/DemoWell.h"

namespace hosttest {
namespace {

constexpr int kLayer = 2;  // the demo card's third zone, 1848-1882 m

class ParaPaneTest : public DemoHostTest {
 protected:
  ParaPaneTest() : DemoHostTest("corvane-para-pane") {}

  void SetUp() override {
    DemoHostTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    app->OpenFileForUser(demo);
    ASSERT_TRUE(PumpUntil([this] { return PlotShown(); }));
  }

  // The demo's method chosen as a person chooses it: the document's method
  // dialog, the only method taken.
  void ChooseDemoMethod() {
    wxTheApp->CallAfter([] {
      PumpUntil([] {
        for (wxWindow* top : wxTopLevelWindows)
          if (auto* dialog = dynamic_cast<wxSingleChoiceDialog*>(top); dialog && dialog->IsModal()) {
            // Its OK button, which takes the chosen entry.
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(dialog);
            dialog->ProcessWindowEvent(ok);
            return true;
          }
        return false;
      });
    });
    app->OnCmdMsg(ID_HOST_CHOOSE_METHOD, CN_COMMAND, nullptr, nullptr);
    Pump(50);
    well = Document()->Wells().empty() ? nullptr : Document()->Wells()[0];
  }

  void TearDown() override {
    if (app && well) well->m_ParaCard.SetModified(FALSE);
    DemoHostTest::TearDown();
  }

  // Chooses the zone and asks for its visual editing, as the zone's menu does.
  CParaCardBar* OpenPane() {
    well->m_SelZones.RemoveAll();
    well->m_SelZones.Add(static_cast<WORD>(kLayer));
    well->m_nCurZone = kLayer;
    well->OnCmdMsg(ID_WELL_PARA_VISUAL_EDIT, CN_COMMAND, nullptr, nullptr);
    CParaCardBar* pane = well->GetParaBar();
    if (!pane) return nullptr;
    PumpUntil([&] {
      auto* peer = dynamic_cast<CPanePeer*>(PeerOf(pane));
      return peer && peer->IsShownOnScreen() && PeerOf(&pane->GetPropList());
    });
    return pane;
  }

  CPanePeer* PanePeer(CParaCardBar* pane) const { return dynamic_cast<CPanePeer*>(PeerOf(pane)); }

  // The list's item labelled so.
  static CBCGPProp* Item(CBCGPPropList& list, const char* label) {
    for (CBCGPProp* prop : list.ShownItems())
      if (prop->GetName() == label) return prop;
    return nullptr;
  }

  void ClickTool(CPanePeer* pane, UINT command) {
    wxToolBar* strip = nullptr;
    for (wxWindow* child : pane->GetChildren())
      if (!strip) strip = dynamic_cast<wxToolBar*>(child);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->FindById(ToolkitIdOf(command)), nullptr);
    wxCommandEvent event(wxEVT_TOOL, ToolkitIdOf(command));
    event.SetEventObject(strip);
    strip->ProcessWindowEvent(event);
    Pump(50);
  }

  // A key as the toolkit first gives it to the focused widget.
  static void Key(wxWindow* widget, int code, bool control) {
    KeyHook(widget, code, control);
    Pump(30);
  }

  void Screenshot(CPanePeer* pane, const char* name) {
    SyncDisplay();
    Pump(100);
    CaptureWindow(wxGetTopLevelParent(pane), false).SaveFile(std::string(CORVANE_SCREENSHOT_DIR) + "/" + name, wxBITMAP_TYPE_PNG);
  }

  CWellObj* well = nullptr;
};

TEST_F(ParaPaneTest, ChoosingTheMethodReadsTheCardTheWellsKeep) {
  ChooseDemoMethod();
  EXPECT_EQ(Document()->GetMethodInfor().m_MethodName, CString(kDemoMethodName));
  // The demo well keeps its card in the stream the command line reads too, not one named after the method.
  EXPECT_EQ(Document()->GetMethodInfor().m_CardName, CString(kDemoCardName));
  ASSERT_NE(well, nullptr);
  EXPECT_EQ(well->GetZoneCount(), 6);
}

// The mode combo is laid out as high as the toolkit draws it closed, so
// nothing of it is cut, and the pane's toolbar sits right below it.
TEST_F(ParaPaneTest, TheModeComboIsAsHighAsTheToolkitDrawsItAndTheToolbarSitsBelowIt) {
  ChooseDemoMethod();
  CParaCardBar* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  auto* combo = dynamic_cast<CComboBoxPeer*>(PeerOf(&pane->GetModeCombo()));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(PumpUntil([combo] { return combo->IsShownOnScreen(); }));
  const wxSize needed = combo->Picker()->GetBestSize();
  const CRect placed = pane->GetModeCombo().GetPlacement();
  EXPECT_GE(placed.Height(), needed.y);
  EXPECT_GE(combo->GetSize().y, needed.y);
  EXPECT_GE(combo->Picker()->GetSize().y, needed.y);
  EXPECT_EQ(pane->GetToolBar().GetPlacement().top, placed.bottom);
  const wxRect strip = PeerOf(&pane->GetToolBar())->Widget()->GetRect();
  EXPECT_FALSE(strip.Intersects(combo->GetRect())) << strip.y << " below " << combo->GetRect().GetBottom();
}

TEST_F(ParaPaneTest, TheCardOpensInItsFrameAndTheGridsEntriesReachTheLayerAndAreSaved) {
  ChooseDemoMethod();
  ASSERT_EQ(well->GetZoneCount(), 6);
  CParaCardBar* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  CPanePeer* peer = PanePeer(pane);
  ASSERT_NE(peer, nullptr);
  // It floats over the plot window it belongs to.
  CWnd* child = pane->GetParent();
  ASSERT_NE(dynamic_cast<CMDIChildWnd*>(child), nullptr);
  EXPECT_EQ(peer->Manager()->GetManagedWindow(), PeerOf(child)->Widget());
  EXPECT_TRUE(peer->IsFloatingNow());
  EXPECT_TRUE(pane->IsFloating());

  auto* grid = dynamic_cast<CPropGridPeer*>(PeerOf(&pane->GetPropList()));
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->IsShownOnScreen());
  // The layer's effective values, labelled by aliases.
  CBCGPProp* rw = Item(pane->GetPropList(), "地层水电阻率");
  CBCGPProp* lith = Item(pane->GetPropList(), "岩性");
  ASSERT_NE(rw, nullptr);
  ASSERT_NE(lith, nullptr);
  wxPGProperty* rwRow = grid->RowOf(rw);
  wxPGProperty* lithRow = grid->RowOf(lith);
  ASSERT_NE(rwRow, nullptr);
  ASSERT_NE(lithRow, nullptr);
  EXPECT_EQ(rwRow->GetValueAsString(), "0.08");
  EXPECT_EQ(lithRow->GetValueAsString(), wxString::FromUTF8("砂岩"));

  // Typed and chosen as the grid's editors change them.
  grid->GetGrid()->ChangePropertyValue(rwRow, wxVariant("0.07"));
  Pump(50);
  grid->GetGrid()->ChangePropertyValue(grid->RowOf(lith), wxVariant(1L));
  Pump(50);
  CParaCard& card = well->m_ParaCard;
  EXPECT_EQ(card.GetEffectiveValue(kLayer, "RW"), CString("0.07"));
  EXPECT_EQ(card.GetEffectiveValue(kLayer, "LITH"), CString("石灰岩"));
  EXPECT_EQ(card.GetEffectiveValue(kLayer - 1, "RW"), CString("0.06"));
  // A value the model refuses springs back.
  grid->GetGrid()->ChangePropertyValue(grid->RowOf(Item(pane->GetPropList(), "地层水电阻率")), wxVariant("abc"));
  Pump(50);
  EXPECT_EQ(grid->RowOf(Item(pane->GetPropList(), "地层水电阻率"))->GetValueAsString(), "0.07");

  // Docked at the edge beside the plot.
  peer->DockRight();
  Pump(100);
  EXPECT_FALSE(peer->IsFloatingNow());
  EXPECT_TRUE(pane->IsDocked());
  EXPECT_TRUE(peer->IsShownOnScreen());
  Screenshot(peer, "para-pane-visual.png");

  ClickTool(peer, ID_PARA_SAVE);
  EXPECT_FALSE(card.IsModified());
  card.Attach(well, well->m_WellName, Document()->GetMethodInfor().m_CardName);
  EXPECT_EQ(card.GetEffectiveValue(kLayer, "RW"), CString("0.07"));
  EXPECT_EQ(card.GetEffectiveValue(kLayer, "LITH"), CString("石灰岩"));

  // Closing the pane hides it in the model too.
  wxAuiManagerEvent close(wxEVT_AUI_PANE_CLOSE);
  close.SetManager(peer->Manager());
  close.SetPane(&peer->Manager()->GetPane(peer));
  peer->Manager()->ProcessEvent(close);
  Pump(50);
  EXPECT_FALSE(pane->GetStyle() & WS_VISIBLE);
}

TEST_F(ParaPaneTest, TextModeShowsTheStreamItsKeysActOnceAndItsTextIsSaved) {
  ChooseDemoMethod();
  ASSERT_EQ(well->GetZoneCount(), 6);
  ASSERT_NE(OpenPane(), nullptr);
  well->OnCmdMsg(ID_METHOD_EDIT_INPUT, CN_COMMAND, nullptr, nullptr);
  CParaCardBar* pane = well->GetParaBar();
  CQndEditCtrl& editor = pane->GetEditor();
  ASSERT_TRUE(PumpUntil([&] {
    CWindowPeer* peer = PeerOf(&editor);
    return peer && peer->Widget()->IsShownOnScreen() && !PeerOf(&pane->GetPropList())->Widget()->IsShown();
  }));
  auto* text = dynamic_cast<wxTextCtrl*>(PeerOf(&editor)->Widget());
  ASSERT_NE(text, nullptr);
  const std::string shown = text->GetValue().utf8_string();
  EXPECT_EQ(shown.rfind("RD<RT,RLEV<0.5\r\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("1686,1716\r\nRW=0.06\r\n"), std::string::npos);
  Screenshot(PanePeer(pane), "para-pane-text.png");

  // Delete takes one character; Ctrl+X then Ctrl+V put the cut text back once.
  text->SetFocus();
  text->SetSelection(0, 0);
  Key(text, WXK_DELETE, false);
  EXPECT_EQ(text->GetValue().utf8_string().rfind("D<RT,", 0), 0u);
  text->SetSelection(0, 2);
  Key(text, 'X', true);
  EXPECT_EQ(text->GetValue().utf8_string().rfind("RT,", 0), 0u);
  Key(text, 'V', true);
  EXPECT_EQ(text->GetValue().utf8_string().rfind("D<RT,", 0), 0u);
  Key(text, 'Z', true);
  EXPECT_EQ(text->GetValue().utf8_string().rfind("RT,", 0), 0u) << "one undo takes back the paste only";
  Key(text, 'V', true);

  // The zone's value typed over, the text saved and read back into the card.
  wxString changed = wxString::FromUTF8(shown);
  changed.Replace("RW=0.06", "RW=0.065");
  text->SetValue(changed);
  Pump(30);
  EXPECT_TRUE(editor.IsModified());
  ClickTool(PanePeer(pane), ID_PARA_SAVE);
  EXPECT_FALSE(editor.IsModified());
  EXPECT_EQ(well->m_ParaCard.GetEffectiveValue(1, "RW"), CString("0.065"));
}

}  // namespace
}  // namespace hosttest
