#pragma once
// CCurveFill: one fill of a curve: the area between the curve and another
// curve of its track (named by its display name), the curve's own mirror
// image (the curve's own display name), or an edge of the column ("LEDG",
// "REDG"), painted with a pattern of the symbol group "LITH". Stored inside
// its curve's record; the two pointers are rebuilt after loading.
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/VersionTag.h"
#include "platform/core/WinTypes.h"
#include "suite/drawres/LogSymbol.h"

class CCurveObj;

// Targets that stand for the column's edges.
extern const char kFillLeftEdge[];   // "LEDG"
extern const char kFillRightEdge[];  // "REDG"

// Sides of a fill, seen from the curve.
constexpr WORD CURVE_FILL_LEFT = 0;
constexpr WORD CURVE_FILL_RIGHT = 1;
constexpr WORD CURVE_FILL_BOTH = 2;

class CCurveFill : public CObject {
  DECLARE_SERIAL(CCurveFill)

 public:
  CCurveFill() = default;
  // Copies every field, both pointers included.
  CCurveFill(const CCurveFill& other) = default;
  CCurveFill& operator=(const CCurveFill& other) = default;

  void Serialize(CArchive& ar) override;
  bool IsEdgeFill() const { return m_Target == kFillLeftEdge || m_Target == kFillRightEdge; }
  // The pattern brush's symbol with a pattern index clamped to 0..255.
  LOGSYMBOL GetLogSymbol(int pattern) const;

  COLORREF m_ForeColor = 0;
  COLORREF m_BackColor = 0xFFFFFF;
  WORD m_Pattern = 0;                 // index in the symbol group "LITH"
  WORD m_FillSide = CURVE_FILL_RIGHT;
  int m_BkMode = 1;                   // 1 transparent, 2 opaque
  CCurveObj* m_pCurve = nullptr;      // the owning curve
  CCurveObj* m_pFillCurve = nullptr;  // the curve the target names, once resolved
  CString m_Source;                   // display name of the owning curve
  CString m_Target;                   // display name of the other curve, or "LEDG" / "REDG"
  CString m_PatternCurve;             // data-file curve whose values choose the pattern, or empty
  CString m_Description;              // legend text in the head

  static const char kVersion[];  // "3.0   "
};
