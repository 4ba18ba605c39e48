/*
 * Checks the recording context, which stores drawing calls together with the pen, brush, font,
 * mapping and clip in force at that moment. The tests draw through the ordinary context calls,
 * then compare the described operations and their stored states with expected values. Text tests
 * rely on a simple width model in which a font 10 high has narrow characters 5 wide and ideographs
 * 10 wide, so positions can be worked out by hand. Objects selected into a context have to be put
 * back before they are destroyed, and several tests check exactly that.
 */
#include <gtest/gtest.h>

#include "platform/gdi/PolylinePieces.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/SaveDcGuard.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/gdi/TextMeasurer.h"
#include "platform/gdi/TextMetricsModel.h"

namespace {

// Starts from the default font so that just height and escapement differ. Escapement is in tenths
// of a degree, so 2700 turns the text by 270 degrees.
LOGFONT Font(LONG height, LONG escapement = 0) {
  LOGFONT lf = DefaultGuiFont();
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  return lf;
}

// A head-like scene: a framed box, a dotted XOR outline, a rotated label.
void DrawScene(CDC& dc) {
  CPen frame;
  LOGBRUSH lb{BS_SOLID, RGB(0, 0, 255), 0};
  frame.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_SOLID, 3, &lb);
  // The pen returned here is the one the context came with, and it has to be kept for the end of
  // the scene.
  CPen* oldPen = dc.SelectObject(&frame);
  CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(10, 20, 110, 220);
  dc.MoveTo(10, 60);
  dc.LineTo(110, 60);

  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  // The result is dropped on purpose: it is the frame pen, and oldPen already holds the one to
  // restore.
  dc.SelectObject(&dotted);
  const int oldRop = dc.SetROP2(R2_XORPEN);
  dc.Rectangle(12, 22, 108, 218);
  dc.SetROP2(oldRop);

