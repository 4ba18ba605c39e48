/*
 * Edits a curve's scale, line, symbol and head settings on working copies and shows them in a
 * small preview. OnInitDialog copies the curve's fields into the page, the control handlers update
 * single copies and invalidate the window, and OnPaint redraws the preview from them. The curve
 * itself changes only in OnOK, so leaving the page without it keeps the old settings. Fonts, unit,
 * name and head visibility are not edited here, and the preview reads them from the curve
 * directly.
 */
#include "module/curves/CurvePage.h"

#include <cstdlib>
#include <initializer_list>

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurveSymbol.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/gdi/LineDDA.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowDC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"

IMPLEMENT_DYNAMIC(CCurvePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCurvePage, CPropertyPage)
  ON_BN_CLICKED(IDC_CURVE_LINE_COLOR, OnLineColor)
  ON_BN_CLICKED(IDC_CURVE_SYMBOL_PEN_COLOR, OnSymbolPenColor)
  ON_BN_CLICKED(IDC_CURVE_SYMBOL_FILL_COLOR, OnSymbolFillColor)
  ON_CBN_SELCHANGE(IDC_CURVE_LINE_STYLE, OnSelchangeLineStyle)
  ON_CBN_SELCHANGE(IDC_CURVE_SYMBOL_TYPE, OnSelchangeSymbolType)
  ON_CBN_SELCHANGE(IDC_CURVE_HEAD_STYLE, OnSelchangeHeadStyle)
  ON_EN_CHANGE(IDC_CURVE_LINE_WIDTH, OnChangeLineWidth)
  ON_EN_CHANGE(IDC_CURVE_SYMBOL_RADIUS, OnChangeSymbolRadius)
  ON_EN_CHANGE(IDC_CURVE_SYMBOL_PEN_WIDTH, OnChangeSymbolPenWidth)
  ON_BN_CLICKED(IDC_CURVE_DRAW_LINE, OnDrawModeClicked)
  ON_BN_CLICKED(IDC_CURVE_DRAW_STICK, OnDrawModeClicked)
  ON_BN_CLICKED(IDC_CURVE_DRAW_POINTS, OnDrawModeClicked)
  ON_BN_CLICKED(IDC_CURVE_SCALE_IN_FILL, OnDrawModeClicked)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
// The preview's inset inside its frame, and where its head part ends.
constexpr int kInsetX = 6;
constexpr int kInsetY = 4;
constexpr int kSamplePoints = 6;
constexpr COLORREF kScaleFillColour = 0x808080;

void Text(CDC* dc, int x, int y, UINT align, const CString& text) {
  dc->SetTextAlign(align);
  dc->TextOut(x, y, text);
}

// A line in the line pen: patterned step by step, solid otherwise.
void PenLine(CDC* dc, CLinePen& pen, const CPoint& from, const CPoint& to) {
  if (pen.HasPattern()) {
    // The callback gets the address of this local, which is fine because LineDDA makes its calls
    // before it returns.
    tagLINE line{&pen, dc};
    LineDDA(from.x, from.y, to.x, to.y, CWellObj::PatternStepProc, reinterpret_cast<LPARAM>(&line));
    return;
  }
  CPen solid(PS_SOLID, pen.m_nWidth, pen.m_Color);
  CSelectGuard<CPen> guard(*dc, &solid);
  dc->MoveTo(from);
  dc->LineTo(to);
}

void FillList(CWnd& page, UINT id, std::initializer_list<const char*> items) {
  // The order of the items is part of the data: DDX_CBIndex exchanges their position, which is
  // stored as the curve's scale type, operation, head style or symbol type. Reordering a list
  // would change the meaning of stored curves. Emptying the box first avoids doubled entries.
  auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id)));
  if (!box) return;
  box->ResetContent();
  for (const char* item : items) box->AddString(item);
}

