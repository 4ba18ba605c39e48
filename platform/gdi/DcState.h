#pragma once
#include <vector>

#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RegionShape.h"

class CPen;
class CBrush;
class CFont;
class CBitmap;

// Everything SaveDC keeps. Selected objects are held as copies of their
// descriptions, so drawing never reads an object the caller has deleted.
struct DcState {
  PenDesc pen;
  BrushDesc brush;
  LOGFONT font;
  CPen* penObject = nullptr;
  CBrush* brushObject = nullptr;
  CFont* fontObject = nullptr;
  CBitmap* bitmapObject = nullptr;

  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  CPoint position;
  CPoint brushOrg;  // device units

  int mapMode = MM_TEXT;
  CPoint windowOrg;
  CPoint viewportOrg;
  CSize windowExt{1, 1};
  CSize viewportExt{1, 1};

  // Device-unit shapes whose intersection is the clip area; none: no clipping.
  std::vector<RegionShape> clip;
};
