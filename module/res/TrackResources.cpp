// Resources of the track and its grid: the strings of its sheet, its
// status texts and its messages, its dialogs and the pictures of its size
// dialogs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ModuleResources.h"
#include "module/res/TrackSubObjectMenu.h"
#include "module/objects/grid/GridIds.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MenuResource.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/WindowStyles.h"
#include "suite/plotbase/PlotBaseIds.h"

CString LoadModuleString(UINT id) {
  // Registration is requested on every call, so a string can be loaded however early the caller
  // runs. This relies on RegisterModuleResources accepting repeated calls.
  RegisterModuleResources();
  CString text;
  // The return value is not looked at, so a caller gets no sign of an id that was not found apart
  // from the text itself.
  text.LoadString(id);
  return text;
}

namespace {
using namespace corvane::menus;
using namespace corvane::controls;

// Adds the tab stop that the buttons, check boxes and radios here have in common. Group boxes are
// built with Control directly, because a frame must not take the focus.
DialogControlTemplate Button(const char* text, UINT id, DWORD style, CRect rect) {
  return Control("Button", text, id, style | WS_TABSTOP, rect);
}

DialogTemplate TrackBasePage() {
  DialogTemplate t;
  t.caption = "基本";
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 150);
  t.fontName = "宋体";
  // WS_GROUP on the left radio opens the set of three and WS_GROUP on the depth range box closes
  // it, so the three exclude one another and nothing else. The depth slider is declared as an
  // empty Static, which draws no slider itself; code that takes over this control has to supply
  // the drawing and the mouse handling.
  t.controls = {
      Button("显示抬头(&T)", IDC_TRACK_SHOW_TITLE, BS_AUTOCHECKBOX, CRect(14, 12, 110, 24)),
      Button("显示深度(&D)", IDC_TRACK_SHOW_DEPTH, BS_AUTOCHECKBOX, CRect(130, 12, 230, 24)),
      Control("Button", "深度区位置", 0xFFFF, BS_GROUPBOX, CRect(7, 32, 243, 60)),
      Button("左边(&L)", IDC_TRACK_DEPTH_LEFT, BS_AUTORADIOBUTTON | WS_GROUP, CRect(14, 44, 80, 56)),
      Button("右边(&R)", IDC_TRACK_DEPTH_RIGHT, BS_AUTORADIOBUTTON, CRect(90, 44, 156, 56)),
      Button("中间(&C)", IDC_TRACK_DEPTH_CENTRE, BS_AUTORADIOBUTTON, CRect(166, 44, 232, 56)),
      Control("Button", "深度范围", 0xFFFF, BS_GROUPBOX | WS_GROUP, CRect(7, 68, 243, 140)),
      Control("Static", "", IDC_DEPTH_SLIDER, WS_TABSTOP, CRect(14, 82, 236, 132)),
  };
  return t;
}

// Must directly follow its edit in the control list, because UDS_AUTOBUDDY adopts the control
// created just before it.
DialogControlTemplate SpinFor(UINT id, CRect rect) {
  return Control("msctls_updown32", "", id, UDS_SETBUDDYINT | UDS_AUTOBUDDY, rect);
}

