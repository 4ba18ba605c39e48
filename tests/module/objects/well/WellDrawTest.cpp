// The well's title band and depth column on the recording DC.
#include <string>

#include "WellTestSupport.h"
#include "platform/gdi/Font.h"

namespace {

// Draws into a recording DC and reads positions back from the recorded operations. The expected
// places are computed from the band and from text measured in the well's title font.
class WellDrawTest : public ZonedWellTest {
 protected:
  // Where the title text of the well goes for an alignment.
  const RecordedOp* DrawTitle(int align) {
    well->m_nTitleAlign = align;
    // A new DC for each call keeps earlier texts out of the count. The returned operation belongs
    // to this DC, so it is valid only until the next call; null means that not exactly one text
    // was drawn.
    dc = std::make_unique<CRecordingDC>();
    dc->IntersectClipRect(CRect(0, 0, 2000, 3000));
    well->DrawTitle(nullptr, dc.get());
    const auto texts = dc->OpsOfKind(DrawKind::TextOut);
    return texts.size() == 1 ? texts[0] : nullptr;
  }
  CSize TitleExtent() {
    CRecordingDC measure;
    CFont font;
    font.CreateFontIndirect(&well->m_TitleFont);
    measure.SelectObject(&font);
    return measure.GetTextExtent(well->m_Title);
  }
  std::unique_ptr<CRecordingDC> dc;
};

TEST_F(WellDrawTest, TheTitleStandsInTheBandByItsAlignment) {
  well->m_Title = "W1";
  const CRect band = well->GetTitleRect();
  ASSERT_FALSE(band.IsRectEmpty());
  const CSize text = TitleExtent();
  // The text area is the band less a margin of 2 on each side.
  const int left = band.left + 2, right = band.right - 2;
  // Centres the text by its height: a band from 100 to 120 and a text 12 high give 110 less 6, so
  // y is 104.
  const int y = (band.top + 2 + band.bottom - 2) / 2 - text.cy / 2;
  struct Case {
    int align;
    int x;
  };
  // Code 3 is outside the three alignments and is drawn as left.
  for (const Case& c : {Case{0, left}, Case{1, (left + right) / 2 - text.cx / 2}, Case{2, right - text.cx},
                        Case{3, left}}) {
    const RecordedOp* op = DrawTitle(c.align);
    ASSERT_NE(op, nullptr) << c.align;
    EXPECT_EQ(op->point, CPoint(c.x, y)) << "alignment " << c.align;
    EXPECT_EQ(op->text, "W1");
    EXPECT_EQ(op->state.bkMode, TRANSPARENT);
  }
}

TEST_F(WellDrawTest, ALongTitleKeepsItsComputedPlaceAndAnEmptyOneIsTheFilesName) {
  // Eighty wide letters exceed the band, so half the text width reaches beyond its left edge.
  well->m_Title = std::string(80, 'W').c_str();
  const RecordedOp* op = DrawTitle(1);
  ASSERT_NE(op, nullptr);
  const CRect band = well->GetTitleRect();
  EXPECT_LT(op->point.x, band.left) << "centred past the band's left edge, not clipped to it";

  well->m_Title.Empty();
  op = DrawTitle(0);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->text, "W1") << "W1.vok";
  // Drawing an empty title also stores the file's name in the well, so the title is no longer
  // empty afterwards.
  EXPECT_EQ(well->m_Title, CString("W1"));
}

TEST_F(WellDrawTest, ZonesLieUnderTheDepthScale) {
  CRecordingDC out;
  out.IntersectClipRect(CRect(0, 0, 2000, 3000));
  well->DrawDepth(nullptr, &out);
  const std::vector<RecordedOp>& ops = out.Ops();
  // With no gradient fill lastZone would stay 0 and the search would prove nothing, which is why
  // the fills are counted at the end. firstAfter keeps the size of the list when no text or line
  // follows.
  size_t lastZone = 0, firstAfter = ops.size();
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == DrawKind::GradientFill) lastZone = i;
  for (size_t i = lastZone + 1; i < ops.size(); ++i)
    if (ops[i].kind == DrawKind::TextOut || ops[i].kind == DrawKind::LineTo) {
      firstAfter = i;
      break;
    }
  EXPECT_LT(firstAfter, ops.size()) << "the depth scale is drawn after the zones";
  EXPECT_GT(out.OpsOfKind(DrawKind::GradientFill).size(), 0u);
}

}  // namespace