  const LOGFONT lf = Font(-10, 2700);
  CFont label;
  label.CreateFontIndirect(&lf);
  CFont* oldFont = dc.SelectObject(&label);
  dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
  dc.SetTextColor(RGB(255, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(108, 140, CString("1200"));

  // The old objects go back while the local pens and font still exist; otherwise their destructors
  // would run on objects that are still selected.
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

TEST(RecordingDC, RecordsASceneWithTheStateOfEveryCall) {
  const long liveBefore = CGdiObject::LiveCount();
  CRecordingDC dc;
  DrawScene(dc);

  const std::vector<std::string> expected = {
      "Rectangle (10,20)-(110,220)", "MoveTo (10,60)", "LineTo (10,60)-(110,60)",
      "Rectangle (12,22)-(108,218)", "TextOut (108,140) \"1200\""};
  // Selections and attribute changes do not appear as operations of their own; they show up in the
  // state of the drawing calls that follow.
  EXPECT_EQ(dc.Describe(), expected);

  const auto& ops = dc.Ops();
  ASSERT_EQ(ops.size(), 5u);
  const PenDesc& framePen = ops[0].state.pen;
  EXPECT_TRUE(framePen.geometric);
  EXPECT_EQ(framePen.endCap, PS_ENDCAP_FLAT);
  EXPECT_EQ(framePen.width, 3);
  EXPECT_EQ(framePen.color, RGB(0, 0, 255));
  EXPECT_TRUE(ops[0].state.brush.IsNull());
  EXPECT_EQ(ops[0].state.rop2, R2_COPYPEN);

  EXPECT_EQ(ops[3].state.pen.style, PS_DOT);
  EXPECT_EQ(ops[3].state.rop2, R2_XORPEN);

  const RecordedState& text = ops[4].state;
  EXPECT_EQ(text.font.lfEscapement, 2700);
  EXPECT_EQ(text.textAlign, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(text.textColor, RGB(255, 0, 0));
  EXPECT_EQ(text.bkMode, TRANSPARENT);
  // The label came after SetROP2 had put the old mode back, so the XOR mode must not reach it.
  EXPECT_EQ(text.rop2, R2_COPYPEN);

  EXPECT_TRUE(dc.SelectionRestored());
  // The scene's pens and font are locals of DrawScene, so the count is back to its start once it
  // returns.
  EXPECT_EQ(CGdiObject::LiveCount(), liveBefore);
}

TEST(RecordingDC, FindsObjectsLeftSelectedOrUndeleted) {
  CRecordingDC dc;
  const long liveBefore = CGdiObject::LiveCount();
  auto pen = std::make_unique<CPen>(PS_SOLID, 2, RGB(1, 2, 3));
  dc.SelectObject(pen.get());
  EXPECT_FALSE(dc.SelectionRestored());
  EXPECT_EQ(CGdiObject::LiveCount(), liveBefore + 1);
  // A stock pen counts as restored, even though nobody kept the pen that was selected before.
  dc.SelectStockObject(BLACK_PEN);
  EXPECT_TRUE(dc.SelectionRestored());
  // Deleted after it was deselected; the count falls at DeleteObject, not when the unique_ptr
  // ends.
  pen->DeleteObject();
  EXPECT_EQ(CGdiObject::LiveCount(), liveBefore);
}

TEST(RecordingDC, SelectGuardsAndSavedStatesPutEverythingBack) {
  CRecordingDC dc;
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  {
    CSaveDcGuard saved(dc);
    // Declared after the save guard, so it is destroyed first: the old pen goes back, then the
    // saved state is restored.
    CSelectGuard<CPen> pen(dc, &red);
    dc.SetROP2(R2_NOTXORPEN);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(2, 2);
    dc.IntersectClipRect(0, 0, 50, 50);
    dc.LineTo(5, 5);
    // Checked inside the block, because the depth and the clip are undone as soon as the guards
    // end.
    EXPECT_EQ(dc.Ops().back().state.saveDepth, 1);
    EXPECT_EQ(dc.Ops().back().state.clipBox, CRect(0, 0, 50, 50));
  }
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(dc.SavedDepth(), 0);
  CRect clip;
  dc.GetClipBox(&clip);
  // With the narrowed clip gone, the box is the default surface of 4000 x 4000 again.
  EXPECT_EQ(clip, CRect(0, 0, 4000, 4000));
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST(RecordingDC, RestoreDCGoesBackToTheNamedLevel) {
  CRecordingDC dc;
  dc.SetTextColor(1);
  const int first = dc.SaveDC();
  dc.SetTextColor(2);
  dc.SaveDC();
  dc.SetTextColor(3);
  dc.SaveDC();
  // -1 names the newest level, which was saved while the colour was 3.
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetTextColor(), 3u);
  // Going back to the first level also drops the one saved above it, so the depth falls from 2 to
  // 0 and level 1 no longer exists for the last call.
  EXPECT_TRUE(dc.RestoreDC(first));
  EXPECT_EQ(dc.GetTextColor(), 1u);
  EXPECT_EQ(dc.SavedDepth(), 0);
  EXPECT_FALSE(dc.RestoreDC(1));
}

TEST(RecordingDC, TextMeasuresFollowTheFontRecord) {
  CRecordingDC dc;
  const LOGFONT lf = Font(-10, 2700);
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, 10);
  EXPECT_EQ(tm.tmAscent, 8);
  EXPECT_EQ(tm.tmDescent, 2);
  EXPECT_EQ(tm.tmAveCharWidth, 5);
  // Rotated or not, the extent runs along the text.
  EXPECT_EQ(dc.GetTextExtent(CString("ab\xE4\xB8\xAD")), CSize(20, 10));

  // The smallest 32-bit value has no positive counterpart, so simply negating it would overflow;
  // the model limits the height to 1 << 20. It is written as a difference because 2147483648 does
  // not fit an int.
  const LOGFONT huge = Font(-2147483647 - 1);
  EXPECT_EQ(TextMetricsModel::Metrics(huge).tmHeight, 1 << 20);

  LOGFONT bold = Font(20);
  bold.lfWeight = FW_BOLD;
  // 36 / 3 is 12 per character, where half the height would give 10: bold text is wider.
  EXPECT_EQ(TextMetricsModel::Extent(bold, "abc"), CSize(36, 20));
}

TEST(RecordingDC, DrawTextPlacesLinesByFormat) {
  CRecordingDC dc;
  const LOGFONT lf = Font(-10);
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  CRect box(0, 0, 100, 20);
  // "abcd" is 20 wide and 10 high, so it starts at (100 - 20) / 2 = 40 and (20 - 10) / 2 = 5.
  dc.DrawText(CString("abcd"), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // Lines are aligned one by one: "ab" starts at 100 - 10 = 90, "cdef" at 100 - 20 = 80 and one
  // line lower.
  dc.DrawText(CString("ab\ncdef"), &box, DT_RIGHT);
  CRect calc(5, 5, 0, 0);
  // Measuring keeps the top left corner and sets the other one from the widest line, 20, and two
  // lines of 10. It draws nothing, so the list below has three entries.
  EXPECT_EQ(dc.DrawText(CString("ab\ncdef"), &calc, DT_CALCRECT), 20);
  EXPECT_EQ(calc, CRect(5, 5, 25, 25));

  const std::vector<std::string> expected = {"TextOut (40,5) \"abcd\"", "TextOut (90,0) \"ab\"",
                                             "TextOut (80,10) \"cdef\""};
  EXPECT_EQ(dc.Describe(), expected);
  EXPECT_EQ(dc.Ops()[0].state.textAlign, TA_LEFT | TA_TOP);
  // Without DT_NOCLIP the text is clipped to its box while it is drawn.
  EXPECT_EQ(dc.Ops()[0].state.clipBox, box);
  EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
}

TEST(RecordingDC, DrawTextShortensWithAnEllipsisAndHonoursPrefixes) {
  CRecordingDC dc;
  const LOGFONT lf = Font(-10);
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  CRect cell(0, 0, 40, 20);  // room for 8 narrow characters
  // Ten characters need 50, so the text is cut to five plus three dots, 8 * 5 = 40. That fills the
  // cell, which is why right alignment still starts at x = 0.
  dc.DrawText(CString("1234567890"), &cell, 0x8826);  // right, centred, single line, no prefix, ellipsis
  CRect narrow(0, 0, 25, 20);  // two and a half wide characters
  // One ideograph and three dots take 10 + 15 = 25, an exact fit; the cut falls between
  // characters, not inside their bytes.
  dc.DrawText(CString("\xE6\xB7\xB1\xE5\xBA\xA6\xE5\x80\xBC"), &narrow,
              DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  // A single ampersand is a prefix mark and disappears, a double one leaves one. The text is 55
  // wide, but without an ellipsis flag it stays whole.
  dc.DrawText(CString("&File && more"), &cell, DT_NOCLIP);
  const std::vector<std::string> expected = {"TextOut (0,5) \"12345...\"",
                                             "TextOut (0,0) \"\xE6\xB7\xB1...\"",
                                             "TextOut (0,0) \"File & more\""};
  EXPECT_EQ(dc.Describe(), expected);
}

// DT_WORDBREAK: lines break at blanks or between ideographs to fit the
// width; a single word wider than the box stays whole and widens the
// calculated rectangle.
TEST(RecordingDC, DrawTextBreaksWordsToTheWidth) {
  const LOGFONT lf = Font(-10);
  CFont font;
  font.CreateFontIndirect(&lf);
  struct Case {
    const char* text;
    std::vector<std::string> drawn;  // at x 0, one line every 10 units
    CRect calculated;
  };
  // "one two" takes 35 of the 40 units and "one two three" would take 65, so the break falls
  // before "three". Blanks at a break vanish, but those inside a line stay, as in "ab  cd". A
  // single line sets the calculated width to its own, 30 there; with several lines that fit, the
  // width stays 40.
  const std::vector<Case> cases = {
      {"one two three", {"one two", "three"}, CRect(0, 0, 40, 20)},
      {"abcdefghijkl", {"abcdefghijkl"}, CRect(0, 0, 60, 10)},
      {"ab  cd", {"ab  cd"}, CRect(0, 0, 30, 10)},
      {"ab cd    efghij", {"ab cd", "efghij"}, CRect(0, 0, 40, 20)},
      {"\xE6\xB7\xB1\xE5\xBA\xA6\xE5\x80\xBC\xE6\xB7\xB1\xE5\xBA\xA6\xE5\x80\xBC",
       {"\xE6\xB7\xB1\xE5\xBA\xA6\xE5\x80\xBC\xE6\xB7\xB1", "\xE5\xBA\xA6\xE5\x80\xBC"},
       CRect(0, 0, 40, 20)},
      {"ab\ncd efgh ijkl", {"ab", "cd efgh", "ijkl"}, CRect(0, 0, 40, 30)},
  };
  for (const Case& c : cases) {
    CRecordingDC dc;
    CSelectGuard<CFont> select(dc, &font);
    CRect calc(0, 0, 40, 0);
    const int height = dc.DrawText(CString(c.text), &calc, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(calc, c.calculated) << c.text;
    EXPECT_EQ(height, c.calculated.Height()) << c.text;
    CRect box(0, 0, 40, 100);
    // The same context is used for measuring and drawing, so the comparison below also shows that
    // measuring recorded nothing.
    dc.DrawText(CString(c.text), &box, DT_WORDBREAK | DT_NOPREFIX);
    std::vector<std::string> expected;
    for (size_t i = 0; i < c.drawn.size(); ++i) {
      expected.push_back("TextOut (0," + std::to_string(10 * i) + ") \"" + c.drawn[i] + "\"");
    }
    EXPECT_EQ(dc.Describe(), expected) << c.text;
  }
}

// DT_EXPANDTABS: a tab moves to the next stop of eight average character
// widths (40 units in this font); without it the tab stays in the text.
TEST(RecordingDC, DrawTextExpandsTabsToStops) {
  const LOGFONT lf = Font(-10);
  CFont font;
  font.CreateFontIndirect(&lf);
  struct Case {
    const char* text;
    UINT format;
    std::vector<std::string> drawn;
  };
  // "ab" ends at 10 and the tab moves on to 40; nine characters end at 45, so the next stop is 80.
  // Aligned right, the whole line of 40 + 10 = 50 shifts by 100 - 50, which puts its parts at 50
  // and 90.
  const std::vector<Case> cases = {
      {"ab\tcd", DT_EXPANDTABS, {"TextOut (0,0) \"ab\"", "TextOut (40,0) \"cd\""}},
      {"abcdefghi\tx", DT_EXPANDTABS, {"TextOut (0,0) \"abcdefghi\"", "TextOut (80,0) \"x\""}},
      {"\t\tx", DT_EXPANDTABS, {"TextOut (80,0) \"x\""}},
      {"ab\tcd", DT_EXPANDTABS | DT_RIGHT, {"TextOut (50,0) \"ab\"", "TextOut (90,0) \"cd\""}},
      {"ab\tcd", 0, {"TextOut (0,0) \"ab\tcd\""}},
  };
  for (const Case& c : cases) {
    CRecordingDC dc;
    CSelectGuard<CFont> select(dc, &font);
    CRect box(0, 0, 100, 20);
    dc.DrawText(CString(c.text), &box, c.format | DT_NOPREFIX);
    EXPECT_EQ(dc.Describe(), c.drawn) << c.text << " " << c.format;
  }
  CRecordingDC dc;
  CSelectGuard<CFont> select(dc, &font);
  CRect calc(0, 0, 0, 0);
  dc.DrawText(CString("ab\tcd"), &calc, DT_EXPANDTABS | DT_CALCRECT);
  // The width includes the gap up to the stop: 40 + 10.
  EXPECT_EQ(calc, CRect(0, 0, 50, 10));
}

TEST(RecordingDC, UpdateCurrentPositionTextAdvances) {
  CRecordingDC dc;
  const LOGFONT lf = Font(-10);
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  dc.SetTextAlign(TA_UPDATECP);
  dc.MoveTo(7, 9);
  // With TA_UPDATECP the coordinates given here are ignored: the text starts at the current
  // position and moves it on by 3 * 5 = 15, from 7 to 22.
  dc.TextOut(0, 0, CString("abc"));
  EXPECT_EQ(dc.Ops().back().point, CPoint(7, 9));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(22, 9));
}

TEST(RecordingDC, LongPolylinesGoOutInContinuousPieces) {
  CRecordingDC dc;
  std::vector<CPoint> points;
  // One point more than two full pieces. Neighbouring pieces share a point so the line has no gap:
  // 3000 + 3000 + 3 points, less the 2 repeated ones, make 6001.
  for (int i = 0; i < 2 * kPolylinePiece + 1; ++i) points.emplace_back(i % 7, i);
  ASSERT_TRUE(PolylineInPieces(dc, points.data(), static_cast<int>(points.size())));
  const auto pieces = dc.OpsOfKind(DrawKind::Polyline);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->points.size(), 3000u);
  EXPECT_EQ(pieces[1]->points.size(), 3000u);
  EXPECT_EQ(pieces[2]->points.size(), 3u);
  EXPECT_EQ(pieces[1]->points.front(), pieces[0]->points.back());
  EXPECT_EQ(pieces[2]->points.front(), pieces[1]->points.back());
  EXPECT_EQ(pieces[2]->points.back(), points.back());

  dc.Clear();
  // Exactly one full piece must go out as a single call, with no short rest behind it.
  PolylineInPieces(dc, points.data(), 3000);
  EXPECT_EQ(dc.Ops().size(), 1u);
  EXPECT_FALSE(PolylineInPieces(dc, points.data(), 1));
}

TEST(RecordingDC, RejectsMalformedPolyCalls) {
  CRecordingDC dc;
  const CPoint one[1] = {{0, 0}};
  const CPoint five[5] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  EXPECT_FALSE(dc.Polyline(one, 1));
  EXPECT_FALSE(dc.Polyline(nullptr, 3));
  EXPECT_FALSE(dc.PolyBezier(five, 5));  // needs 1 + 3n points
  EXPECT_TRUE(dc.PolyBezier(five, 4));
  const int counts[2] = {3, 1};
  // The second polygon has a single point, which makes the whole call fail, although the first one
  // is valid.
  EXPECT_FALSE(dc.PolyPolygon(five, counts, 2));
  // Refused calls leave no trace; the one entry is the PolyBezier with four points.
  EXPECT_EQ(dc.Ops().size(), 1u);
}

TEST(RecordingDC, MemoryContextsTakeBitmapsAndOthersRefuseThem) {
  CRecordingDC screen;
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 30));
  EXPECT_EQ(screen.SelectObject(&bitmap), nullptr);
  auto memory = screen.CreateCompatibleDC();
  ASSERT_EQ(memory->GetKind(), DcKind::Memory);
  memory->SelectObject(&bitmap);
  EXPECT_EQ(memory->GetCurrentBitmap(), &bitmap);
  CRect clip;
  memory->GetClipBox(&clip);
  // A memory context takes its drawing area from the selected bitmap.
  EXPECT_EQ(clip, CRect(0, 0, 40, 30));
}

// A double-buffered paint: what the memory context drew is kept, moved to
// where the copy put it and cut to the copied rectangle; other copies are not.
TEST(RecordingDC, APictureCopiedFromAMemoryContextIsKeptWhereTheCopyPutIt) {
  CRecordingDC screen;
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 30));
  auto memory = screen.CreateCompatibleDC();
  memory->SelectObject(&bitmap);
  // Logical (10, 10) is now the top left corner of the bitmap, so the fill below covers its first
  // 20 x 20 pixels.
  memory->SetWindowOrg(10, 10);
  memory->FillSolidRect(CRect(10, 10, 30, 30), RGB(255, 0, 0));
  screen.BitBlt(50, 60, 15, 15, memory.get(), 10, 10, SRCCOPY);
  ASSERT_EQ(screen.Ops().size(), 2u);
  EXPECT_EQ(screen.Ops()[0].kind, DrawKind::BitBlt);
  const RecordedOp& kept = screen.Ops()[1];
  EXPECT_EQ(kept.kind, DrawKind::FillRect);
  EXPECT_EQ(kept.rect, CRect(10, 10, 30, 30));
  EXPECT_EQ(kept.state.windowOrg, CPoint(10, 10));
  // The rectangle keeps its own logical units and the viewport origin does the move: 10 - 10 + 50
  // = 50 and 10 - 10 + 60 = 60.
  EXPECT_EQ(kept.state.viewportOrg, CPoint(50, 60));
  ASSERT_FALSE(kept.state.clip.empty());
  // Moved, the fill would reach (70, 80); the clip cuts it to the 15 x 15 that were copied.
  EXPECT_EQ(kept.state.clip.back().box, CRect(50, 60, 65, 75));