CSpinButtonCtrl* Spin(CWnd& page, UINT id) {
  return dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(id)));
}
}  // namespace

// Keeps the bare pointer and uses it without a test, so the curve must be non-null and outlive the
// page.
CCurvePage::CCurvePage(CCurveObj* curve) : CPropertyPage(IDD_CURVE_PAGE), m_pCurve(curve) {}

void CCurvePage::DoDataExchange(CDataExchange* pDX) {
  // The controls are attached before any values move, because the line style box is used through
  // its member at the end of this method. The colour buttons are only attached here; their colours
  // travel through PickColour and OnInitDialog.
  DDX_Control(pDX, IDC_CURVE_LINE_COLOR, m_LineColorButton);
  DDX_Control(pDX, IDC_CURVE_SYMBOL_PEN_COLOR, m_SymbolPenColorButton);
  DDX_Control(pDX, IDC_CURVE_SYMBOL_FILL_COLOR, m_SymbolFillColorButton);
  DDX_Control(pDX, IDC_CURVE_LINE_STYLE, m_LineStyleBox);
  DDX_Text(pDX, IDC_CURVE_LEFT_VALUE, m_LeftValue);
  DDX_Text(pDX, IDC_CURVE_RIGHT_VALUE, m_RightValue);
  DDX_CBIndex(pDX, IDC_CURVE_SCALE_TYPE, m_ScaleType);
  DDX_Text(pDX, IDC_CURVE_SECOND_SCALE, m_SecondScale);
  // Stands directly behind the field it checks, since a failed check reports on the control
  // exchanged last.
  DDV_MinMaxShort(pDX, m_SecondScale, -kSecondScaleLimit, kSecondScaleLimit);
  DDX_CBIndex(pDX, IDC_CURVE_OPERATION, m_CurveOperation);
  DDX_CBIndex(pDX, IDC_CURVE_HEAD_STYLE, m_ScaleHeadStyle);
  DDX_Text(pDX, IDC_CURVE_LINE_WIDTH, m_LineWidth);
  DDX_CBIndex(pDX, IDC_CURVE_SYMBOL_TYPE, m_SymbolType);
  DDX_Text(pDX, IDC_CURVE_SYMBOL_RADIUS, m_SymbolRadius);
  DDX_Text(pDX, IDC_CURVE_SYMBOL_PEN_WIDTH, m_SymbolPenWidth);
  DDX_Check(pDX, IDC_CURVE_DRAW_LINE, m_bLine);
  DDX_Check(pDX, IDC_CURVE_DRAW_STICK, m_bStick);
  DDX_Check(pDX, IDC_CURVE_DRAW_POINTS, m_bPoints);
  DDX_Check(pDX, IDC_CURVE_SCALE_IN_FILL, m_bScaleInFill);
  if (pDX->m_bSaveAndValidate) {
    // A negative result means no style is selected; the previous style is then kept.
    if (m_LineStyleBox.GetLineStyle() >= 0) m_LineStyle = m_LineStyleBox.GetLineStyle();
  } else {
    m_LineStyleBox.SetLineStyle(m_LineStyle);
  }
}

