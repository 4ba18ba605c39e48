// The pane: its children as it is created, its two modes and the questions
// on the way between them, the states of its toolbar, saving in both modes,
// and the requests that process one layer or all of them.
#include <filesystem>

#include "PaneTestSupport.h"
#include "module/paracard/ParaCardIds.h"
#include "module/shell/services/HostRequest.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Icon.h"
#include "suite/plotbase/MethodInfor.h"

namespace {

using PaneModeTest = PaneTest;

// Joins the entries with commas in list order; an empty combo gives an empty string.
std::string ComboEntries(CComboBox& combo) {
  std::string out;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString text;
    combo.GetLBText(i, text);
    out += (i ? "," : "") + text.str();
  }
  return out;
}

TEST_F(PaneModeTest, CreationBuildsTheComboTheToolbarTheListAndTheEditor) {
  WriteCfg(kPaneCfg);
  OpenPane(kThreeLayers);
  EXPECT_EQ(ComboEntries(pane->GetModeCombo()), "文本编辑,可视编辑");
  EXPECT_EQ(pane->GetModeCombo().GetCurSel(), 1);
  EXPECT_TRUE(pane->GetModeCombo().IsDropDownList());
  EXPECT_EQ(pane->GetModeCombo().GetDlgCtrlID(), static_cast<int>(IDC_PARA_MODE));
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kVisualMode);
  EXPECT_TRUE(pane->IsListShown());
  EXPECT_FALSE(pane->IsEditorShown());
  EXPECT_EQ(pane->GetPropList().GetDlgCtrlID(), static_cast<int>(IDC_PARA_LIST));
  EXPECT_EQ(pane->GetEditor().GetDlgCtrlID(), static_cast<int>(IDC_PARA_EDITOR));
  EXPECT_TRUE(pane->GetEditor().GetStyle() & ES_MULTILINE);
  EXPECT_EQ(pane->GetPropList().m_pCard, &well->m_ParaCard);
  // The counts follow from kPaneCfg: Rock holds POR, Fluid holds SW and RW, and no parameter is
  // left over for the general section, which is shown even when empty. GR and SP are the input
  // curves, POR the output curve.
  EXPECT_EQ(Titles(*pane), "Rock(1) | Fluid(2) | 普通参数(0) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  // The toolbar: locked buttons of resource 3616, updated against the pane.
  CParaCardToolBar& bar = pane->GetToolBar();
  EXPECT_TRUE(bar.IsLocked());
  EXPECT_EQ(bar.GetOwner(), pane);
  // The zeros are separators: seven buttons and four separators make the eleven items.
  const UINT buttons[] = {ID_PARA_SORT_CATEGORY, ID_PARA_SORT_ALPHABETIC, 0, ID_PARA_SHOW_ALIAS, 0, ID_PARA_SAVE, 0,
                          ID_PARA_SAVE_DEFAULT, 0, ID_PARA_PROCESS_LAYER, ID_PARA_PROCESS_ALL};
  ASSERT_EQ(bar.GetCount(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(bar.GetItemID(i), buttons[i]) << i;
  EXPECT_EQ(bar.GetButtonTip(ID_PARA_PROCESS_LAYER), CString("对该层进行处理"));
  EXPECT_EQ(bar.GetImageSize(), CSize(16, 16));
  EXPECT_FALSE(bar.GetBarStyle() & (CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  EXPECT_TRUE(bar.GetBarStyle() & CBRS_TOOLTIPS);
  EXPECT_NE(pane->GetIcon(FALSE), nullptr);
  EXPECT_EQ(pane->GetIcon(FALSE), AfxLoadIcon(IDI_PARA_PANE));
  // Layout: combo on top, toolbar under it, list and editor in the rest, inset by a pixel.
  CRect client;
  pane->GetClientRect(&client);
  const CRect combo = pane->GetModeCombo().GetPlacement();
  const CRect toolbar = bar.GetPlacement();
  EXPECT_EQ(combo.TopLeft(), CPoint(0, 0));
  EXPECT_EQ(combo.Width(), client.Width());
  EXPECT_EQ(pane->GetModeCombo().GetDroppedHeight(), 200);
  EXPECT_EQ(toolbar.top, combo.bottom);
  EXPECT_EQ(toolbar.Width(), client.Width());
  // The list starts one pixel below the toolbar and ends one pixel inside the client area on the
  // other sides. The editor has the very same rectangle, so only one of the two may be visible at
  // a time.
  EXPECT_EQ(pane->GetPropList().GetPlacement(), CRect(1, toolbar.bottom + 1, client.right - 1, client.bottom - 1));
  EXPECT_EQ(pane->GetEditor().GetPlacement(), pane->GetPropList().GetPlacement());
}

TEST_F(PaneModeTest, WithoutTheZoneBarOnlyTheTextEntryAndAnEmptyList) {
  // OpenPane is not used because it attaches the well and opens the pane in one go. The zone bar
  // has to be switched off between those two steps.
  well = AttachedWell(DataFile(std::string(kThreeLayers)));
  well->m_bShowZoneBar = 0;
  pane = OpenPaneOf(well, 0);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(ComboEntries(pane->GetModeCombo()), "文本编辑");
  EXPECT_EQ(pane->GetModeCombo().GetCurSel(), CB_ERR) << "the visual entry to choose is missing";
  EXPECT_EQ(pane->GetPropList().GetPropertyCount(), 0);
  // The pane is still in visual mode, with an empty list and no combo entry chosen, until the text
  // entry is picked.
  EXPECT_TRUE(pane->IsListShown());
  pane->GetModeCombo().ChooseItem(0);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kTextMode);
  EXPECT_TRUE(pane->IsEditorShown());
  EXPECT_EQ(EditorText(*pane), kThreeLayers);
}

TEST_F(PaneModeTest, ChoosingTextModeAsksAboutTheModifiedCardFirst) {
  struct Case {
    int answer;
    int mode;
    bool written;
  };
  for (const Case& c : {Case{IDCANCEL, CParaCardBar::kVisualMode, false}, Case{IDNO, CParaCardBar::kTextMode, false},
                        Case{IDYES, CParaCardBar::kTextMode, true}}) {
    boxes.Clear();
    // Each answer gets a file of its own, such as W2.vok for IDCANCEL, because the Yes round
    // writes to its stream.
    OpenPane(kThreeLayers, 2, "W" + std::to_string(c.answer) + ".vok");
    // No configuration is written in this test, so the row is found under SW. With kPaneCfg the
    // same row is called Saturation.
    ASSERT_TRUE(Enter(*pane, "SW", "0.7"));
    boxes.QueueAnswer(c.answer);
    pane->GetModeCombo().ChooseItem(0);
    ASSERT_EQ(Messages().size(), 1u) << c.answer;
    EXPECT_EQ(Messages()[0], std::make_pair(IDS_CARD_SAVE_QUESTION, std::string("PARA")));
    EXPECT_EQ(pane->GetMode(), c.mode) << c.answer;
    // ChooseItem has already moved the combo to the text entry, so after Cancel the pane must put
    // it back to 1 to match the mode it kept.
    EXPECT_EQ(pane->GetModeCombo().GetCurSel(), c.mode == CParaCardBar::kVisualMode ? 1 : 0) << c.answer;
    EXPECT_EQ(pane->IsEditorShown(), c.mode == CParaCardBar::kTextMode) << c.answer;
    const std::string stream = *Stream(well->m_WellName.str());
    EXPECT_EQ(stream.find("SW=0.7") != std::string::npos, c.written) << c.answer;
    if (c.mode == CParaCardBar::kTextMode) {
      EXPECT_EQ(EditorText(*pane), stream) << "the editor shows the stream";
    }
    // No switches the mode but drops nothing: the card keeps its change and stays modified, while
    // the editor shows the stream without it.
    EXPECT_EQ(well->m_ParaCard.IsModified(), !c.written) << c.answer;
  }
}

TEST_F(PaneModeTest, BackToVisualModeSavesTheTextOnYesAndShowsTheLayerReadFromIt) {
  OpenPane(kThreeLayers, 1);
  // The card is unchanged, so this switch asks nothing and needs no queued answer.
  pane->GetModeCombo().ChooseItem(0);
  ASSERT_EQ(pane->GetMode(), CParaCardBar::kTextMode);
  pane->GetEditor().SetSel(0, -1);
  // The new text has two layers instead of three. The current layer 1 still exists in it, and its
  // SW goes from 0.6 to 0.9, which shows that the card was read again.
  pane->GetEditor().TypeText("1000,1010\r\nPOR=0.1\r\n1010,1020\r\nSW=0.9\r\nend\r\n");
  ASSERT_TRUE(pane->GetEditor().IsModified());
  // Cancel keeps the text mode and the text.
  boxes.QueueAnswer(IDCANCEL);
  pane->GetModeCombo().ChooseItem(1);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kTextMode);
  EXPECT_EQ(pane->GetModeCombo().GetCurSel(), 0);
  boxes.QueueAnswer(IDYES);
  pane->GetModeCombo().ChooseItem(1);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kVisualMode);
  EXPECT_TRUE(pane->IsListShown());
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1010:POR=0.1 | 1010-1020:SW=0.9");
  EXPECT_EQ(PaneValue(*pane, "SW"), "0.9") << "layer 1 of the card read from the text";
  // One question for Cancel and one for Yes. A third would mean that the card had been offered for
  // saving as well.
  EXPECT_EQ(Messages().size(), 2u) << "only the editor's questions";
}

TEST_F(PaneModeTest, ShowCardBringsThePaneUpAndSwitchesOnlyWhenAsked) {
  OpenPane(kThreeLayers, 0);
  auto* frame = dynamic_cast<CFrameWnd*>(pane->GetParent());
  ASSERT_NE(frame, nullptr);
  // The pane is hidden first; otherwise the check for WS_VISIBLE would hold without ShowCard doing
  // anything.
  frame->ShowControlBar(pane, FALSE, FALSE);
  pane->ShowCard(FALSE, well->m_WellName, "PARA", well);
  EXPECT_TRUE(pane->GetStyle() & WS_VISIBLE);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kVisualMode);
  pane->ShowCard(TRUE, well->m_WellName, "PARA", well);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kTextMode);
  EXPECT_EQ(pane->GetModeCombo().GetCurSel(), 0);
  EXPECT_EQ(EditorText(*pane), kThreeLayers);
  // FALSE after TRUE leads back to visual mode, so the first argument names the mode wanted. With
  // nothing modified, neither direction asks a question.
  pane->ShowCard(FALSE, well->m_WellName, "PARA", well);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kVisualMode);
  EXPECT_EQ(pane->GetModeCombo().GetCurSel(), 1);
  EXPECT_TRUE(boxes.Shown().empty());
}

