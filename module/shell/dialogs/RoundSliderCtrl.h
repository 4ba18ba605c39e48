#pragma once
// CRoundSliderCtrl: a slider shown as a dial with a knob on its rim; the
// position runs once round the dial. Drawn with shaded rings; the mouse
// moves the knob to the angle of the pointer, the keys step it round.
#include "platform/core/GdiRecords.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Rgn.h"
#include "platform/ui/SliderCtrl.h"

class CDC;

class CRoundSliderCtrl : public CSliderCtrl {
  DECLARE_DYNAMIC(CRoundSliderCtrl)

 public:
  CRoundSliderCtrl();
  ~CRoundSliderCtrl() override;

  // ---- operations, in their slot order
  virtual void SetValueFormat(const CString& format);
  virtual CString GetValueFormat() const;
  virtual void SetKnobRadius(int radius);
  virtual int GetKnobRadius() const;
  virtual void SetDragByKnob(BOOL byKnob);
  virtual BOOL GetDragByKnob() const;
  virtual void SetZeroAngle(int angle);
  virtual int GetZeroAngle() const;
  virtual void SetInverted(BOOL inverted);
  virtual BOOL GetInverted() const;
  virtual void SetInnerKnob(BOOL inner);
  virtual BOOL GetInnerKnob() const;
  virtual void SetDialColor(COLORREF color);
  virtual void SetKnobColor(COLORREF color);
  virtual void SetTextColor(COLORREF color);
  virtual void SetFontWeight(BYTE weight);
  virtual void SetFontUnderline(BOOL underline);
  virtual void SetFontItalic(BOOL italic);
  virtual void SetFontSize(int size);
  virtual void SetFontName(const CString& name);
  // The position written with the value format.
  virtual CString GetValueText() const;
  virtual void RecreateFont();
  // Geometry and window shape from the client rectangle.
  virtual void ReconstructControl();
  // Moves the position to the angle of a client point; TRUE when it changed.
  virtual BOOL SetKnobFromPoint(CPoint point);
  // WM_HSCROLL to the parent: the code, the position and this control.
  virtual void NotifyParent(int code);

  // ---- geometry, for drawing and for tests
  // The angle in degrees, clockwise from the top, at which a position is shown.
  int PositionAngle(int pos) const;
  // The position that a client point points at.
  int PointPosition(CPoint point) const;
  // The knob's centre for the present position.
  CPoint KnobCenter() const;
  CPoint GetCenter() const { return m_ptCenter; }
  int GetDialRadius() const { return m_nRadius; }
  BOOL IsDragging() const { return m_bDragging; }

 protected:
  void OnCreatedFromTemplate() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  DECLARE_MESSAGE_MAP()

 private:
  // The range and steps a new control starts with, then its geometry.
  void Init();
  void Draw(CDC& dc);
  // A circle of radius r round c, shaded from colour a (lit, top left) to b.
  static void DrawCircle(CDC& dc, CPoint c, int r, COLORREF a, COLORREF b);
  // A circle in one colour, every second step: the focus mark.
  static void DrawDottedCircle(CDC& dc, CPoint c, int r, COLORREF color);

  CPoint m_ptCenter;
  CPoint m_ptKnobCenter;
  int m_nRadius = 0;
  CRgn m_rgn;
  int m_nZero = 0;
  BYTE m_bInverted = 0;
  CString m_strText = "%ld";
  int m_nKnobRadius = 7;
  BYTE m_bDragging = 0;
  BYTE m_bDragByKnob = 0;
  BYTE m_bDragChanged = 0;
  BYTE m_bInnerKnob = 0;
  LOGFONT m_lf;
  CFont m_font;
  COLORREF m_crText;
  CBrush m_brKnob;
  CBrush m_brDial;
};
