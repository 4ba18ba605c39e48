#pragma once
// CDepthBarObj: a depth bar, a narrow vertical object in a track that draws
// a depth scale of its own over its body, by the depth-scale rule of the
// track's depth column, in measured depth or, where the data file holds a
// usable "TVD", in vertical depth. It is a zone list that uses none of the
// zone editing: its hit test is the object base's, so every gesture acts on
// the bar as a whole, and it draws no zones. Its sheet carries its scale page.
//
// Sources by concern: DepthBarObj.cpp (members, record, creation, sheet),
// DepthBarDraw.cpp (drawing).
#include "module/annotations/zones/DepthZoneObj.h"
#include "module/objects/track/DepthScale.h"

class CDepthBarObj : public CDepthZoneObj {
  DECLARE_SERIAL(CDepthBarObj)

 public:
  CDepthBarObj();

  // ---- operations it overrides
  using CDepthZoneObj::CreateObj;
  int CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) override;
  void Serialize(CArchive& ar) override;
  void Draw(CDraxelView* view, CDC* dc) override;
  void DrawFrame(CDC* dc) override;
  void DrawClient(CDC* dc) override;
  int Properties(CDraxelView* view) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;

  // The bar's scale: label colour and font, label position, depth type,
  // tick intervals, lengths and pens, real-depth flag.
  DEPTH_SCALE m_DepthScale;

  static const char kVersion[];
  // The alias text shown in the head: "深度棒".
  static constexpr UINT kAliasStringId = 7232;
  // Head of a new object.
  static constexpr int kHeadWidth = 40;
  static constexpr int kHeadHeight = 100;

 private:
  // The head moved below the body, as the heads drawn there too stand.
  CRect BottomHead() const;
};
