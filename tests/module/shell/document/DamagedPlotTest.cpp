// Damaged plots as a hostile tester made them: every field that a record
// holds set to what no plot can draw, and counts in the data file that no
// bytes stand behind. A plot either loads refused (the framework's
// message, nothing opened) or loads with its values brought into range and
// draws at a cost bounded by the page, whatever the values say.
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "DocumentTestSupport.h"
#include "hosts/common/PlotExporter.h"
#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/curves/CurveObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/shell/document/DefaultTemplates.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/DrawingLimits.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/chartframe/ZoneRange.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Parts {
  CCorvaneDoc& doc;
  CWellObj& well;
  CTrackObj& track;  // the well's first track
  CCurveObj& curve;  // a curve added to that track
};
using Edit = std::function<void(Parts&)>;

CTrackObj* FirstTrack(CDrawObj* parent) {
  POSITION pos = parent->GetObjList().GetHeadPosition();
  while (pos)
    if (auto* track = dynamic_cast<CTrackObj*>(parent->GetObjList().GetNextObj(pos))) return track;
  return nullptr;
}

CCurveObj* FirstCurve(CDrawObj* parent) {
  POSITION pos = parent->GetObjList().GetHeadPosition();
  while (pos)
    if (auto* curve = dynamic_cast<CCurveObj*>(parent->GetObjList().GetNextObj(pos))) return curve;
  return nullptr;
}

// Takes every depth bar out of the object's tree.
void RemoveDepthBars(CDrawObj* parent) {
  std::vector<CDrawObj*> bars;
  POSITION pos = parent->GetObjList().GetHeadPosition();
  while (pos) {
    CDrawObj* child = parent->GetObjList().GetNextObj(pos);
    if (dynamic_cast<CDepthBarObj*>(child)) bars.push_back(child);
    else RemoveDepthBars(child);
  }
  for (CDrawObj* bar : bars) {
    parent->RemoveObj(bar, 0);
    delete bar;
  }
}

// What printing page 1 drew, on a recording context of the page's size at
// the resolution (at 100 dpi, one device unit a plot unit).
struct PageDrawing {
  size_t ops = 0;
  size_t points = 0;   // every op's points, at least one each
  size_t longest = 0;  // points of the longest polyline
};

PageDrawing PrintFirstPage(CCorvaneView* view, int dpi = 100) {
  CRecordingDC dc(DcKind::Printer,
                  CSize(CPlotExporter::PageWidth() * dpi / 100, CPlotExporter::PageLength() * dpi / 100), dpi);
  CPlotExporter::DrawPage(view, &dc, 1);
  PageDrawing drawn;
  drawn.ops = dc.Ops().size();
  for (const RecordedOp& op : dc.Ops()) {
    drawn.points += std::max<size_t>(op.points.size(), 1);
    drawn.longest = std::max(drawn.longest, op.points.size());
  }
  return drawn;
}

std::vector<BYTE> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<BYTE> RectBytes(const CRect& r) {
  std::vector<BYTE> bytes;
  for (std::int32_t v : {r.left, r.top, r.right, r.bottom})
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<BYTE>(static_cast<std::uint32_t>(v) >> (8 * k)));
  return bytes;
}

// Replaces the one stored copy of a rectangle; false unless there is exactly one.
bool ReplaceRect(std::vector<BYTE>& bytes, const CRect& from, const CRect& to) {
  const std::vector<BYTE> pattern = RectBytes(from);
  const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  if (at == bytes.end() || std::search(at + 1, bytes.end(), pattern.begin(), pattern.end()) != bytes.end()) return false;
  const std::vector<BYTE> replacement = RectBytes(to);
  std::copy(replacement.begin(), replacement.end(), at);
  return true;
}

class DamagedPlotTest : public DocumentTest {
 protected:
  DamagedPlotTest() {
    EXPECT_TRUE(WriteDefaultTemplates(TemplateFolder().c_str()));
    data = DataFile("W.vok", 1000, 1100, NAN);
  }

