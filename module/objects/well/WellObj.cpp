#include "module/objects/well/WellObj.h"

#include "platform/gdi/DC.h"
#include "suite/drawres/FillFunctions.h"

IMPLEMENT_SERIAL(CWellObj, CTrackObj, 0)

const char CWellObj::kVersion[] = "3.10  ";

CWellObj::CWellObj() {
  m_ClassName = "CWellObj";
  m_Version = kVersion;
}

// Without a trajectory the hole is straight.
int CWellObj::GetOffsetX(double) const { return 0; }

void CWellObj::DrawVertivalLine(CDC* dc, int x, int y1, int y2) {
  dc->MoveTo(x, y1);
  dc->LineTo(x, y2);
}

void CWellObj::DrawHorizontalLine(CDC* dc, int x1, int x2, int y) {
  dc->MoveTo(x1, y);
  dc->LineTo(x2, y);
}

void CWellObj::OffsetFillBox(CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush) {
  FillBox(left, top, right, bottom, brush, dc);
}
