// Sidewall cores on the recording context: where each core stands, cores
// that would overlap set side by side, their colours, whole symbols or rows
// by the context and the scale factor; hit codes, menus and the tool tip.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/PopupMenuHost.h"
#include "suite/drawres/SymbolLib.h"

namespace {

class SwallCoreDrawTest : public ZoneListTest {
 protected:
  SwallCoreDrawTest() {
    cores = AddList<CSwallCoreObj>(0, 50);
    const SymbolBitmap* symbol = GetSymbolLib()->GetSymbolBitmap(CSwallCoreObj::kShowGroup, 0);
    EXPECT_NE(symbol, nullptr);
    if (symbol) size = symbol->Size();
  }
  void AddCore(float depth, int oilGas = 0, int lithology = 0) {
    cores->m_Points.push_back(
        new SWALL_CORE_POINT(CoreRecord(static_cast<int>(cores->m_Points.size()) + 1, depth, oilGas, lithology)));
  }
  // The symbol fills drawn, in order.
  static std::vector<const RecordedOp*> SymbolFills(const CRecordingDC& dc) {
    std::vector<const RecordedOp*> fills;
    for (const RecordedOp* op : dc.OpsOfKind(DrawKind::FillRect))
      if (op->brush && op->brush->style == BS_PATTERN) fills.push_back(op);
    return fills;
  }
  std::vector<std::string> MenuAt(const CPoint& point) {
    AfxScriptedPopupMenu().Clear();
    cores->OnRButtonDown(view, 0, point);
    if (AfxScriptedPopupMenu().Shown().empty()) return {};
    return Texts(AfxScriptedPopupMenu().Shown()[0].items);
  }

