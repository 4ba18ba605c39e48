// One well of the demo data along its bent trajectory with every line form,
// fill and head style, a fill legend and a gap, drawn on the Cairo backend
// into curves.png and curves.pdf in the build tree for people to look at.
#include <string>

#include "CurveTestSupport.h"
#include "module/objects/grid/GridObj.h"
#include "render/ImageDC.h"
#include "render/PdfDC.h"
#include "suite/datalib/fixture/DemoWell.h"

namespace {

using CurveImage = CurveTest;

// The window is 50 m high. Both ends go to the well with SetDepth and reach the tracks and curves
// from there, so the range is changed here alone. It has to keep the density gap at 2101 to 2106 m
// in view, or the picture loses the case.
constexpr double kTop = 2080;
constexpr double kBottom = 2130;
// 0.000254 m is a hundredth of an inch, so this is metres of depth per logical unit: 0.0508 at
// 1:200. The 50 m shown take 50 / 0.0508, about 984 units, of the 1109 units between the well's
// top and bottom edges.
constexpr double kDepC = 200 * 0.000254;  // 1:200
// Page sizes count hundredths of an inch, the unit that DrawPage sets up: 8.27 by 11.69 inches is
// A4 upright.
constexpr int kPageWidth = 827;
constexpr int kPageLength = 1169;

// An aggregate filled by position: a caller stops after the last field it wants to change and the
// rest keep their defaults. Reordering the fields would silently change the meaning of the lists
// in SampleWell.
struct CurveLook {
  const char* name;
  float left, right;
  // COLORREF holds red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
  COLORREF colour;
  int headStyle = CURVE_HEAD_MODERN;
  WORD scale = CURVE_SCALE_LINEAR;
  WORD lineStyle = 1;
  short second = 0;
  WORD operation = CURVE_OP_NORMAL;
};

// Builds a curve from its parent track, which must already have its well name, depth scale and
// depth range, because they are copied from it here. The looks are set first, then the depths,
// then the curve joins the track. SetWellName comes last since it reads the data for the name and
// range set before.
CCurveObj* Add(CTrackObj* track, CCorvaneDoc& doc, const CurveLook& look, const char* unit) {
  auto* curve = new CCurveObj;
  const CRect head = track->GetHeadRect();
  curve->CreateObj(track->m_WellName, look.name, CRect(head.left, head.top, head.right, head.top + 10), track, &doc);
  curve->m_VokObjName = look.name;
  curve->m_Unit = unit;
  curve->m_LeftValue = look.left;
  curve->m_RightValue = look.right;
  curve->m_LineColor = look.colour;
  curve->m_ScaleHeadStyle = look.headStyle;
  curve->m_ScaleType = look.scale;
  curve->m_LineStyle = look.lineStyle;
  curve->m_SecondScale = look.second;
  curve->m_CurveOperation = look.operation;
  curve->m_HeadTextColor = look.colour;
  curve->OnChangeDepC(track->GetDepC(), 0);
  curve->SetDepth(track->m_TopDepth, track->m_BottomDepth);
  track->AddObj(curve, PARENT_TYPE_LAYOUT);
  curve->SetWellName(track->m_WellName);
  return curve;
}

// Puts the fill on the curve and then resolves it by name. FindAllFillCurve drops a target that
// the track does not have, so a target curve must be added before this call. The edges LEDG and
// REDG and the curve's own name need no other curve.
CCurveFill* FillOf(CCurveObj* curve, const char* target, int pattern, COLORREF fore, COLORREF back, WORD side,
                   const char* legend) {
  auto* fill = new CCurveFill;
  fill->m_Target = target;
  fill->m_Pattern = static_cast<WORD>(pattern);
  fill->m_ForeColor = fore;
  fill->m_BackColor = back;
  // Mode 2 is opaque: the back colour is painted behind the pattern.
  fill->m_BkMode = 2;
  fill->m_FillSide = side;
  fill->m_Description = legend;
  curve->AddFillCurve(fill);
  curve->FindAllFillCurve();
  return fill;
}

// Gives the track the well's depth scale, depth range and full client height. It joins the well
// before it gets the well's name, and Add may only be called on it afterwards.
CTrackObj* AddTrack(CWellObj* well, CCorvaneDoc& doc, int left, int width, const char* title) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(well->GetDepC(), 0);
  const CRect client = well->GetClientRect();
  track->CreateObj(CRect(left, client.top, left + width, client.bottom), nullptr, &doc, well->m_TopDepth,
                   well->m_BottomDepth);
  track->m_Title = title;
  if (CGridObj* grid = track->GetGridObj()) grid->m_nPartCount = 5;
  well->AddObj(track, PARENT_TYPE_LAYOUT);
  track->SetWellName(well->m_WellName);
  return track;
}

