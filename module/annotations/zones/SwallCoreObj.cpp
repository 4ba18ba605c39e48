// The sidewall cores' members, record, edits and sheets.
#include "module/annotations/zones/SwallCoreObj.h"

#include <memory>

#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/objects/base/VokSheetPages.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/Archive.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/SymbolListPage.h"

IMPLEMENT_SERIAL(CSwallCoreObj, CDepthPointObj, 0)

const char CSwallCoreObj::kTableKind[] = "Swall_Core";
const char CSwallCoreObj::kShowGroup[] = "SWALL_CORE_OG";
const char CSwallCoreObj::kLithologyGroup[] = "SWALL_CORE_LITH";

CSwallCoreObj::CSwallCoreObj() {
  m_ClassName = "CSwallCoreObj";
  m_VokObjName = kTableKind;
  m_AliasName.LoadString(kAliasStringId);
  m_nObjType = 2;
  m_nDrawDirect = VOK_DRAW_VERTICAL;
}

CSwallCoreObj::~CSwallCoreObj() {
  // The point list's destructor would free the records as bare points.
  RemoveData();
}

void CSwallCoreObj::FreePoint(DEPTH_POINT* point) { delete static_cast<SWALL_CORE_POINT*>(point); }

SWALL_CORE_POINT* CSwallCoreObj::Core(int index) const {
  // Every point of a core list is a core record (OnInsertZone and ReadZoneData make them).
  return static_cast<SWALL_CORE_POINT*>(Point(index));
}

int CSwallCoreObj::CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent,
                             CDraxelDoc* doc) {
  const int result = CDepthPointObj::CreateObj(path, name, rect, parent, doc);
  PlaceHead(rect.TopLeft(), kHeadWidth, kHeadHeight);
  return result;
}

void CSwallCoreObj::Serialize(CArchive& ar) {
  CDepthPointObj::Serialize(ar);
  SerializeVersion(ar, m_Version);
  // The cores are the table's, not the record's: read them at once.
  if (ar.IsLoading()) InitVokObject();
}

// ---- edits -------------------------------------------------------------------------------

void CSwallCoreObj::OnInsertZone() {
  auto core = std::make_unique<SWALL_CORE_POINT>();
  GetInsertZoneData(core.get());
  m_Points.push_back(core.release());
  // The sort carries the selection along, so a later delete takes the cores chosen.
  CorrectOrder();
  Invalidate();
  WriteZoneData();
}

void CSwallCoreObj::OnEditPointData() {
  const int index = m_nCurPoint;
  const SWALL_CORE_POINT* core = Core(index);
  if (!core) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(IDS_CORE_SHEET_TITLE, nullptr);
  CSymbolListPage lithology(kLithologyGroup, IDS_CORE_LITHOLOGY, core->nLith);
  CSymbolListPage show(kShowGroup, IDS_CORE_SHOW, core->nOilGas);
  sheet.AddPage(&lithology);
  sheet.AddPage(&show);
  if (sheet.DoModal() != IDOK) return;
  SWALL_CORE_POINT* edited = Core(index);
  if (!edited) return;
  edited->nLith = lithology.GetSelection();
  edited->nOilGas = show.GetSelection();
  Invalidate();
  WriteZoneData();
}

int CSwallCoreObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(IDS_CORE_SHEET_TITLE, nullptr);
  CVokSheetPages pages(*this);
  pages.AddLeading(sheet);
  pages.AddHeadFont(IDS_HEAD_FONT_LABEL);
  pages.AddTrailing(sheet);
  const SheetStart start = BeginSheet();
  if (sheet.DoModal() != IDOK) return 0;
  // The head font keeps the escapement the font page gives it.
  pages.TakeHeadFont();
  ApplySheet(view, start, pages.Placed(), CRect(m_Rect.left, m_HeadRect.top, m_Rect.right, m_Rect.bottom));
  return 1;
}