DialogTemplate DepthPage() {
  DialogTemplate t;
  t.caption = "深度棒";
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 200);
  t.fontName = "宋体";
  // The width and length edits are read-only, so the user changes them with the arrows, while the
  // interval can also be typed. A combo box's height includes its dropped list, which is why the
  // level box runs from 8 to 70 and overlaps the rows below. The label and depth type radios are
  // separate sets, each opened by WS_GROUP on its first radio; WS_GROUP on the check box ends the
  // second set.
  t.controls = {
      Label("条例(&I)", CRect(10, 10, 50, 22)),
      Control("ComboBox", "", IDC_DEPTH_LEVEL, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, CRect(52, 8, 120, 70)),
      Label("颜色(&C)", CRect(10, 28, 50, 40)),
      Button("", IDC_DEPTH_COLOR, BS_PUSHBUTTON, CRect(52, 26, 120, 40)),
      Label("间隔(&S)", CRect(10, 46, 50, 58)),
      Edit(IDC_DEPTH_INTERVAL, CRect(52, 44, 110, 58), ES_NUMBER),
      SpinFor(IDC_DEPTH_INTERVAL_SPIN, CRect(110, 44, 120, 58)),
      Label("宽度(&W)", CRect(10, 64, 50, 76)),
      Edit(IDC_DEPTH_WIDTH, CRect(52, 62, 110, 76), ES_READONLY),
      SpinFor(IDC_DEPTH_WIDTH_SPIN, CRect(110, 62, 120, 76)),
      Label("长度(&L)", CRect(10, 82, 50, 94)),
      Edit(IDC_DEPTH_LENGTH, CRect(52, 80, 110, 94), ES_READONLY),
      SpinFor(IDC_DEPTH_LENGTH_SPIN, CRect(110, 80, 120, 94)),
      Control("Button", "深度值(&D)", 0xFFFF, BS_GROUPBOX, CRect(7, 100, 123, 140)),
      Button("无", IDC_DEPTH_LABEL_NONE, BS_AUTORADIOBUTTON | WS_GROUP, CRect(12, 112, 60, 124)),
      Button("中间", IDC_DEPTH_LABEL_MIDDLE, BS_AUTORADIOBUTTON, CRect(64, 112, 118, 124)),
      Button("左边", IDC_DEPTH_LABEL_LEFT, BS_AUTORADIOBUTTON, CRect(12, 126, 60, 138)),
      Button("右边", IDC_DEPTH_LABEL_RIGHT, BS_AUTORADIOBUTTON, CRect(64, 126, 118, 138)),
      Control("Button", "深度(&D)", 0xFFFF, BS_GROUPBOX | WS_GROUP, CRect(7, 144, 123, 190)),
      Button("斜深", IDC_DEPTH_TYPE_MEASURED, BS_AUTORADIOBUTTON | WS_GROUP, CRect(12, 154, 60, 166)),
      Button("垂深", IDC_DEPTH_TYPE_VERTICAL, BS_AUTORADIOBUTTON, CRect(64, 154, 118, 166)),
      Button("斜深标注垂深", IDC_DEPTH_TYPE_BOTH, BS_AUTORADIOBUTTON, CRect(12, 168, 118, 180)),
      Button("显示真实深度值", IDC_DEPTH_REAL, BS_AUTOCHECKBOX | WS_GROUP, CRect(130, 178, 243, 190)),
      Label("预览&P)", CRect(130, 6, 243, 16)),
      Control("Static", "", IDC_DEPTH_PREVIEW, SS_BLACKFRAME, CRect(130, 18, 243, 172)),
  };
  return t;
}

// ---- pictures of the size dialogs: a track's bands in black on white, with
// what the dialog sets between two marks and a blue double arrow.
constexpr std::uint32_t kPaper = 0xFFFFFF, kInk = 0x000000, kBand = 0xC0C0C0, kArrow = 0x0000FF;