CWellObj* SampleWell(CCorvaneDoc& doc, const std::string& path) {
  doc.SetRect(CRect(0, 0, kPageWidth, kPageLength));
  doc.m_ViewDirection = "XE";
  doc.m_nViewScale = 2000;
  auto* well = new CWellObj;
  well->OnChangeDepC(kDepC, 0);
  // The width is 40 units for the depth track's side plus four tracks of 170, together 720 from x
  // = 30 to 750. A fifth track needs this sum changed too.
  well->CreateObj(path.c_str(), CRect(30, 30, 30 + 40 + 4 * 170, kPageLength - 30), nullptr, &doc);
  well->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  well->OnShowDepth(1);
  well->SetDepth(kTop, kBottom);
  well->m_bShowTrace = 1;
  well->InitWellTrace();
  doc.AddObj(well);

  const int left = well->GetClientRect().left + CTrackObj::kDepthWidth;
  CTrackObj* correlation = AddTrack(well, doc, left, 170, "自然伽马");
  CTrackObj* resistivity = AddTrack(well, doc, left + 170, 170, "电阻率");
  CTrackObj* porosity = AddTrack(well, doc, left + 340, 170, "孔隙度");
  CTrackObj* forms = AddTrack(well, doc, left + 510, 170, "线型");

  CCurveObj* gr = Add(correlation, doc, {"GR", 0, 150, 0x006000}, "API");
  FillOf(gr, "LEDG", 8, 0x40A0C0, 0xE8F4FF, CURVE_FILL_BOTH, "泥岩");
  Add(correlation, doc, {"SP", -80, 20, 0x0000C0, CURVE_HEAD_NORMAL}, "mV");
  CCurveObj* cal = Add(correlation, doc, {"CAL", 6, 16, 0x404040, CURVE_HEAD_COMPACT, CURVE_SCALE_LINEAR, 2}, "in");
  // CAL as its own target fills between the curve and its mirror image, which draws the outline of
  // the hole.
  FillOf(cal, "CAL", 0, 0xD8D8D8, 0xD8D8D8, CURVE_FILL_BOTH, "井眼");

  Add(resistivity, doc, {"RT", 0.2f, 2000, 0x0000FF, CURVE_HEAD_MODERN, CURVE_SCALE_LOG}, "ohm.m");
  Add(resistivity, doc, {"RXO", 0.2f, 2000, 0xC00000, CURVE_HEAD_MODERN, CURVE_SCALE_LOG, 3}, "ohm.m");
  // The name is a number, which makes this a grid curve; the test below does not count it.
  CCurveObj* grid = Add(resistivity, doc, {"50", 0, 100, 0x808080, 7}, "");
  FillOf(grid, "REDG", 0, 0xF0F0F0, 0xF0F0F0, CURVE_FILL_BOTH, "");
  grid->m_bFillInHead = 0;

  // The left end is the larger one, so the values grow towards the left, against DEN. CNL has to
  // come before the fill of DEN that names it.
  CCurveObj* cnl = Add(porosity, doc, {"CNL", 45, -15, 0xFF0000}, "%");
  CCurveObj* den = Add(porosity, doc, {"DEN", 1.95f, 2.95f, 0x0000FF}, "g/cm^3");
  FillOf(den, "CNL", 5, 0x00C0FF, 0xFFFFFF, CURVE_FILL_LEFT, "气层");
  // The fill finds CNL by name, not through this pointer; the cast only stops an unused variable
  // warning.
  static_cast<void>(cnl);

  Add(forms, doc, {"AC", 200, 300, 0x008080, CURVE_HEAD_MODERN, CURVE_SCALE_LINEAR, 1, 2}, "us/m");
  CCurveObj* bars = Add(forms, doc, {"CNL", 0, 60, 0x800080, CURVE_HEAD_COMPACT, CURVE_SCALE_LINEAR, 1, 0,
                                     CURVE_OP_STEP}, "H~2O");
  // The alias changes the displayed name only. m_VokObjName stays CNL and still picks the data.
  bars->SetObjAliasName("CNL阶梯");
  CCurveObj* points = Add(forms, doc, {"GR", 0, 150, 0x004080, CURVE_HEAD_NORMAL}, "API");
  points->SetObjAliasName("GR点");
  points->m_bLine = 0;
  points->m_bPoints = 1;
  points->m_bStick = 1;
  points->m_SymbolType = 1;
  points->m_SymbolRadius = 2;
  points->m_SymbolFillColor = 0x80C0FF;
  points->m_SymbolPenColor = 0x004080;
  return well;
}

