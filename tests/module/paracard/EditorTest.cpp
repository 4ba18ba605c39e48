// The pane's text editor: loading a card stream, writing it back with its
// line ends, the answers of its save question, a save that fails, and the
// editing keys the pane performs for it.
#include <filesystem>

#include "PaneTestSupport.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/ui/TextClipboard.h"

namespace {

// Starts each test in text mode, on the PARA stream of a three-layer card with layer 1 as the
// current zone. The configuration is written before the pane is opened, and ShowCard with TRUE
// then switches to the editor.
class EditorTest : public PaneTest {
 protected:
  EditorTest() {
    WriteCfg(kPaneCfg);
    OpenPane(kThreeLayers, 1);
    pane->ShowCard(TRUE, well->m_WellName, "PARA", well);
  }
  CQndEditCtrl& Editor() { return pane->GetEditor(); }
  // Selecting 0 to -1 takes the whole text, so the typing replaces it; an empty string clears the
  // editor. It counts as typing, so the text is modified afterwards.
  void Retype(const char* text) {
    Editor().SetSel(0, -1);
    Editor().TypeText(text);
  }
  // Reads the file anew on each call and dereferences the result, so the well's file and its card
  // stream must exist.
  std::string StreamText() { return *Stream(well->m_WellName.str()); }
  // A key pressed while the editor is shown, with the modifiers held; TRUE when the pane used it.
  BOOL Key(UINT key, bool control = false, bool shift = false) {
    // The message carries only the key; the modifiers are read from the key state, which therefore
    // has to be set before the pane sees the message.
    AfxSetKeyState(VK_CONTROL, control);
    AfxSetKeyState(VK_SHIFT, shift);
    MSG msg{Editor().m_hWnd, WM_KEYDOWN, key, 1};
    // Only the pane's translation runs. A key it declines is not passed on to the editor here, so
    // FALSE means the text was left alone.
    const BOOL used = pane->PreTranslateMessage(&msg);
    // Without this reset a held Ctrl or Shift would carry over into the next key.
    AfxResetKeyState();
    return used;
  }
};

TEST_F(EditorTest, LoadsTheStreamAndKeepsWhereItCameFrom) {
  EXPECT_EQ(EditorText(*pane), kThreeLayers);
  EXPECT_EQ(Editor().GetPath(), well->m_WellName);
  EXPECT_EQ(Editor().GetStream(), CString("PARA"));
  EXPECT_EQ(Editor().GetWell(), well);
  EXPECT_FALSE(Editor().IsModified()) << "the text shown is the stream's";
  // A missing stream leaves the text as it was; a file that does not open keeps the old binding.
  Retype("kept");
  // The file opens and only the stream is missing, so the binding moves to NONE while the text
  // stays. In the second call the file itself fails to open, and the binding stays at NONE
  // although PARA was asked for.
  Editor().LoadFromStream(well->m_WellName, "NONE", well);
  EXPECT_EQ(EditorText(*pane), "kept");
  EXPECT_EQ(Editor().GetStream(), CString("NONE"));
  Editor().LoadFromStream(temp.File("missing.vok").c_str(), "PARA", well);
  EXPECT_EQ(Editor().GetStream(), CString("NONE"));
}

TEST_F(EditorTest, ATypedChangeMarksTheTextModifiedAndEnablesSaving) {
  EXPECT_FALSE(Enabled(*pane, ID_PARA_SAVE));
  Editor().TypeText(";");
  EXPECT_TRUE(Editor().IsModified());
  EXPECT_TRUE(Enabled(*pane, ID_PARA_SAVE));
}

TEST_F(EditorTest, SavesWithCrLfLineEndsAndAFinalOneSoTheLastLineIsRead) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // The first text lacks its final line end, the second uses bare LF, the third has a bare CR in
  // the middle. Each is stored as the same two CR LF lines. None has an "end" line, so the card is
  // also read correctly without one.
  for (const Case& c : {Case{"1000,1100\r\nPOR=0.2", "1000,1100\r\nPOR=0.2\r\n"},
                        Case{"1000,1100\nPOR=0.2\n", "1000,1100\r\nPOR=0.2\r\n"},
                        Case{"1000,1100\rPOR=0.2\r\n", "1000,1100\r\nPOR=0.2\r\n"}}) {
    Retype(c.typed);
    ASSERT_TRUE(Editor().SaveToStream()) << c.typed;
    EXPECT_EQ(StreamText(), c.stored);
    EXPECT_EQ(Layers(well->m_ParaCard), "1000-1100:POR=0.2") << "the card read again holds the typed values";
    EXPECT_FALSE(Editor().IsModified());
  }
}

TEST_F(EditorTest, TheSavedTextWinsOverTheCardsOwnUnsavedChanges) {
  // Only the flag is set. Had the save asked about the card first, a box would show up below, and
  // a yes would have written the old layers over the typed text.
  well->m_ParaCard.SetModified(TRUE);
  Retype("1000,1100\r\nPOR=0.4\r\nend\r\n");
  ASSERT_TRUE(Editor().SaveToStream());
  EXPECT_TRUE(boxes.Shown().empty()) << "the card is not offered for saving over the text";
  EXPECT_EQ(StreamText(), "1000,1100\r\nPOR=0.4\r\nend\r\n");
  EXPECT_FALSE(well->m_ParaCard.IsModified());
}