// A small canvas that owns its pixels. Track and the two arrows draw through Fill, so clipping is
// done in one place and a shape that crosses the border is cut off instead of writing outside the
// buffer.
class Picture {
 public:
  // Width and height must not be negative. The cast to size_t comes before the multiplication, so
  // the product is not formed in int.
  Picture(int width, int height) {
    m_px.width = width;
    m_px.height = height;
    m_px.pixels.assign(static_cast<size_t>(width) * height, kPaper);
  }
  // Right and bottom are exclusive, so a line one pixel thick is written as y to y + 1, and an
  // empty or inverted rectangle paints nothing. std::max and std::min need both arguments to be of
  // one type, so the rectangle's fields and the bitmap's sizes must stay int.
  void Fill(const CRect& r, std::uint32_t colour) {
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, m_px.height); ++y)
      for (int x = std::max(r.left, 0); x < std::min(r.right, m_px.width); ++x)
        m_px.pixels[static_cast<size_t>(y) * m_px.width + x] = colour;
  }
  // A track from top to bottom: title band (grey), head band, client area.
  void Track(const CRect& body, int titleBottom, int headBottom) {
    // The grey band goes first because the outline is drawn over its edges; in the reverse order
    // the band would wipe out the top line and parts of the sides. For the body 6, 16, 50, 80 with
    // titleBottom 26 and headBottom 42, grey fills rows 16 to 25, the dividing lines are rows 26
    // and 42, and the frame runs along columns 6 and 49 and rows 16 and 79.
    Fill(CRect(body.left, body.top, body.right, titleBottom), kBand);
    Fill(CRect(body.left, body.top, body.right, body.top + 1), kInk);
    Fill(CRect(body.left, body.bottom - 1, body.right, body.bottom), kInk);
    Fill(CRect(body.left, body.top, body.left + 1, body.bottom), kInk);
    Fill(CRect(body.right - 1, body.top, body.right, body.bottom), kInk);
    Fill(CRect(body.left, titleBottom, body.right, titleBottom + 1), kInk);
    Fill(CRect(body.left, headBottom, body.right, headBottom + 1), kInk);
  }
  // From x0 to x1 at y, its heads three pixels deep.
  void ArrowAcross(int x0, int x1, int y) {
    // Both ends are included, hence x1 + 1 for the exclusive right side.
    Fill(CRect(x0, y, x1 + 1, y + 1), kArrow);
    // Each step adds a column one pixel taller on both sides, giving heights 3, 5 and 7 behind a
    // tip of one pixel. For 7, 48, 9 the left head fills columns 8 to 10, the right one 45 to 47,
    // and the tallest column covers rows 6 to 12. The ends should lie at least 7 apart, or the
    // heads run into each other.
    for (int i = 1; i <= 3; ++i) {
      Fill(CRect(x0 + i, y - i, x0 + i + 1, y + i + 1), kArrow);
      Fill(CRect(x1 - i, y - i, x1 - i + 1, y + i + 1), kArrow);
    }
  }
  // From y0 down to y1 at x.
  void ArrowDown(int x, int y0, int y1) {
    // The same construction as ArrowAcross turned by a quarter: y1 is included, and the heads
    // widen by one pixel to either side for each row away from the tip.
    Fill(CRect(x, y0, x + 1, y1 + 1), kArrow);
    for (int i = 1; i <= 3; ++i) {
      Fill(CRect(x - i, y0 + i, x + i + 1, y0 + i + 1), kArrow);
      Fill(CRect(x - i, y1 - i, x + i + 1, y1 - i + 1), kArrow);
    }
  }
  // The reference is valid only as long as the Picture. The two picture functions return
  // BitmapPixels by value, so the pixels are copied out before their local canvas is destroyed.
  const BitmapPixels& Pixels() const { return m_px; }

 private:
  BitmapPixels m_px;
};

// Measured in pixels, unlike the dialog rectangles, which are in dialog units. Both pictures share
// the size because SizeDialog reserves one fixed place for either of them.
constexpr int kPictureWidth = 56, kPictureHeight = 84;

// Bitmap 5601: the width of a track, marked above it.
BitmapPixels WidthPicture() {
  // The marks stand in columns 6 and 49, exactly over the track's left and right frame lines, and
  // the arrow runs from 7 to 48 so that it fills the space between them without touching either.
  // Moving the track means moving the marks and the arrow by the same amount.
  Picture p(kPictureWidth, kPictureHeight);
  p.Track(CRect(6, 16, 50, 80), 26, 42);
  p.Fill(CRect(6, 4, 7, 16), kInk);
  p.Fill(CRect(49, 4, 50, 16), kInk);
  p.ArrowAcross(7, 48, 9);
  return p.Pixels();
}

// Bitmap 5600: the height of the band at a track's top, marked at its left.
BitmapPixels HeightPicture() {
  // The marks lie in rows 6 and 24, level with the track's top line and the line under the grey
  // title band, and end at column 19, right beside the frame. The arrow covers rows 7 to 23
  // between them, so it measures the title band and not the whole track.
  Picture p(kPictureWidth, kPictureHeight);
  p.Track(CRect(20, 6, 52, 80), 24, 42);
  p.Fill(CRect(4, 6, 20, 7), kInk);
  p.Fill(CRect(4, 24, 20, 25), kInk);
  p.ArrowDown(11, 7, 23);
  return p.Pixels();
}