// ---- toolbar states ------------------------------------------------------------------

TEST_F(PaneModeTest, ButtonStatesFollowTheModeTheLayersAndTheChanges) {
  // One row of the table: the card, the layer shown, whether text mode is on and a change is made,
  // then the expected state of four buttons.
  struct Case {
    const char* what;
    const char* card;
    int layer;
    bool textMode, modify;
    bool save, saveDefault, processLayer, processAll;
  };
  const char oneLayer[] = "1000,1100\r\nPOR=0.1\r\nend\r\n";
  // Save follows changes in the mode that is shown. Saving defaults needs visual mode and an
  // existing layer. Processing one layer needs that and more than one layer in the card.
  // Processing all needs more than one layer in visual mode, but in text mode it is on even for a
  // single layer.
  const Case cases[] = {
      {"three layers", kThreeLayers, 1, false, false, false, true, true, true},
      {"three layers, changed", kThreeLayers, 1, false, true, true, true, true, true},
      {"one layer", oneLayer, 0, false, false, false, true, false, false},
      {"no zone chosen", kThreeLayers, -1, false, false, false, false, false, true},
      {"past the last layer", kThreeLayers, 3, false, false, false, false, false, true},
      {"text", oneLayer, 0, true, false, false, false, false, true},
      {"text, typed", oneLayer, 0, true, true, true, false, false, true},
  };
  int file = 0;
  for (const Case& c : cases) {
    // A fresh well for each row keeps changes from one row out of the next. Layer numbers -1 and 3
    // are passed on as they are, since a missing layer is what those rows are about.
    OpenPane(std::string(c.card), c.layer, "S" + std::to_string(file++) + ".vok");
    if (c.layer >= 0) pane->ShowLayer(c.layer);
    if (c.textMode) pane->ShowCard(TRUE, well->m_WellName, "PARA", well);
    // The change has to be made in the control of the current mode: typing for the editor, a value
    // entered in the list for the card.
    if (c.modify && c.textMode) pane->GetEditor().TypeText("x");
    if (c.modify && !c.textMode) {
      ASSERT_TRUE(Enter(*pane, "POR", "0.9")) << c.what;
    }
    EXPECT_EQ(Enabled(*pane, ID_PARA_SAVE), c.save) << c.what;
    EXPECT_EQ(Enabled(*pane, ID_PARA_SAVE_DEFAULT), c.saveDefault) << c.what;
    EXPECT_EQ(Enabled(*pane, ID_PARA_PROCESS_LAYER), c.processLayer) << c.what;
    EXPECT_EQ(Enabled(*pane, ID_PARA_PROCESS_ALL), c.processAll) << c.what;
    for (UINT listOnly : {ID_PARA_SORT_CATEGORY, ID_PARA_SORT_ALPHABETIC, ID_PARA_SHOW_ALIAS})
      EXPECT_EQ(Enabled(*pane, listOnly), !c.textMode) << c.what << " " << listOnly;
  }
}