  // The plot of the data file, built from the shipped templates with a
  // curve in its first track, changed by the edit and saved as name.
  std::string SaveEdited(const std::string& dataFile, const std::string& name, const Edit& edit) {
    CCorvaneDoc* doc = Open(dataFile);
    if (!doc || doc->Wells().empty()) return {};
    CWellObj* well = doc->Wells().front();
    CTrackObj* track = FirstTrack(well);
    CCorvaneView* view = FirstView(doc);
    if (!track || !view) return {};
    view->SelectObj(track, FALSE);
    AfxDispatchCommand(view, ID_ADD_CURVE);
    CCurveObj* curve = FirstCurve(track);
    if (!curve) return {};
    view->DeSelectObj(nullptr);
    Parts parts{*doc, *well, *track, *curve};
    edit(parts);
    const std::string path = temp.File(name);
    const bool saved = doc->OnSaveDocument(path.c_str());
    doc->SetModifiedFlag(FALSE);
    doc->OnCloseDocument();
    return saved ? path : std::string();
  }

  bool ShownFailedToOpen() const {
    for (const MessageBoxRequest& shown : boxes.Shown())
      if (shown.text == framework_text::kFailedToOpen) return true;
    return false;
  }

  std::string data;
};

TEST_F(DamagedPlotTest, ValuesNoPlotCanDrawMakeTheLoadRefused) {
  constexpr int kFar = 1 << 30;
  struct Case {
    const char* what;
    Edit edit;
  };
  const Case cases[] = {
      {"a track's client bottom at INT_MAX", [](Parts& p) { p.track.m_ClientRect.bottom = INT_MAX; }},
      {"a well's body far left", [](Parts& p) { p.well.SetRect(CRect(-kFar, 50, 540, 900)); }},
      {"a track's title beyond the range", [](Parts& p) { p.track.m_TitleRect.top = INT_MIN; }},
      {"a curve's head beyond the range", [](Parts& p) { p.curve.m_HeadRect.right = kFar; }},
      {"a well's depth offset of 1e15", [](Parts& p) { p.well.m_TopDepth = 1e15; }},
      {"a track's bottom depth NaN", [](Parts& p) { p.track.m_BottomDepth = kNaN; }},
      {"a curve's step infinite", [](Parts& p) { p.curve.m_Step = kInf; }},
      {"a curve's symbol radius at INT_MAX", [](Parts& p) { p.curve.m_SymbolRadius = INT_MAX; }},
      {"a curve's scale value NaN", [](Parts& p) { p.curve.m_LeftValue = std::numeric_limits<float>::quiet_NaN(); }},
      {"a depth per unit infinite", [](Parts& p) { p.curve.OnChangeDepC(kInf, 0); }},
      {"a grid's rectangle beyond the range", [](Parts& p) { p.track.GetGridObj()->m_GridRect.left = INT_MIN; }},
      {"a grid's value infinite", [](Parts& p) { p.track.GetGridObj()->m_RightValue = kInf; }},
      {"a depth tick length beyond the range", [](Parts& p) { p.track.m_nDepthTickLen[1] = INT_MAX; }},
      {"a well's scale 1:1e300", [](Parts& p) { p.well.m_DepthScale = 1e300; }},
      {"a zone of the plot's well list at 1e300", [](Parts& p) {
         auto* zones = new CPtrArray;
         zones->Add(new ZONE_RANGE{"Z1", 1e300, 1e301});
         p.doc.AddWellName(p.well.m_WellName, zones);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = SaveEdited(data, "damaged.cvf", c.edit);
    ASSERT_FALSE(path.empty());
    boxes.Clear();
    EXPECT_EQ(Open(path), nullptr);
    EXPECT_TRUE(ShownFailedToOpen());
  }
  // The page's own rectangle, changed in the file: laying out a page that big would overflow first.
  const std::string path = SaveEdited(data, "page.cvf", [](Parts&) {});
  ASSERT_FALSE(path.empty());
  CCorvaneDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  CRect page = doc->GetRect();
  doc->OnCloseDocument();
  std::vector<BYTE> bytes = ReadBytes(path);
  CRect far = page;
  far.bottom = INT_MAX;
  ASSERT_TRUE(ReplaceRect(bytes, page, far));
  WriteBytes(path, bytes);
  boxes.Clear();
  EXPECT_EQ(Open(path), nullptr);
  EXPECT_TRUE(ShownFailedToOpen());
}

TEST_F(DamagedPlotTest, FontsAndPensBeyondWhatADeviceDrawsAreClampedAndDrawn) {
  const std::string path = SaveEdited(data, "fonts.cvf", [](Parts& p) {
    p.curve.m_SymbolPenWidth = INT_MAX;
    p.curve.m_LineWidth = 65535;
    // Formats are handed to the C formatting functions: only one number's conversion is taken.
    p.curve.m_ValueFormat = "%s%s%n";
    p.track.m_TitleFont.lfHeight = INT_MIN;
    p.track.m_TitleFont.lfEscapement = INT_MIN;
    p.track.m_TitleFont.lfWidth = INT_MAX;
    p.track.m_FramePen.lopnWidth.x = INT_MAX;
    p.curve.m_HeadFont.lfHeight = INT_MAX;
    p.curve.m_HeadPen.lopnWidth.x = INT_MIN;
  });
  ASSERT_FALSE(path.empty());
  CCorvaneDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  CTrackObj* track = FirstTrack(doc->Wells().front());
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->m_TitleFont.lfHeight, -corvane::kMaxFontSize);
  EXPECT_EQ(track->m_TitleFont.lfWidth, corvane::kMaxFontSize);
  EXPECT_EQ(track->m_TitleFont.lfEscapement, INT_MIN % 3600);
  EXPECT_EQ(track->m_FramePen.lopnWidth.x, corvane::kMaxPenWidth);
  CCurveObj* curve = FirstCurve(track);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->m_HeadFont.lfHeight, corvane::kMaxFontSize);
  EXPECT_EQ(curve->m_HeadPen.lopnWidth.x, 0);
  EXPECT_EQ(curve->m_SymbolPenWidth, corvane::kMaxPenWidth);
  EXPECT_EQ(curve->m_LineWidth, corvane::kMaxPenWidth);
  EXPECT_EQ(curve->m_ValueFormat, "%8.3f");
  // The page prints, on paper and on an image, without a value out of its range.
  EXPECT_GT(PrintFirstPage(FirstView(doc)).ops, 0u);
}