// The width and height dialogs: the picture, a value edit and the read-only
// range, in millimetres.
DialogTemplate SizeDialog(const char* caption, UINT pictureId, const char* valueLabel, UINT valueId,
                          const char* firstLabel, UINT firstId, const char* secondLabel, UINT secondId) {
  // One layout serves both dialogs; captions, labels, ids and the picture come from the caller.
  // The three value rows are 18 units apart. ES_NUMBER restricts typing to digits but does not
  // compare the value with the two limits displayed below it, so the range has to be checked by
  // the code that reads the edit.
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 200, 92);
  t.fontName = "宋体";
  // In Win32 a "#" followed by digits names a resource by its integer id, so bitmap 5601 becomes
  // "#5601". The bitmap must be registered under that number for the static to find it. The named
  // local keeps the characters alive while the control list is built.
  const std::string picture = "#" + std::to_string(pictureId);
  t.controls = {
      Control("Static", picture.c_str(), 0xFFFF, SS_BITMAP, CRect(7, 7, 47, 62)),
      Label(valueLabel, CRect(54, 10, 124, 22)),
      Edit(valueId, CRect(126, 8, 166, 22), ES_NUMBER),
      Label("毫米", CRect(170, 10, 193, 22)),
      Label(firstLabel, CRect(54, 28, 124, 40)),
      Edit(firstId, CRect(126, 26, 166, 40), ES_READONLY),
      Label("毫米", CRect(170, 28, 193, 40)),
      Label(secondLabel, CRect(54, 46, 124, 58)),
      Edit(secondId, CRect(126, 44, 166, 58), ES_READONLY),
      Label("毫米", CRect(170, 46, 193, 58)),
      Button("确定", IDOK, BS_DEFPUSHBUTTON, CRect(54, 70, 104, 84)),
      Button("取消", IDCANCEL, BS_PUSHBUTTON, CRect(116, 70, 166, 84)),
  };
  return t;
}

// One radio group: its first radio starts the group; ids and labels in the code's order.
void AddRadios(std::vector<DialogControlTemplate>& controls, std::initializer_list<std::pair<UINT, const char*>> radios,
               int x, int y, int width) {
  // Only the first radio gets WS_GROUP, and the set lasts until the next control that has it.
  // Whatever the caller appends after the radios must therefore carry WS_GROUP, or it joins this
  // set. An empty list adds nothing.
  bool first = true;
  for (const auto& [id, label] : radios) {
    controls.push_back(Button(label, id, BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0), CRect(x, y, x + width, y + 12)));
    // Radios are 12 units high and placed 13 apart, which leaves a gap of one. The eight track
    // radios starting at y = 20 end with the last one at 111 to 123.
    y += 13;
    first = false;
  }
}

DialogTemplate TrackArrangleDialog() {
  DialogTemplate t;
  t.caption = "道排列对话框";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 330, 200);
  t.fontName = "宋体";
  // A reference, so that the controls pushed below land in the template that is returned.
  auto& c = t.controls;
  c.push_back(Control("Button", "道水平排列", 0xFFFF, BS_GROUPBOX, CRect(7, 7, 67, 176)));
  AddRadios(c, {{IDC_ARR_TRACK_NONE, "不排"}, {IDC_ARR_TRACK_LEFT, "左边"}, {IDC_ARR_TRACK_RIGHT, "右边"},
                {IDC_ARR_TRACK_BOTH, "两边"}, {IDC_ARR_TRACK_CENTRE, "中间"}, {IDC_ARR_TRACK_EVEN, "均匀"},
                {IDC_ARR_TRACK_SPACING, "等间距"}, {IDC_ARR_TRACK_PROPORTIONAL, "等比例"}},
            12, 20, 50);
  c.push_back(Control("Button", "横向曲线", 0xFFFF, BS_GROUPBOX | WS_GROUP, CRect(72, 7, 252, 90)));
  c.push_back(Control("Button", "纵向曲线", 0xFFFF, BS_GROUPBOX, CRect(72, 94, 252, 176)));
  // An initializer_list does not own its elements; they live as long as the groups array below.
  // Copying a Group into something that outlives this function would leave its radios dangling.
  struct Group {
    const char* box;
    int x, y;
    std::initializer_list<std::pair<UINT, const char*>> radios;
  };
  // The four sets at y = 18 belong to the horizontal curves box and the two at y = 105 to the
  // vertical curves box. Some captions occur twice, so the ids, not the texts, tell the sets
  // apart.
  const Group groups[] = {
      {"水平排列", 76, 18, {{IDC_ARR_HH_NONE, "没有"}, {IDC_ARR_HH_LEFT, "左边"}, {IDC_ARR_HH_RIGHT, "右边"}, {IDC_ARR_HH_BOTH, "两边"}}},
      {"垂直排列", 120, 18, {{IDC_ARR_HV_NONE, "没有"}, {IDC_ARR_HV_TOP, "顶部"}, {IDC_ARR_HV_BOTTOM, "底部"}, {IDC_ARR_HV_BOTH, "上下"}}},
      {"水平对齐", 164, 18, {{IDC_ALIGN_HH_NONE, "没有"}, {IDC_ALIGN_HH_LEFT, "左边"}, {IDC_ALIGN_HH_RIGHT, "右边"}, {IDC_ALIGN_HH_BOTH, "两边"}}},
      {"垂直对齐", 208, 18, {{IDC_ALIGN_HV_NONE, "没有"}, {IDC_ALIGN_HV_TOP, "顶部"}, {IDC_ALIGN_HV_BOTTOM, "底部"}, {IDC_ALIGN_HV_BOTH, "上下"}}},
      {"水平排列", 76, 105, {{IDC_ARR_VH_NONE, "没有"}, {IDC_ARR_VH_LEFT, "左边"}, {IDC_ARR_VH_RIGHT, "右边"}, {IDC_ARR_VH_BOTH, "两边"}}},
      {"垂直对齐", 164, 105, {{IDC_ALIGN_VV_NONE, "没有"}, {IDC_ALIGN_VV_TOP, "顶部"}, {IDC_ALIGN_VV_BOTTOM, "底部"}, {IDC_ALIGN_VV_BOTH, "上下"}}},
  };
  // The box goes in before its radios, and its WS_GROUP ends the set of the previous round. A box
  // is 42 x 68: with g.y = 18 the four radios start at 30, 43, 56 and 69 and end at 81, inside the
  // bottom edge at 86. A fifth would run to 94, beyond the box and the outer frame.
  for (const Group& g : groups) {
    c.push_back(Control("Button", g.box, 0xFFFF, BS_GROUPBOX | WS_GROUP, CRect(g.x, g.y, g.x + 42, g.y + 68)));
    AddRadios(c, g.radios, g.x + 4, g.y + 12, 36);
  }
  // WS_GROUP closes the last radio set, so the arrow keys do not move from it to the buttons.
  c.push_back(Button("确定", IDOK, BS_DEFPUSHBUTTON | WS_GROUP, CRect(262, 10, 322, 24)));
  c.push_back(Button("取消", IDCANCEL, BS_PUSHBUTTON, CRect(262, 30, 322, 44)));
  return t;
}