// Maps 100 logical units to one inch of dpi pixels, so the same page comes out equally large at 96
// and 600 dpi. The mapping mode is set first because GDI ignores extents in a fixed mode such as
// MM_TEXT.
void DrawPage(CDC& dc, CCorvaneDoc& doc, int dpi) {
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(dpi, dpi);
  POSITION pos = doc.GetObjList().GetHeadPosition();
  while (pos) doc.GetObjList().GetNextObj(pos)->Draw(nullptr, &dc);
}

TEST_F(CurveImage, ASampleWellIsWrittenToPngAndPdf) {
  const std::string path = File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(path));
  CWellObj* well = SampleWell(doc, path);
  ASSERT_NE(well, nullptr);

  // The page in pixels at 96 dpi: 827 * 96 / 100 = 793 and 1169 * 96 / 100 = 1122, both cut down
  // to whole pixels.
  CImageDC image(kPageWidth * 96 / 100, kPageLength * 96 / 100, 96);
  DrawPage(image, doc, 96);
  ASSERT_TRUE(image.WritePng(std::string(CURVE_IMAGE_DIR) + "/curves.png"));
  {
    CPdfDC pdf(std::string(CURVE_IMAGE_DIR) + "/curves.pdf", kPageWidth, kPageLength);
    ASSERT_TRUE(pdf.IsOk()) << pdf.ErrorText();
    DrawPage(pdf, doc, 600);
    EXPECT_EQ(pdf.EndDoc(), 1);
  }

  // Every curve found its data; the density curve's gap (2101 to 2106 m) leaves its column blank there.
  int curves = 0;
  // Walks the object tree from the well down with an explicit stack, so curves are found at
  // whatever depth they hang.
  std::vector<CDrawObj*> stack = {well};
  while (!stack.empty()) {
    CDrawObj* obj = stack.back();
    stack.pop_back();
    if (auto* curve = dynamic_cast<CCurveObj*>(obj); curve && !curve->IsGridCurve()) {
      ++curves;
      EXPECT_EQ(curve->m_bNoData, 0) << curve->GetDisplayName().str();
    }
    POSITION pos = obj->GetObjList().GetHeadPosition();
    while (pos) stack.push_back(obj->GetObjList().GetNextObj(pos));
  }
  // Three in the first track, two in each of the next two without the grid curve, and three in the
  // last.
  EXPECT_EQ(curves, 10);
  doc.DeleteContents();
}

}  // namespace