TEST_F(EditorTest, TheSaveQuestionsAnswers) {
  EXPECT_TRUE(Editor().SaveModified()) << "nothing to ask";
  EXPECT_TRUE(boxes.Shown().empty());
  const std::string before = StreamText();
  struct Case {
    int answer;
    BOOL result;
    bool written;
  };
  // IDYES has to come last. The other two answers leave the stream equal to "before", which the
  // comparison in each round relies on.
  for (const Case& c : {Case{IDCANCEL, FALSE, false}, Case{IDNO, TRUE, false}, Case{IDYES, TRUE, true}}) {
    boxes.Clear();
    Retype("1000,1100\r\nSW=0.1\r\nend\r\n");
    boxes.QueueAnswer(c.answer);
    EXPECT_EQ(Editor().SaveModified(), c.result) << c.answer;
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], std::make_pair(IDS_CARD_SAVE_QUESTION, std::string("PARA")));
    // No and Yes both return TRUE, so the result says only that the caller may go on. After No the
    // stream is unchanged and the text is still modified.
    EXPECT_EQ(StreamText() != before, c.written) << c.answer;
    EXPECT_EQ(Editor().IsModified(), !c.written) << c.answer;
  }
}

TEST_F(EditorTest, AFailedSaveIsReportedAndTheTextStaysModified) {
  Retype("1000,1100\r\nSW=0.1\r\nend\r\n");
  // With the well's file gone the write cannot succeed, even though the question is answered with
  // yes.
  std::filesystem::remove(well->m_WellName.str());
  boxes.QueueAnswer(IDYES);
  EXPECT_FALSE(Editor().SaveModified());
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], std::make_pair(IDS_CARD_WRITE_FAILED, std::string("PARA")));
  EXPECT_TRUE(Editor().IsModified());
  // The pane's mode switch is refused with it.
  boxes.QueueAnswer(IDYES);
  // The failed save left the text modified, so choosing the visual entry asks again and needs an
  // answer of its own. That save fails too, and the pane stays in text mode.
  pane->GetModeCombo().ChooseItem(1);
  EXPECT_EQ(pane->GetMode(), CParaCardBar::kTextMode);
}

TEST_F(EditorTest, AnEmptyTextIsNotWritten) {
  const std::string before = StreamText();
  Retype("");
  // The refusal is silent: FALSE without a message box, and the card in memory keeps its three
  // layers.
  EXPECT_FALSE(Editor().SaveToStream());
  EXPECT_EQ(StreamText(), before);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1010:POR=0.1 | 1010-1020:SW=0.6 | 1020-1030:POR=0.3");
}

TEST_F(EditorTest, ThePanePerformsTheEditingKeysOnce) {
  Retype("ab");
  Editor().SetSel(0, 1);
  EXPECT_TRUE(Key('C', true));
  EXPECT_EQ(AfxGetClipboardText(), "a");
  // With the caret at the end, Ctrl+V turns "ab" into "aba" and Shift+Insert into "abaa". Ctrl+Z
  // then takes back only the last paste. A key performed twice would show up as an extra letter.
  Editor().SetSel(2, 2);
  EXPECT_TRUE(Key('V', true));
  EXPECT_EQ(EditorText(*pane), "aba");
  EXPECT_TRUE(Key(VK_INSERT, false, true));
  EXPECT_EQ(EditorText(*pane), "abaa");
  EXPECT_TRUE(Key('Z', true));
  EXPECT_EQ(EditorText(*pane), "aba");
  Editor().SetSel(0, 2);
  // Shift+Delete cuts: "ab" goes to the clipboard and "a" remains. Ctrl+Insert further down
  // copies, and the text stays as it is.
  EXPECT_TRUE(Key(VK_DELETE, false, true));
  EXPECT_EQ(EditorText(*pane), "a");
  EXPECT_EQ(AfxGetClipboardText(), "ab");
  Retype("xy");
  Editor().SetSel(1, 2);
  EXPECT_TRUE(Key(VK_INSERT, true));
  EXPECT_EQ(AfxGetClipboardText(), "y");
  Editor().SetSel(0, 1);
  EXPECT_TRUE(Key('X', true));
  EXPECT_EQ(EditorText(*pane), "y");
  EXPECT_EQ(AfxGetClipboardText(), "x");
  // Delete without a selection takes the whole character after the caret.
  Retype("层A");
  // The first character takes more than one byte, so deleting a single byte would leave a broken
  // character in front of the A.
  Editor().SetSel(0, 0);
  EXPECT_TRUE(Key(VK_DELETE));
  EXPECT_EQ(EditorText(*pane), "A");
  EXPECT_TRUE(Key(VK_DELETE, true));
  EXPECT_EQ(EditorText(*pane), "");
  // Other keys go on to the editor; in visual mode the pane keeps its hands off.
  EXPECT_FALSE(Key('A'));
  EXPECT_FALSE(Key('V'));
  // The typed text is still modified, so leaving text mode asks first. No lets the switch happen
  // without a save.
  boxes.QueueAnswer(IDNO);
  pane->GetModeCombo().ChooseItem(1);
  ASSERT_EQ(pane->GetMode(), CParaCardBar::kVisualMode);
  EXPECT_FALSE(Key('V', true));
}

}  // namespace