BOOL CCurvePage::OnInitDialog() {
  // The copies are loaded before the base call, because that call runs the first exchange and
  // would otherwise put the page's initial values into the controls.
  const CCurveObj& c = *m_pCurve;
  m_LeftValue = c.m_LeftValue;
  m_RightValue = c.m_RightValue;
  m_ScaleType = c.m_ScaleType;
  m_SecondScale = c.m_SecondScale;
  m_CurveOperation = c.m_CurveOperation;
  m_ScaleHeadStyle = c.m_ScaleHeadStyle;
  m_LineWidth = static_cast<short>(c.m_LineWidth);
  m_LineColor = c.m_LineColor;
  m_LineStyle = c.m_LineStyle;
  m_SymbolType = c.m_SymbolType;
  m_SymbolRadius = c.m_SymbolRadius;
  m_SymbolPenWidth = c.m_SymbolPenWidth;
  m_SymbolPenColor = c.m_SymbolPenColor;
  m_SymbolFillColor = c.m_SymbolFillColor;
  m_bLine = c.m_bLine;
  m_bStick = c.m_bStick;
  m_bPoints = c.m_bPoints;
  m_bScaleInFill = c.m_bScaleInFill;
  CPropertyPage::OnInitDialog();  // attaches the controls
  m_LineColorButton.SetColour(m_LineColor);
  m_SymbolPenColorButton.SetColour(m_SymbolPenColor);
  m_SymbolFillColorButton.SetColour(m_SymbolFillColor);
  // The lists can be filled only now that the controls are attached. The first exchange therefore
  // ran before these entries existed, and UpdateData below repeats it to select the right ones.
  FillList(*this, IDC_CURVE_SCALE_TYPE, {"线性", "对数"});
  FillList(*this, IDC_CURVE_OPERATION, {"常规", "加法", "减法", "绝对值", "阶梯"});
  FillList(*this, IDC_CURVE_HEAD_STYLE, {"常规", "现代", "紧凑"});
  FillList(*this, IDC_CURVE_SYMBOL_TYPE, {"矩形", "菱形", "圆圈", "三角", "星号"});
  m_LineStyleBox.SetStyleKind(LINE_STYLE_KIND_LINE);
  m_LineStyleBox.Fill();
  const UINT spins[3][2] = {{IDC_CURVE_LINE_WIDTH_SPIN, IDC_CURVE_LINE_WIDTH},
                            {IDC_CURVE_SYMBOL_RADIUS_SPIN, IDC_CURVE_SYMBOL_RADIUS},
                            {IDC_CURVE_SYMBOL_PEN_WIDTH_SPIN, IDC_CURVE_SYMBOL_PEN_WIDTH}};
  for (const auto& s : spins) {
    // A spin control that the dialog lacks is skipped. The buddy is the edit field the arrows
    // change, and its change notification then refreshes the preview.
    if (CSpinButtonCtrl* spin = Spin(*this, s[0])) {
      spin->SetBuddy(GetDlgItem(static_cast<int>(s[1])));
      spin->SetRange32(kSpinLowest, kSpinHighest);
    }
  }
  UpdateData(FALSE);
  if (m_pCurve->IsGridCurve()) {
    // A grid curve is a vertical line: it has no sticks or symbols.
    for (UINT id : {IDC_CURVE_DRAW_STICK, IDC_CURVE_DRAW_POINTS, IDC_CURVE_SYMBOL_TYPE, IDC_CURVE_SYMBOL_RADIUS,
                    IDC_CURVE_SYMBOL_RADIUS_SPIN, IDC_CURVE_SYMBOL_PEN_WIDTH, IDC_CURVE_SYMBOL_PEN_WIDTH_SPIN,
                    IDC_CURVE_SYMBOL_PEN_COLOR, IDC_CURVE_SYMBOL_FILL_COLOR}) {
      if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(FALSE);
    }
  }
  return TRUE;
}

void CCurvePage::OnOK() {
  // Copies the members as they stand and performs no exchange, so the controls must have been read
  // into them before this runs.
  CCurveObj& c = *m_pCurve;
  c.m_LeftValue = m_LeftValue;
  c.m_RightValue = m_RightValue;
  c.m_ScaleType = static_cast<WORD>(m_ScaleType);
  c.m_CurveOperation = static_cast<WORD>(m_CurveOperation);
  c.m_SecondScale = m_SecondScale;
  c.m_LineColor = m_LineColor;
  c.m_SymbolPenColor = m_SymbolPenColor;
  c.m_SymbolFillColor = m_SymbolFillColor;
  c.m_LineStyle = static_cast<WORD>(m_LineStyle);
  c.m_LineWidth = static_cast<WORD>(m_LineWidth);
  c.m_ScaleHeadStyle = m_ScaleHeadStyle;
  c.m_bScaleInFill = m_bScaleInFill;
  c.m_SymbolType = m_SymbolType;
  c.m_SymbolRadius = m_SymbolRadius;
  c.m_bStick = m_bStick;
  c.m_bLine = m_bLine;
  c.m_bPoints = m_bPoints;
  c.m_SymbolPenWidth = m_SymbolPenWidth;
  // A curve that draws nothing would vanish from the plot: it keeps its line.
  if (!c.m_bLine && !c.m_bStick && !c.m_bPoints) c.m_bLine = 1;
  SetModified();
}

