// The sidewall cores' members, record, edits and sheets.
#include "module/annotations/zones/SwallCoreObj.h"

#include <memory>

#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/objects/track/TrackResourceIds.h"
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
  Invalidate();
  // The point list's insert: its sort carries the selection along, so a later delete takes the cores chosen.
  InsertPoint(std::make_unique<SWALL_CORE_POINT>());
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
  return RunBaseSheet(view, LoadModuleString(IDS_CORE_SHEET_TITLE), SheetRepaint::wholeObject);
}