DialogTemplate GridPage() {
  DialogTemplate t;
  t.caption = "格线";
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 200);
  t.fontName = "宋体";
  // The left and right values have no ES_NUMBER, because a scale limit may need a sign or a
  // decimal point. Line spacing and width are read-only and change through the spins placed
  // directly after them. The linear, logarithmic and dip radios form one set, which the WS_GROUP
  // of the preview ends; the set has to be opened by its first radio because check boxes and edits
  // come before it.
  t.controls = {
      Label("条例(&I):", CRect(8, 10, 50, 22)),
      Control("ComboBox", "", IDC_GRID_ITEM, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, CRect(52, 8, 120, 70)),
      Label("颜色(&C):", CRect(8, 28, 50, 40)),
      Button("", IDC_GRID_COLOR, BS_PUSHBUTTON, CRect(52, 26, 120, 40)),
      Label("风格(&S):", CRect(8, 46, 50, 58)),
      Control("ComboBox", "", IDC_GRID_LINE_STYLE, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, CRect(52, 44, 120, 100)),
      Label("间隔(&D):", CRect(8, 64, 50, 76)),
      Edit(IDC_GRID_NUMBER, CRect(52, 62, 110, 76), ES_READONLY),
      SpinFor(IDC_GRID_NUMBER_SPIN, CRect(110, 62, 120, 76)),
      Label("宽度(&W):", CRect(8, 82, 50, 94)),
      Edit(IDC_GRID_WIDTH, CRect(52, 80, 110, 94), ES_READONLY),
      SpinFor(IDC_GRID_WIDTH_SPIN, CRect(110, 80, 120, 94)),
      Button("纵线(&V)", IDC_GRID_SHOW_VERT, BS_AUTOCHECKBOX | WS_GROUP, CRect(8, 100, 60, 112)),
      Button("穿透(&T)", IDC_GRID_VERT_OVER, BS_AUTOCHECKBOX, CRect(64, 100, 120, 112)),
      Button("横线(&H)", IDC_GRID_SHOW_HORI, BS_AUTOCHECKBOX, CRect(8, 114, 60, 126)),
      Button("穿透(&P)", IDC_GRID_HORI_OVER, BS_AUTOCHECKBOX, CRect(64, 114, 120, 126)),
      Label("左值(&L):", CRect(8, 132, 50, 144)),
      Edit(IDC_GRID_LEFT_VALUE, CRect(52, 130, 120, 144)),
      Label("右值(&R):", CRect(8, 150, 50, 162)),
      Edit(IDC_GRID_RIGHT_VALUE, CRect(52, 148, 120, 162)),
      Button("线性(&G)", IDC_GRID_LINEAR, BS_AUTORADIOBUTTON | WS_GROUP, CRect(8, 168, 48, 180)),
      Button("对数(&O)", IDC_GRID_LOG, BS_AUTORADIOBUTTON, CRect(50, 168, 90, 180)),
      Button("倾角(&D)", IDC_GRID_DIP, BS_AUTORADIOBUTTON, CRect(92, 168, 132, 180)),
      Label("预览", CRect(130, 6, 243, 16)),
      Control("Static", "", IDC_GRID_PREVIEW, SS_BLACKFRAME | WS_GROUP, CRect(130, 18, 243, 164)),
      Button("设置小网格(&G)", IDC_GRID_SMALL_GRID, BS_PUSHBUTTON, CRect(150, 172, 230, 186)),
  };
  return t;
}