TEST_F(PaneModeTest, SortAndLabelButtonsShowWhatIsInForce) {
  WriteCfg(kPaneCfg);
  OpenPane(kThreeLayers);
  EXPECT_EQ(Checked(*pane, ID_PARA_SORT_CATEGORY), 1);
  EXPECT_EQ(Checked(*pane, ID_PARA_SORT_ALPHABETIC), 0);
  EXPECT_EQ(Checked(*pane, ID_PARA_SHOW_ALIAS), 1);
  // The two sort buttons exclude each other, so pressing one clears the other. The alias button is
  // a toggle of its own, and a second press is needed to turn it on again.
  ASSERT_TRUE(Press(*pane, ID_PARA_SORT_ALPHABETIC));
  EXPECT_TRUE(pane->GetPropList().IsAlphabeticMode());
  EXPECT_EQ(Checked(*pane, ID_PARA_SORT_CATEGORY), 0);
  EXPECT_EQ(Checked(*pane, ID_PARA_SORT_ALPHABETIC), 1);
  ASSERT_TRUE(Press(*pane, ID_PARA_SHOW_ALIAS));
  EXPECT_EQ(Checked(*pane, ID_PARA_SHOW_ALIAS), 0);
  ASSERT_TRUE(Press(*pane, ID_PARA_SORT_CATEGORY));
  EXPECT_FALSE(pane->GetPropList().IsAlphabeticMode());
}