TEST_F(DamagedPlotTest, GridsOfAbsurdDensityDrawBoundedByThePage) {
  struct Case {
    const char* what;
    Edit edit;
  };
  const Case cases[] = {
      {"10,000 small-grid columns in dots", [](Parts& p) {
         CGridObj& grid = *p.track.GetGridObj();
         grid.m_bSmallGrid = 1;
         grid.m_nSmallGridStyle = SMALL_GRID_DOT;
         grid.m_nSubColumns = 10000;
         grid.m_nPartCount = 60000;
       }},
      {"a small-grid dot at every plot unit", [](Parts& p) {
         CGridObj& grid = *p.track.GetGridObj();
         grid.m_bSmallGrid = 1;
         grid.m_nSmallGridStyle = SMALL_GRID_DOT;
         grid.m_nPartCount = 1;
         grid.m_nSubColumns = 10000;
         grid.m_nSubRows = 10000;
       }},
      {"two billion small-grid rows in lines", [](Parts& p) {
         CGridObj& grid = *p.track.GetGridObj();
         grid.m_bSmallGrid = 1;
         grid.m_nSmallGridStyle = SMALL_GRID_LINE;
         grid.m_nSubRows = INT_MAX;
       }},
      {"whole-depth lines at 1:1e9 over a billion metres", [](Parts& p) {
         // Without depth columns and depth bars: their scales are bounded elsewhere.
         p.well.m_bShowDepth = 0;
         POSITION pos = p.well.GetObjList().GetHeadPosition();
         while (pos)
           if (auto* t = dynamic_cast<CTrackObj*>(p.well.GetObjList().GetNextObj(pos))) t->m_bShowDepth = 0;
         RemoveDepthBars(&p.well);
         p.well.SetDepth(-5e8, 5e8);
         p.well.m_DepthScale = 1e9;
         p.well.OnChangeDepC(1e9 * 0.000254, p.well.GetRect().top);
         p.track.GetGridObj()->m_nThinInterval = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = SaveEdited(data, "dense.cvf", c.edit);
    ASSERT_FALSE(path.empty());
    CCorvaneDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    // A page holds 827 x 1169 plot units: no grid draws more than a few operations a unit row and column.
    EXPECT_LT(PrintFirstPage(FirstView(doc)).points, 827u * 1169u / 4);
    // Nor more than a few a pixel on a small image of 82 x 116 pixels, where a pixel is 10 x 10 units.
    EXPECT_LT(PrintFirstPage(FirstView(doc), 10).points, 82u * 116u * 2);
    doc->OnCloseDocument();
  }
}

TEST_F(DamagedPlotTest, VerticalLinesFinerThanAUnitAreDrawnOnceAColumnAKind) {
  // 65,535 parts with the widest pens, every second or fifth line a major one:
  // the kinds interleave, so no two neighbours share a column and a kind.
  const std::string plain = SaveEdited(data, "plain.cvf", [](Parts&) {});
  ASSERT_FALSE(plain.empty());
  CCorvaneDoc* doc = Open(plain);
  ASSERT_NE(doc, nullptr);
  const size_t baseline = PrintFirstPage(FirstView(doc)).ops;
  doc->OnCloseDocument();
  for (int majorPart : {2, 5}) {
    SCOPED_TRACE(majorPart);
    const std::string path = SaveEdited(data, "lines.cvf", [majorPart](Parts& p) {
      CGridObj& grid = *p.track.GetGridObj();
      grid.m_bShowVertLine = 1;
      grid.m_nPartCount = 65535;
      grid.m_nMajorPart = majorPart;
      grid.m_MinorPen.lopnWidth.x = grid.m_MajorPen.lopnWidth.x = corvane::kMaxPenWidth;
    });
    ASSERT_FALSE(path.empty());
    doc = Open(path);
    ASSERT_NE(doc, nullptr);
    CGridObj* grid = FirstTrack(doc->Wells().front())->GetGridObj();
    ASSERT_NE(grid, nullptr);
    // A line a kind and a unit column, each at most a pen choice, a move and a line.
    const size_t columns = static_cast<size_t>(grid->m_GridRect.Width()) + 1;
    EXPECT_LE(PrintFirstPage(FirstView(doc)).ops, baseline + 2 * 3 * columns);
    doc->OnCloseDocument();
  }
}

TEST_F(DamagedPlotTest, TrajectoryCountsWithNoSamplesBehindThemReadOnlyWhatIsStored) {
  struct Case {
    const char* what;
    std::vector<float> samples;  // from the top, the rest stored as nothing
    size_t mostOffsets;
  };
  // Two billion samples of 0.5 m each, of which none or a hundred are stored.
  const Case cases[] = {{"none stored", {}, 0}, {"a hundred stored", std::vector<float>(100, 3.0f), 1u << 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = temp.File("T.vok");
    std::filesystem::remove(file);
    CVokFixture fixture(file);
    fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d); })
        .Curve("HOFS", "M", 1000, 1000 + 0.5 * (2e9 - 1), 0.5, c.samples);
    ASSERT_TRUE(fixture.Build());
    const std::string path = SaveEdited(file, "trace.cvf", [](Parts& p) {
      p.doc.m_ViewDirection = "HOFS";
      p.doc.m_nViewScale = 500;
      p.well.m_bShowTrace = 1;
    });
    ASSERT_FALSE(path.empty());
    CCorvaneDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    CWellObj* well = doc->Wells().front();
    EXPECT_LE(well->GetTraceOffsets().size(), c.mostOffsets);
    EXPECT_LT(PrintFirstPage(FirstView(doc)).points, 827u * 1169u / 4);
    doc->OnCloseDocument();
  }
}