// ---- handlers --------------------------------------------------------------------------

void CCurvePage::PickColour(CColorPickerButton& button, COLORREF& copy) {
  // The colour is copied into the page's member because the data exchange does not carry it; OnOK
  // and the preview both read the member.
  button.ChooseColour();
  copy = button.GetColour();
  Preview();
}

void CCurvePage::OnLineColor() { PickColour(m_LineColorButton, m_LineColor); }
void CCurvePage::OnSymbolPenColor() { PickColour(m_SymbolPenColorButton, m_SymbolPenColor); }
void CCurvePage::OnSymbolFillColor() { PickColour(m_SymbolFillColorButton, m_SymbolFillColor); }

void CCurvePage::OnSelchangeLineStyle() {
  if (m_LineStyleBox.GetLineStyle() >= 0) m_LineStyle = m_LineStyleBox.GetLineStyle();
  Preview();
}

void CCurvePage::OnSelchangeSymbolType() {
  // GetCurSel gives -1 when nothing is selected, and the last valid type then stays.
  if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_CURVE_SYMBOL_TYPE))))
    if (box->GetCurSel() >= 0) m_SymbolType = box->GetCurSel();
  Preview();
}

void CCurvePage::OnSelchangeHeadStyle() {
  if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_CURVE_HEAD_STYLE))))
    if (box->GetCurSel() >= 0) m_ScaleHeadStyle = box->GetCurSel();
  Preview();
}

template <class T>
void CCurvePage::TakeNumber(UINT id, T& copy) {
  // Reads this one field with atoi instead of exchanging the whole page, so half-typed input
  // raises no message while the user types. An empty field gives 0 and "12x" gives 12. If the
  // control is missing, the copy keeps its value.
  if (!GetDlgItem(static_cast<int>(id))) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  copy = static_cast<T>(std::atoi(text.c_str()));
  Preview();
}

void CCurvePage::OnChangeLineWidth() { TakeNumber(IDC_CURVE_LINE_WIDTH, m_LineWidth); }
void CCurvePage::OnChangeSymbolRadius() { TakeNumber(IDC_CURVE_SYMBOL_RADIUS, m_SymbolRadius); }
void CCurvePage::OnChangeSymbolPenWidth() { TakeNumber(IDC_CURVE_SYMBOL_PEN_WIDTH, m_SymbolPenWidth); }

void CCurvePage::OnDrawModeClicked() {
  // One handler serves all four check boxes, so it reads them all whichever was clicked.
  m_bLine = IsDlgButtonChecked(static_cast<int>(IDC_CURVE_DRAW_LINE));
  m_bStick = IsDlgButtonChecked(static_cast<int>(IDC_CURVE_DRAW_STICK));
  m_bPoints = IsDlgButtonChecked(static_cast<int>(IDC_CURVE_DRAW_POINTS));
  m_bScaleInFill = IsDlgButtonChecked(static_cast<int>(IDC_CURVE_SCALE_IN_FILL));
  Preview();
}