// ---- saving --------------------------------------------------------------------------

TEST_F(PaneModeTest, SavingInVisualModeWritesTheCardAndReloadsTheEditor) {
  WriteCfg(kPaneCfg);
  OpenPane(kThreeLayers, 1);
  ASSERT_TRUE(Enter(*pane, "Saturation", "0.65"));
  ASSERT_TRUE(Press(*pane, ID_PARA_SAVE));
  const std::string stream = *Stream(well->m_WellName.str());
  // The comparison stops at "end", so what the card writes from there on is left open. Only SW in
  // layer 1 differs from kThreeLayers.
  EXPECT_EQ(stream.substr(0, stream.find("end")), "1000,1010\r\nPOR=0.1\r\n1010,1020\r\nSW=0.65\r\n1020,1030\r\nPOR=0.3\r\n");
  EXPECT_FALSE(well->m_ParaCard.IsModified());
  EXPECT_EQ(EditorText(*pane), stream) << "text mode shows what was written";
  EXPECT_FALSE(Enabled(*pane, ID_PARA_SAVE));
}

TEST_F(PaneModeTest, SavingInTextModeWritesTheTextAndReadsTheCardFromIt) {
  WriteCfg(kPaneCfg);
  OpenPane(kThreeLayers, 0);
  pane->ShowCard(TRUE, well->m_WellName, "PARA", well);
  pane->GetEditor().SetSel(0, -1);
  // Bare LF and a missing final line end are typed here; the stream below has CR LF throughout,
  // and a final one.
  pane->GetEditor().TypeText("1000,1050\nPOR=0.25\nend");
  ASSERT_TRUE(Press(*pane, ID_PARA_SAVE));
  EXPECT_EQ(*Stream(well->m_WellName.str()), "1000,1050\r\nPOR=0.25\r\nend\r\n");
  EXPECT_FALSE(pane->GetEditor().IsModified());
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1050:POR=0.25");
  // The configuration gives POR the label Porosity. Layer 0 is current, and its row has to show
  // 0.25 from the saved text instead of the old 0.1.
  EXPECT_EQ(PaneValue(*pane, "Porosity"), "0.25") << "the current layer shown again";
}

TEST_F(PaneModeTest, SavingAsDefaultsWritesTheCurrentLayersEffectiveValues) {
  WriteCfg(kPaneCfg);
  OpenPane(kThreeLayers, 2);
  ASSERT_TRUE(Press(*pane, ID_PARA_SAVE_DEFAULT));
  // Layer 2 itself sets only POR=0.3. SW=0.6 comes from layer 1 above it, and POR=0.1 of layer 0
  // is overridden. RW has no value in any layer and is not written.
  EXPECT_EQ(FileText(DefPath()), "0,9999\r\nPOR=0.3,SW=0.6\r\nend\r\n");
}

// ---- processing ----------------------------------------------------------------------

