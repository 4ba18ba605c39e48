#pragma once
// CSwallCoreObj: the sidewall cores of a well, a point list whose points
// are core depths. Each core is drawn as an oil/gas-show symbol over a
// lithology symbol beside the depth, its records live in the data file's
// table "Swall_Core", which is read whenever the object is bound or loaded
// and rewritten after every edit. Selecting, moving, adding and deleting
// are the point list's.
//
// Sources by concern: SwallCoreObj.cpp (members, record, edits, sheets),
// SwallCoreTable.cpp (reading and writing the table), SwallCoreDraw.cpp
// (drawing, hit codes, tool tips).
#include <vector>

#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/SwallCorePoint.h"

class CEditStep;
class CVokIO;

class CSwallCoreObj : public CDepthPointObj {
  DECLARE_SERIAL(CSwallCoreObj)

 public:
  CSwallCoreObj();
  ~CSwallCoreObj() override;

  // ---- point-list operations it overrides
  // Adds a core at the right-click depth, both symbols 0.
  void OnInsertZone() override;
  // The current core's lithology and oil/gas show, in sheet 7233.
  void OnEditPointData() override;
  // The cores from the table, in the table's order.
  void ReadZoneData() override;
  // The table rewritten from the cores, or deleted when there are none.
  void WriteZoneData() override;

  // ---- object-base operations it overrides
  using CDepthPointObj::CreateObj;
  int CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) override;
  void DrawClient(CDC* dc) override;
  int HitTest(CDraxelView* view, const CPoint& point) override;
  BOOL OnToolTip(CDraxelView* view, CRect& rect, CString& text) override;
  int Properties(CDraxelView* view) override;
  void Serialize(CArchive& ar) override;

  // The core at index; nullptr outside the list.
  SWALL_CORE_POINT* Core(int index) const;

  // Where each core was drawn last (index = point index): valid from one
  // drawing to the next, used by the hit test.
  std::vector<CRect> m_CoreRects;

  // The alias text shown in the head: "井壁取心".
  static constexpr UINT kAliasStringId = 7231;
  // The table kind, and the default table name.
  static const char kTableKind[];
  // The symbol groups of the two symbols of a core.
  static const char kShowGroup[];
  static const char kLithologyGroup[];
  // Head of a new object.
  static constexpr int kHeadWidth = 80;
  static constexpr int kHeadHeight = 200;

 protected:
  void FreePoint(DEPTH_POINT* point) override;

 private:
  // The steps of one write into the open file; false with a message.
  bool WriteCoreTable(CVokIO& file, CEditStep& step);
  // The drawn size of every core symbol: the size of oil/gas symbol 0,
  // in logical units where symbols are drawn whole.
  CSize SymbolSize(CDC* dc) const;
  bool DrawsWholeSymbols(CDC* dc) const;
  void DrawCore(CDC* dc, int index, const CRect& rect, int y, const CSize& symbol);
};