  CSwallCoreObj* cores = nullptr;
  CSize size;  // of every core symbol, in device cells
};

TEST_F(SwallCoreDrawTest, CoresOneUnitApartStandSideBySideAndSelectedOnesAreRed) {
  AddCore(10);     // y 1100
  AddCore(10.01f);  // y 1101
  AddCore(30);     // y 3100: far from both
  Select(cores->m_SelPointIndex, {1});
  CRecordingDC dc;
  cores->DrawClient(&dc);
  const int w = size.cx, h = size.cy;
  const int left = 300 + 4;
  ASSERT_EQ(cores->m_CoreRects.size(), 3u);
  EXPECT_EQ(cores->m_CoreRects[0], CRect(left, 1100 - h, left + w + 4, 1100 + h + 2));
  EXPECT_EQ(cores->m_CoreRects[1], CRect(left + w + 4, 1101 - h, left + 2 * (w + 4), 1101 + h + 2));
  EXPECT_EQ(cores->m_CoreRects[2], CRect(left, 3100 - h, left + w + 4, 3100 + h + 2));
  // Each core: its show at the rectangle's top, its lithology below it.
  const std::vector<const RecordedOp*> fills = SymbolFills(dc);
  ASSERT_EQ(fills.size(), 6u);
  EXPECT_EQ(fills[0]->rect, CRect(left, 1100 - h, left + w, 1100));
  EXPECT_EQ(fills[1]->rect, CRect(left, 1099, left + w, 1099 + h));
  EXPECT_EQ(fills[2]->rect.left, left + w + 4);
  const COLORREF colours[6] = {0x000000, 0x000000, 0x0000FF, 0x0000FF, 0x000000, 0x000000};
  for (size_t i = 0; i < fills.size(); ++i) EXPECT_EQ(fills[i]->state.textColor, colours[i]) << i;
  // Drawn inside the body's clip, the context as it was afterwards.
  for (const RecordedOp* op : fills) EXPECT_EQ(op->state.clipBox, CRect(300, 100, 400, 4000));  // the body in the device
  EXPECT_EQ(dc.SavedDepth(), 0);
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST_F(SwallCoreDrawTest, WholeSymbolsWhenPrintingOrAtTheNaturalScaleElseRowByRow) {
  AddCore(10);  // y 1100
  struct Case {
    const char* what;
    DcKind kind;
    int scaleFactor;
    bool rows;
    int unitsPerCell;  // device cells per plot unit
  };
  const Case cases[] = {
      {"screen at 100 %", DcKind::Screen, 100, false, 1},
      {"screen at 75 %", DcKind::Screen, 75, true, 1},
      {"printer at 75 %, two cells a unit", DcKind::Printer, 75, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc->m_nScaleFactor = c.scaleFactor;
    CRecordingDC dc(c.kind);
    if (c.unitsPerCell != 1) {
      dc.SetMapMode(MM_ANISOTROPIC);
      dc.SetWindowExt(1, 1);
      dc.SetViewportExt(c.unitsPerCell, c.unitsPerCell);
    }
    cores->DrawClient(&dc);
    const int w = size.cx / c.unitsPerCell, h = size.cy / c.unitsPerCell;
    ASSERT_EQ(cores->m_CoreRects.size(), 1u);
    EXPECT_EQ(cores->m_CoreRects[0], CRect(304, 1100 - h, 304 + w + 4, 1100 + h + 2));
    const std::vector<const RecordedOp*> fills = SymbolFills(dc);
    if (!c.rows) {
      ASSERT_EQ(fills.size(), 2u);
      EXPECT_EQ(fills[0]->rect, CRect(304, 1100 - h, 304 + w, 1100));
      EXPECT_EQ(fills[1]->rect, CRect(304, 1099, 304 + w, 1099 + h));
      continue;
    }
    // One row a plot unit: the show's rows above the depth, the lithology's from it.
    ASSERT_EQ(fills.size(), static_cast<size_t>(2 * size.cy));
    for (int r = 0; r < size.cy; ++r) {
      EXPECT_EQ(fills[static_cast<size_t>(r)]->rect, CRect(304, 1100 - h + r, 304 + size.cx, 1101 - h + r));
      EXPECT_EQ(fills[static_cast<size_t>(size.cy + r)]->rect, CRect(304, 1100 + r, 304 + size.cx, 1101 + r));
    }
    EXPECT_EQ(fills[0]->state.brushOrg, CPoint(304, 1100)) << "the patterns line up on the depth";
  }
}

TEST_F(SwallCoreDrawTest, HitCodesAndMenus) {
  AddCore(10);  // y 1100
  AddCore(20);  // y 2100
  CRecordingDC dc;
  cores->DrawClient(&dc);
  const CPoint onCore(310, 1100), offCores(380, 1500), outside(500, 1500);
  struct Case {
    bool selectedList;
    std::vector<int> selected;
    CRect band;
    CPoint point;
    int code;
    int current;
  };
  const Case cases[] = {
      {false, {}, CRect(), onCore, 5, 0},
      {false, {}, CRect(), offCores, 8, -1},
      {false, {}, CRect(), outside, -1, 99},
      {true, {}, CRect(), offCores, 7, -1},
      {true, {0}, CRect(), onCore, 5, 0},
      {true, {0, 1}, CRect(300, 1099, 400, 2101), onCore, 6, 0},
      {true, {0, 1}, CRect(300, 1099, 400, 2101), offCores, 6, -1},
      {true, {0, 1}, CRect(300, 1099, 400, 2101), CPoint(380, 2200), 7, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " selected " << c.selectedList);
    cores->SetSelect(nullptr, c.selectedList);
    Select(cores->m_SelPointIndex, c.selected);
    cores->m_DragRect = c.band;
    cores->m_nCurPoint = 99;
    EXPECT_EQ(cores->HitTest(view, c.point), c.code);
    EXPECT_EQ(cores->m_nCurPoint, c.current);
  }
  cores->m_DragRect.SetRectEmpty();
  // On a core the core's menu, also while the list is not selected; away
  // from the cores the add menu on a selected list, nothing on another.
  cores->SetSelect(nullptr, FALSE);
  EXPECT_EQ(MenuAt(onCore), (std::vector<std::string>{"删除(&D)", "特性(&P)"}));
  EXPECT_EQ(cores->m_nClickY, 1100);
  EXPECT_TRUE(MenuAt(offCores).empty());
  cores->SetSelect(nullptr, TRUE);
  EXPECT_EQ(MenuAt(offCores), std::vector<std::string>{"增加(&A)"});
  EXPECT_EQ(cores->m_nClickY, 1500);
  EXPECT_EQ(MenuAt(onCore), (std::vector<std::string>{"删除(&D)", "特性(&P)"}));
}

TEST_F(SwallCoreDrawTest, TheToolTipNamesTheDepthTheLithologyAndTheShow) {
  AddCore(10.53f, 2, 3);  // y 1153
  AddCore(20, 2, 99);     // a lithology the library does not name
  CRecordingDC dc;
  cores->DrawClient(&dc);
  CString text;
  CRect at(310, 1153, 311, 1154);
  EXPECT_TRUE(cores->OnToolTip(view, at, text));
  EXPECT_EQ(text.str(), "深度:10.5 岩性:细砂岩 油气显示:油浸");
  at = CRect(310, 2100, 311, 2101);
  EXPECT_TRUE(cores->OnToolTip(view, at, text));
  EXPECT_EQ(text.str(), "深度:20 油气显示:油浸");
}

}  // namespace