  screen.Clear();
  // A copy that combines with the target is recorded as a blit alone, without the source's
  // operations.
  screen.BitBlt(0, 0, 15, 15, memory.get(), 10, 10, SRCINVERT);
  EXPECT_EQ(screen.Ops().size(), 1u);
}

// A screen host measures in its own fonts; without it the model holds again.
TEST(RecordingDC, AHostsTextMeasuresReplaceTheModelUntilRemoved) {
  CRecordingDC dc;
  const LOGFONT lf = Font(-10);
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  TextMeasurer measurer;
  measurer.extent = [](const LOGFONT& f, std::string_view text) {
    // Chosen to differ from the model: "abc" gives 3 * 7 = 21 and 10 + 3 = 13, where the model
    // says 15 and 10.
    return CSize(static_cast<int>(text.size()) * 7, static_cast<int>(-f.lfHeight) + 3);
  };
  measurer.metrics = [](const LOGFONT&) {
    TEXTMETRIC tm{};
    tm.tmHeight = 13;
    return tm;
  };
  AfxSetTextMeasurer(measurer);
  EXPECT_EQ(dc.GetTextExtent(CString("abc")), CSize(21, 13));
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, 13);
  // The measurer is not tied to this context, so it has to be removed before other tests measure
  // text; an empty one brings the model back.
  AfxSetTextMeasurer({});
  EXPECT_EQ(dc.GetTextExtent(CString("abc")), CSize(15, 10));
}

TEST(RecordingDC, KindsAnswerThePrintingAndMetafileQuestions) {
  struct Case { DcKind kind; BOOL printing; BOOL preview; BOOL metafile; };
  // A print preview answers yes to both printing and preview, so code that means paper alone has
  // to ask both questions.
  const Case cases[] = {{DcKind::Screen, FALSE, FALSE, FALSE},
                        {DcKind::Printer, TRUE, FALSE, FALSE},
                        {DcKind::PrintPreview, TRUE, TRUE, FALSE},
                        {DcKind::Metafile, FALSE, FALSE, TRUE},
                        {DcKind::Memory, FALSE, FALSE, FALSE}};
  for (const Case& c : cases) {
    CRecordingDC dc(c.kind);
    EXPECT_EQ(dc.IsPrinting(), c.printing);
    EXPECT_EQ(dc.IsPrintPreview(), c.preview);
    EXPECT_EQ(dc.IsMetafile(), c.metafile);
  }
}

}  // namespace