class PaneProcessTest : public PaneTest {
 protected:
  PaneProcessTest() {
    WriteCfg(kPaneCfg);
    OpenPane(kThreeLayers, 1);
    // The stream is read and m_Data copied right here, because the record belongs to the document
    // and the card stream may be written back as soon as the request returns.
    sink.onRequest = [this](WPARAM code, LPARAM record) {
      const auto* method = reinterpret_cast<const CMethodInfor*>(record);
      seen.push_back({code, method->m_Data, *Stream(well->m_WellName.str())});
    };
    // A value other than zero is needed: only then does the 0 found in the request prove that the
    // pane cleared the field.
    doc.GetMethodInfor().m_Data = 1234;  // what an earlier request left
  }
  struct Seen {
    WPARAM code;
    DWORD_PTR data;
    std::string stream;  // the card stream while the host handled the request
  };
  CRecordingRequestSink sink;
  std::vector<Seen> seen;
};

TEST_F(PaneProcessTest, OneLayerStandsInTheStreamWhileTheHostRunsThenTheCardComesBack) {
  const std::string before = *Stream(well->m_WellName.str());
  ASSERT_TRUE(Press(*pane, ID_PARA_PROCESS_LAYER));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, CHostRequest::kRunMethod);
  EXPECT_EQ(seen[0].data, 0u) << "no data file goes with the card's request";
  // Layer 1 holds only SW=0.6, but as the single layer in the stream it has no layers above it to
  // take values from. So its effective values are written, with POR=0.1 from layer 0.
  EXPECT_EQ(seen[0].stream.substr(0, seen[0].stream.find("end")), "1010,1020\r\nPOR=0.1,SW=0.6\r\n");
  EXPECT_EQ(*Stream(well->m_WellName.str()), before) << "the same bytes after";
  // One wait of 100 is recorded for a single layer; processing the whole card records none.
  EXPECT_EQ(clock.Sleeps(), std::vector<DWORD>{100});
  EXPECT_FALSE(well->m_ParaCard.IsModified());
}

TEST_F(PaneProcessTest, AllLayersGoAsTheWholeCard) {
  // The change is not saved by hand. Finding SW=0.65 in the stream during the request shows that
  // processing writes the card first.
  ASSERT_TRUE(Enter(*pane, "Saturation", "0.65"));
  ASSERT_TRUE(Press(*pane, ID_PARA_PROCESS_ALL));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].data, 0u);
  // Unlike the single layer, each layer goes with its own values only: 1010 to 1020 has SW and no
  // inherited POR.
  EXPECT_EQ(seen[0].stream.substr(0, seen[0].stream.find("end")),
            "1000,1010\r\nPOR=0.1\r\n1010,1020\r\nSW=0.65\r\n1020,1030\r\nPOR=0.3\r\n");
  EXPECT_EQ(*Stream(well->m_WellName.str()), seen[0].stream) << "the card stays written";
  EXPECT_TRUE(clock.Sleeps().empty());
  // In text mode the text goes as it stands.
  pane->ShowCard(TRUE, well->m_WellName, "PARA", well);
  pane->GetEditor().SetSel(0, -1);
  pane->GetEditor().TypeText("1000,1100\r\nPOR=0.4\r\nend\r\n");
  ASSERT_TRUE(Press(*pane, ID_PARA_PROCESS_ALL));
  ASSERT_EQ(seen.size(), 2u);
  // The whole stream is compared, "end" included, since the typed text already has CR LF line ends
  // and is stored unchanged.
  EXPECT_EQ(seen[1].stream, "1000,1100\r\nPOR=0.4\r\nend\r\n");
}

TEST_F(PaneProcessTest, AFailedWriteSendsNothing) {
  // Without the file neither the one-layer stream nor the whole card can be written, so both
  // commands run into the failure.
  std::filesystem::remove(well->m_WellName.str());
  for (UINT command : {ID_PARA_PROCESS_LAYER, ID_PARA_PROCESS_ALL}) {
    boxes.Clear();
    // Press still returns TRUE: the click reached the button, and the failure is reported only by
    // the message box.
    ASSERT_TRUE(Press(*pane, command));
    ASSERT_EQ(Messages().size(), 1u) << command;
    EXPECT_EQ(Messages()[0], std::make_pair(IDS_CARD_WRITE_FAILED, std::string("PARA")));
  }
  // The host must not be asked to run on a stream that was not written, and the one-layer command
  // skips its wait too.
  EXPECT_TRUE(sink.Requests().empty());
  EXPECT_TRUE(clock.Sleeps().empty());
}

}  // namespace