void CCurvePage::Preview() {
  // Change notifications can arrive while the page has no window, when there is nothing to
  // invalidate.
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CCurvePage::OnPaint() {
  // Created before the early return on purpose: its constructor and destructor validate the update
  // region, and without them Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  CWnd* frame = GetDlgItem(static_cast<int>(IDC_CURVE_PREVIEW));
  if (!frame) return;
  CRect r;
  frame->GetWindowRect(&r);
  // The frame's rectangle comes in screen coordinates, while the paint DC draws in the page's
  // client coordinates.
  ScreenToClient(&r);
  DrawPreview(&dc, r);
}

// ---- the preview -----------------------------------------------------------------------

void CCurvePage::DrawPreview(CDC* dc, const CRect& frame) const {
  CRect r = frame;
  r.DeflateRect(kInsetX, kInsetY);
  // The head takes the top third. A frame from 0 to 98 shrinks to 4 to 94, so the split lies at 4
  // + 90 / 3 = 34. With the head hidden the sample still starts there.
  const int split = r.top + r.Height() / 3;
  // One pen serves both parts, so each part restarts it before drawing its own line.
  CLinePen pen(m_LineStyle, m_LineWidth, m_LineColor);
  const int mode = dc->SetBkMode(TRANSPARENT);
  const UINT align = dc->GetTextAlign();
  const COLORREF colour = dc->GetTextColor();
  if (m_pCurve->m_bShowHead) DrawHeadPreview(dc, CRect(r.left, r.top, r.right, split), pen);
  DrawSamplePreview(dc, CRect(r.left, split, r.right, r.bottom), pen);
  dc->SetTextColor(colour);
  dc->SetTextAlign(align);
  dc->SetBkMode(mode);
}

void CCurvePage::DrawHeadPreview(CDC* dc, const CRect& head, CLinePen& pen) const {
  const CCurveObj& c = *m_pCurve;
  const int split = head.bottom;
  if (m_bScaleInFill) {
    CBitmapBrush grey(MakeLogSymbol("LITH", 0, kScaleFillColour, 0xFFFFFF, 1), dc);
    // In the modern style the grey stops at the scale line, leaving the unit and values below it
    // on plain background; the other styles fill the whole head.
    FillBox(head.left, head.top, head.right, m_ScaleHeadStyle == CURVE_HEAD_MODERN ? split - 16 : split, &grey, dc);
  }
  // The fonts are declared before the guards so that they are destroyed after them; a font must
  // not be deleted while it is selected in the DC.
  CFont scaleFont, headFont;
  scaleFont.CreateFontIndirect(&c.m_ScaleFont);
  headFont.CreateFontIndirect(&c.m_HeadFont);
  CSelectGuard<CFont> fontGuard(*dc, &scaleFont);
  dc->SetTextColor(c.m_LineColor);
  const int centre = (head.left + head.right) / 2;
  // Equal ends describe no scale, so the numbers are left out and only the line, unit and name
  // appear.
  const bool values = m_LeftValue != m_RightValue;
  const CString left = dtos(m_LeftValue), right = dtos(m_RightValue);
  pen.Restart();
  switch (m_ScaleHeadStyle) {
    case CURVE_HEAD_MODERN: {
      // The name sits above the line, the unit and end values below it. With the split at 34 the
      // line is at 18, the lower texts start at 19 and the name ends at 17.
      DrawHorLine(head.left, head.right, split - 16, &pen, dc);
      Text(dc, centre, split - 15, TA_TOP | TA_CENTER, c.m_Unit);
      if (values) {
        Text(dc, head.left + 2, split - 15, TA_TOP | TA_LEFT, left);
        Text(dc, head.right - 2, split - 15, TA_TOP | TA_RIGHT, right);
      }
      CSelectGuard<CFont> nameFont(*dc, &headFont);
      Text(dc, centre, split - 17, TA_BOTTOM | TA_CENTER, c.GetDisplayName());
      break;
    }
    case CURVE_HEAD_COMPACT: {
      const int y = split - 16;
      DrawHorLine(head.left + 4, head.right - 4, y, &pen, dc);
      // This guard lasts to the end of the case, so the unit and values are drawn in the head font
      // too, and the height below is measured in it.
      CSelectGuard<CFont> nameFont(*dc, &headFont);
      Text(dc, centre, split - 17, TA_BOTTOM | TA_CENTER, c.GetDisplayName());
      // The end values are centred on the line itself, so their background must be opaque to blot
      // it out behind the digits. The earlier mode is put back before leaving.
      const int opaque = dc->SetBkMode(OPAQUE);
      Text(dc, centre, split - 15, TA_TOP | TA_CENTER, c.m_Unit);
      if (values) {
        const int half = dc->GetTextExtent("M").cy / 2;
        Text(dc, head.left + 4, y - half, TA_TOP | TA_LEFT, left);
        Text(dc, head.right - 4, y - half, TA_TOP | TA_RIGHT, right);
      }
      dc->SetBkMode(opaque);
      break;
    }
    default: {
      const int y = split - 6;
      DrawHorLine(head.left, head.right, y, &pen, dc);
      Text(dc, centre, split - 8, TA_BOTTOM | TA_CENTER, c.m_Unit);
      if (values) {
        Text(dc, head.left + 2, split - 8, TA_BOTTOM | TA_LEFT, left);
        Text(dc, head.right - 2, split - 8, TA_BOTTOM | TA_RIGHT, right);
      }
      // Measured while the scale font is still selected, because it stands for the height of the
      // unit row that the name must clear. With the split at 34 and a height of 12, the line is at
      // 28 and the name ends at 16, or at 22 when there is no unit.
      const int textHeight = dc->GetTextExtent("M").cy;
      CSelectGuard<CFont> nameFont(*dc, &headFont);
      Text(dc, centre, y - (c.m_Unit.IsEmpty() ? textHeight / 2 : textHeight), TA_BOTTOM | TA_CENTER,
           c.GetDisplayName());
      break;
    }
  }
}

void CCurvePage::DrawSamplePreview(CDC* dc, const CRect& body, CLinePen& pen) const {
  const int width = body.Width();
  CPoint points[kSamplePoints];
  // Starts in the middle and moves right by a fifth of the width, wrapping at the right edge. For
  // a body from 0 to 100 the X values are 50, 70, 90, 10, 30 and 50, so the sample also shows a
  // jump back across the column.
  int x = body.left + width / 2;
  for (int i = 0; i < kSamplePoints; ++i) {
    // Dividing by one less than the number of points puts the first on the top edge and the last
    // on the bottom edge.
    points[i] = CPoint(x, body.top + body.Height() * i / (kSamplePoints - 1));
    x += width / 5;
    if (x > body.right) x -= width;
  }
  if (m_bLine) {
    pen.Restart();
    for (int i = 1; i < kSamplePoints; ++i) PenLine(dc, pen, points[i - 1], points[i]);
  }
  if (m_bStick) {
    CPen solid(PS_SOLID, m_LineWidth, m_LineColor);
    CSelectGuard<CPen> guard(*dc, &solid);
    // Leaves out the first and last points, whose sticks would lie on the body's top and bottom
    // edges. Sticks use a solid pen whatever the line style.
    for (int i = 1; i < kSamplePoints - 1; ++i) {
      dc->MoveTo(body.left, points[i].y);
      dc->LineTo(points[i]);
    }
  }
  if (m_bPoints) {
    CPen outline(PS_SOLID, m_SymbolPenWidth, m_SymbolPenColor);
    CBrush inside(m_SymbolFillColor);
    CSelectGuard<CPen> penGuard(*dc, &outline);
    CSelectGuard<CBrush> brushGuard(*dc, &inside);
    // Symbols come last so that they lie over the line and the sticks.
    for (const CPoint& p : points) corvane::curves::DrawCurveSymbol(dc, m_SymbolType, p, m_SymbolRadius);
  }
}