TEST_F(DamagedPlotTest, ATrajectoryFinerThanAPlotUnitIsWalkedOnceAUnitOverTheShownPart) {
  // A thousand steps a metre, 10,000 m long: ten million samples, a block of them stored.
  const std::string file = temp.File("F.vok");
  CVokFixture fixture(file);
  fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d); })
      .Curve("HOFS", "M", 1000, 11000, 0.001, [](double d) { return float((d - 1000) * 0.5); });
  ASSERT_TRUE(fixture.Build());
  const std::string path = SaveEdited(file, "fine.cvf", [](Parts& p) {
    p.doc.m_ViewDirection = "HOFS";
    p.doc.m_nViewScale = 500;
    p.well.m_bShowTrace = 1;
    p.well.SetDepth(1000, 11000);
  });
  ASSERT_FALSE(path.empty());
  CCorvaneDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->Wells().front()->DrawsAlongTrace());
  // Tracks' frames and grids bend along the hole on the page: at most a point a unit row each.
  const PageDrawing drawn = PrintFirstPage(FirstView(doc));
  EXPECT_GT(drawn.longest, 100u);
  EXPECT_LE(drawn.longest, static_cast<size_t>(CPlotExporter::PageLength()) + 3);
  doc->OnCloseDocument();
}

}  // namespace