DialogTemplate SmallGridDialog() {
  DialogTemplate t;
  t.caption = "小网格线对话框";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 180, 150);
  t.fontName = "宋体";
  // The four numeric edits accept digits only, so no minus sign can be typed, though zero and an
  // empty text still can and are left to the code that reads them. The style combo box extends to
  // 160 in a dialog 150 high: the extra height is that of the dropped list, which opens as its own
  // window and is not cut off.
  t.controls = {
      Button("绘制小网格(&S)", IDC_SMALL_SHOW, BS_AUTOCHECKBOX, CRect(8, 8, 120, 20)),
      Label("横向格数(&H):", CRect(8, 26, 70, 38)),
      Edit(IDC_SMALL_ROWS, CRect(74, 24, 120, 38), ES_NUMBER),
      Label("纵向格数(&V):", CRect(8, 44, 70, 56)),
      Edit(IDC_SMALL_COLUMNS, CRect(74, 42, 120, 56), ES_NUMBER),
      Label("符号半径(&R):", CRect(8, 62, 70, 74)),
      Edit(IDC_SMALL_MARK_SIZE, CRect(74, 60, 120, 74), ES_NUMBER),
      Label("符号宽度(&W):", CRect(8, 80, 70, 92)),
      Edit(IDC_SMALL_PEN_WIDTH, CRect(74, 78, 120, 92), ES_NUMBER),
      Label("符号类型(&T):", CRect(8, 98, 70, 110)),
      Control("ComboBox", "", IDC_SMALL_STYLE, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, CRect(74, 96, 120, 160)),
      Label("符号颜色(&C):", CRect(8, 116, 70, 128)),
      Button("", IDC_SMALL_COLOR, BS_PUSHBUTTON, CRect(74, 114, 120, 128)),
      Button("确定", IDOK, BS_DEFPUSHBUTTON, CRect(128, 8, 172, 22)),
      Button("取消", IDCANCEL, BS_PUSHBUTTON, CRect(128, 26, 172, 40)),
  };
  return t;
}

// The context menu while graphics editing is on; the view handles its commands.
MenuResource TrackEditMenu() {
  // Built from the inside out: the submenus are created as arguments of the outer popup. Several
  // commands are written as plain numbers, so a search for a named constant does not find their
  // use here; the numbers have to match the ids the handlers use. The key names after \t are
  // display text and bind nothing.
  MenuResourceItem track = Popup(
      "道",
      {Item("剪切(&C)\tCtrl+X", ID_EDIT_CUT), Item("复制(&A)\tCtrl+C", ID_EDIT_COPY),
       Item("粘贴(&P)\tCtrl+V", ID_EDIT_PASTE),
       Popup("数据操作(&D)", {Item("产生数据表(&C)", ID_OBJECT_DATA_COPY), Item("数据粘贴(&P)", ID_OBJECT_DATA_OUTPUT),
                              Item("数据编辑(&E)...", ID_OBJECT_DATA_EDIT)}),
       Popup("对象操作(&O)", {Item("最前(&P)\tCtrl+Plus", 42503), Item("最后(&M)\tCtrl+Minus", 42504),
                              Item("前移(&L)\tPlus", 42505), Item("后移(&I)\tMinus", 42506),
                              Item("指定父对象(&K)", 42521), Item("取消父对象(&U)", 42522)}),
       TrackSubObjectMenu("子对象排列(&T)"),
       Item("宽度设置(&S)", ID_TRACK_SET_WIDTH), Item("设置抬头高度(&T)", ID_TRACK_SET_TITLE_HEIGHT),
       Item("特性(&P)...", 42507), Item("对象信息(&I)", 42581)});
  MenuResource menu;
  // The single popup is the menu's only top item, so the opener shows submenu 0 as the context
  // menu.
  menu.items.push_back(track);
  return menu;
}

