// The channel editor's preview and the style page's preview in each head
// style, drawn on the Cairo backend into curve-pages.png in the build tree
// for people to look at.
#include <cmath>
#include <string>

#include "CurveTestSupport.h"
#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveIds.h"
#include "module/curves/CurvePage.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "render/ImageDC.h"

namespace {

using CurvePagesImage = CurveTest;

// The canvas has to hold the previews with their offsets: the last style preview starts at 250 + 2
// * 170 = 590 and ends at 750, and the editor's ends at y = 400.
constexpr int kWidth = 760;
constexpr int kHeight = 420;
const CRect kEditorPreview(0, 0, 200, 380);
const CRect kStylePreview(0, 0, 160, 180);

// The data swings between 20 and 100 around 60, so the editor's preview has a wavy line to show.
TEST_F(CurvePagesImage, TheEditorsPreviewAndTheStylePreviewsDraw) {
  const std::string path = File("pages.vok");
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("GR", "API", 1000, 1100, 0.125,
                         [](double d) { return static_cast<float>(60 + 40 * std::sin((d - 1000) * 1.3)); })
                  .Build());
  CImageDC image(kWidth, kHeight, 96);
  ASSERT_TRUE(image.IsOk());
  image.FillSolidRect(CRect(0, 0, kWidth, kHeight), 0xF0F0F0);

  CCurveEditDlg editor(path.c_str());
  editor.m_CurveName = "GR";
  // The script is queued before DoModal and its action runs while the dialog is open, when the
  // grid exists. The selection is made before the drawing so that the preview is drawn with it.
  AfxScriptedDialogRunner().Script(IDD_CURVE_EDIT, DialogScript()
                                                       .Do([&](CWnd&) {
                                                         editor.m_Grid.SetSelectedRange(12, 0, 20, 1);
                                                         // The previews draw in coordinates of their own
                                                         // frame; moving the origin places them on the
                                                         // canvas.
                                                         image.SetViewportOrg(20, 20);
                                                         editor.DrawPreview(&image, kEditorPreview);
                                                       })
                                                       .Ok());
  editor.DoModal();

  CTrackObj* track = NewTrack();
  CCurveObj* curve = AddCurve(track, path, "GR");
  curve->m_Unit = "API";
  // This page is never opened. DrawPreview works from its members, so setting them directly is
  // enough.
  CCurvePage page(curve);
  page.m_LeftValue = 0;
  page.m_RightValue = 150;
  page.m_LineColor = 0x0000C0;
  page.m_LineWidth = 2;
  page.m_bStick = 1;
  page.m_bPoints = 1;
  page.m_SymbolType = 2;
  page.m_SymbolRadius = 4;
  page.m_SymbolPenColor = 0x000000;
  page.m_SymbolFillColor = 0x00C0FF;
  const int styles[] = {CURVE_HEAD_NORMAL, CURVE_HEAD_MODERN, CURVE_HEAD_COMPACT};
  for (int i = 0; i < 3; ++i) {
    page.m_ScaleHeadStyle = styles[i];
    // Only the modern head, at index 1, gets its scale in the fill.
    page.m_bScaleInFill = i == 1;
    image.SetViewportOrg(250 + i * 170, 20);
    image.FillSolidRect(kStylePreview, 0xFFFFFF);
    page.DrawPreview(&image, kStylePreview);
  }
  // The loops below read in canvas coordinates. With the last origin left in place they would be
  // off by 590 and 20.
  image.SetViewportOrg(0, 0);
  ASSERT_TRUE(image.WritePng(std::string(CURVE_IMAGE_DIR) + "/curve-pages.png"));

  // The band line of the editor's preview is red; the style previews show their pens.
  int red = 0;
  // The row lies one fixed row height below the preview's top. Of its 200 pixels at least 151 must
  // be red, which leaves up to 49 for other ink.
  for (int x = 20; x < 220; ++x) red += image.GetPixel(x, 20 + editor.m_Grid.GetFixedRowHeight()) == 0x0000FF;
  EXPECT_GT(red, 150);
  // Only the first style preview is counted. It was painted white before drawing, so a pixel of
  // another colour is ink.
  int inked = 0;
  for (int y = 20; y < 200; ++y)
    for (int x = 250; x < 410; ++x) inked += image.GetPixel(x, y) != 0xFFFFFF;
  EXPECT_GT(inked, 200);
}

}  // namespace
