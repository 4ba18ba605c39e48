#pragma once
// CClipRectObj: the clip rectangle a user draws over the plot; its top and
// bottom give the depth range that data commands copy.
#include "suite/plotbase/DrawObj.h"

class CClipRectObj : public CDrawObj {
  DECLARE_SERIAL(CClipRectObj)

 public:
  CClipRectObj();
  explicit CClipRectObj(const CRect& rect);

  void Draw(CDraxelView* view, CDC* dc) override;
  CRect GetMaxRect() override;
  void Serialize(CQndArchive& ar) override;

  static const char kVersion[];
};