void RegisterTrackResources(ResourceRegistry& registry, HINSTANCE module) {
  // One message made of three parts separated by \n, the last of which reads as a title. Changing
  // the number of parts affects whatever code shows it.
  registry.AddString(module, IDS_DEPTH_SHOW_ERROR, "该道的宽度太小\n增加道宽才能显示深度\n显示深度错误");
  registry.AddString(module, IDS_TRACK_PROPERTIES_TITLE, "道特性对话框");
  registry.AddString(module, IDS_TRACK_TITLE_FILL, "抬头区");
  registry.AddString(module, IDS_TRACK_HEAD_FILL, "刻度区");
  registry.AddString(module, IDS_TRACK_CLIENT_FILL, "绘图区");
  registry.AddString(module, IDS_TRACK_TITLE_FONT, "抬头");
  registry.AddString(module, IDS_TRACK_DEPTH_TITLE_FONT, "深度头");
  registry.AddString(module, IDS_TRACK_DEPTH_LABEL_FONT, "深度值");
  registry.AddString(module, IDS_TRACK_DEPTH_AREA, "深度区");
  registry.AddString(module, IDS_TRACK_DEFAULT_TITLE, "原始曲线道");
  // %1 takes the name of the object being resized when the status text is shown.
  registry.AddString(module, IDS_STATUS_SIZE_TITLE, "调整%1的抬头高度");
  registry.AddString(module, IDS_DEPTH_LEVEL_THIN, "细刻度");
  registry.AddString(module, IDS_DEPTH_LEVEL_MEDIUM, "中刻度");
  registry.AddString(module, IDS_DEPTH_LEVEL_THICK, "粗刻度");
  registry.Add(module, ResourceType::Dialog, IDD_TRACK_BASE_PAGE, TrackBasePage());
  registry.Add(module, ResourceType::Dialog, IDD_DEPTH_PAGE, DepthPage());
  registry.Add(module, ResourceType::Dialog, IDD_TRACK_ARRANGLE, TrackArrangleDialog());
  registry.Add(module, ResourceType::Menu, IDR_TRACK_EDIT_MENU, TrackEditMenu());
  registry.AddString(module, IDS_GRID_ITEM_MINOR, "细纵线");
  registry.AddString(module, IDS_GRID_ITEM_MAJOR, "粗纵线");
  registry.Add(module, ResourceType::Dialog, IDD_GRID_PAGE, GridPage());
  registry.Add(module, ResourceType::Dialog, IDD_SMALL_GRID, SmallGridDialog());
  // The two bitmaps are registered under the same ids that SizeDialog turns into "#number" texts
  // below. Changing an id in one place only would leave the dialog without its picture.
  registry.Add(module, ResourceType::Bitmap, IDB_WIDTH_SET, WidthPicture());
  registry.Add(module, ResourceType::Bitmap, IDB_HEIGHT_SET, HeightPicture());
  // The id order in these calls matters: the edit for the new value comes first, then the minimum,
  // then the maximum. Swapping two ids would compile, since all are UINT, and put a limit beside
  // the wrong label.
  registry.Add(module, ResourceType::Dialog, IDD_WIDTH_SET,
               SizeDialog("宽度设置对话框", IDB_WIDTH_SET, "设置宽度为(&W):", IDC_WIDTH_VALUE, "最小宽度值(&N):", IDC_WIDTH_MIN,
                          "最大宽度值(&M):", IDC_WIDTH_MAX));
  registry.Add(module, ResourceType::Dialog, IDD_HEIGHT_SET,
               SizeDialog("高度设置对话框", IDB_HEIGHT_SET, "设置高度为(&H):", IDC_HEIGHT_VALUE, "最小高度值(&M):", IDC_HEIGHT_MIN,
                          "最大高度值(&N):", IDC_HEIGHT_MAX));
}

// Runs at static initialization, before LoadModuleString can be expected to find this file's
// strings; code in other static initializers should not depend on these texts.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterTrackResources);
}  // namespace
