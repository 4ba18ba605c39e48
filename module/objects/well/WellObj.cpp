/*
 * Routes the well's menu commands to their handlers and keeps the well bound to one data file.
 * Creating or renaming a well stores the path first, then takes the depth range and the title from
 * it; a rename also hands the path to the objects inside and renews trajectory and card. The
 * parameter card and the optional pane, which the well owns, share the work of saving, and the
 * zone indices kept here are valid only for the card's present layers.
 */
#include "module/objects/well/WellObj.h"

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"

IMPLEMENT_SERIAL(CWellObj, CTrackObj, 0)

BEGIN_MESSAGE_MAP(CWellObj, CTrackObj)
  ON_COMMAND(ID_WELL_ZONE_INSERT, OnInsertDepthZone)
  ON_UPDATE_COMMAND_UI(ID_WELL_ZONE_INSERT, OnUpdateInsertDepthZone)
  ON_COMMAND(ID_WELL_ZONE_DELETE, OnDeleteDepthZone)
  ON_UPDATE_COMMAND_UI(ID_WELL_ZONE_DELETE, OnUpdateOneZoneCommand)
  ON_COMMAND(ID_WELL_ZONE_DEPTH, OnChangeDepthZoneDepth)
  ON_UPDATE_COMMAND_UI(ID_WELL_ZONE_DEPTH, OnUpdateOneZoneCommand)
  ON_COMMAND(ID_WELL_ZONE_SPLIT, OnSplitDepthZone)
  ON_UPDATE_COMMAND_UI(ID_WELL_ZONE_SPLIT, OnUpdateOneZoneCommand)
  ON_COMMAND(ID_WELL_LOAD_TEMPLATE, OnLoadTemplate)
  ON_UPDATE_COMMAND_UI(ID_WELL_LOAD_TEMPLATE, OnUpdateLoadTemplate)
  ON_COMMAND(ID_WELL_SAVE_TEMPLATE, OnSaveTemplate)
  ON_COMMAND(ID_WELL_PARA_VISUAL_EDIT, OnParaVisualEdit)
  ON_UPDATE_COMMAND_UI(ID_WELL_PARA_VISUAL_EDIT, OnUpdateParaVisualEdit)
  ON_COMMAND(ID_METHOD_EDIT_INPUT, OnMethodEditinp)
  ON_UPDATE_COMMAND_UI(ID_METHOD_EDIT_INPUT, OnUpdateMethodEditinp)
  ON_COMMAND(ID_METHOD_PROCESS, OnMethodProcess)
  ON_UPDATE_COMMAND_UI(ID_METHOD_PROCESS, OnUpdateMethodProcess)
  ON_COMMAND(ID_OBJECT_DATA_EDIT, OnObjectDataEdit)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_EDIT, OnUpdateObjectDataCommand)
  ON_COMMAND(ID_OBJECT_DATA_OUTPUT, OnObjectDataOut)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_OUTPUT, OnUpdateObjectDataCommand)
  ON_COMMAND_RANGE(ID_ZONE_CROSS_FIRST, ID_ZONE_CROSS_LAST, OnZoneCross)
  ON_COMMAND_RANGE(ID_ZONE_SCRIPT_FIRST, ID_ZONE_SCRIPT_LAST, OnZoneScript)
END_MESSAGE_MAP()

const char CWellObj::kVersion[] = "3.10  ";
// Both magics are exactly 11 characters, the count that Serialize writes and compares, so the
// terminating zero is not stored. Another length would need kMagicSize changed with it.
const char CWellObj::kDocumentMagic[] = "QUENDAR WPF";
const char CWellObj::kTemplateMagic[] = "QUENDAR WPT";

CWellObj::CWellObj() {
  m_ClassName = "CWellObj";
  m_Version = kVersion;
  nDragHandle = -1;
}

CWellObj::~CWellObj() {
  // The pane goes while the card still exists, since members are destroyed only after this body.
  delete m_pParaBar;
  // The card must not call back into a well that is going away.
  m_ParaCard.m_pWell = nullptr;
}

int CWellObj::CreateObj(const char* path, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) {
  const CString name = path ? path : "";
  if (m_WellName != name) m_WellName = name;
  // The document's scale must be known before the depth range is mapped.
  if (doc) m_pDocument = doc;
  // Fills m_TopDepth and m_BottomDepth, which the next call passes on, so the name must already be
  // stored here.
  InitDepth();
  const int result = CTrackObj::CreateObj(rect, parent, doc, m_TopDepth, m_BottomDepth);
  if (m_pGridObj) {
    m_pGridObj->m_bShowHoriLine = 0;
    m_pGridObj->m_bShowVertLine = 0;
  }
  m_Title = corvane::FileTitle(m_WellName.str());
  return result;
}

void CWellObj::SetWellName(const char* path) {
  m_WellName = path ? path : "";
  m_Title = corvane::FileTitle(m_WellName.str());
  SetChildWellName(this, m_WellName);
  // InitDepth renews the range and SetDepth applies it, so the two cannot be swapped.
  InitDepth();
  SetDepth(m_TopDepth, m_BottomDepth);
  InitWellTrace();
  AttachCard();
  InvalidateRect(m_Rect);
  if (m_pDocument) m_pDocument->OnChildPosChange(this);
}

// Walks the tree depth first. Only tracks and CVokDrawObj objects are descended into; texts and
// tables take the path but end the branch, and other types are skipped with whatever they hold.
void CWellObj::SetChildWellName(CDrawObj* obj, const char* path) {
  if (!obj) return;
  const bool descends = dynamic_cast<CTrackObj*>(obj) || dynamic_cast<CVokDrawObj*>(obj);
  // The field is written directly because the walk starts at the well itself, whose SetWellName
  // would call back here without end.
  if (auto* track = dynamic_cast<CTrackObj*>(obj)) track->m_WellName = path;
  else if (auto* vok = dynamic_cast<CVokDrawObj*>(obj)) vok->m_WellName = path;
  else if (auto* text = dynamic_cast<CTextObj*>(obj)) text->SetWellName(path);
  else if (auto* table = dynamic_cast<CTableObj*>(obj)) table->SetWellName(path);
  if (!descends) return;
  POSITION pos = obj->GetObjList().GetHeadPosition();
  while (pos) SetChildWellName(obj->GetObjList().GetNextObj(pos), path);
}

int CWellObj::AddTrack(CTrackObj* track) {
  m_ObjList.AddTail(track);
  track->SetParentObj(this, PARENT_TYPE_LAYOUT);
  OrderObj();
  // Only the vertical position changes: with a client top of 120 and a track top of 300 the shift
  // is -180. Both are read after OrderObj, so its effect is included.
  track->Move(CPoint(0, m_ClientRect.top - track->GetRect().top));
  return 1;
}

BOOL CWellObj::SaveModified() { return m_pParaBar ? m_pParaBar->SaveModified() : m_ParaCard.SaveModified(); }

void CWellObj::SetParaBar(CParaCardBar* bar) {
  // Without this test, passing the current pane again would delete it and keep the dead pointer. A
  // null bar just closes the pane, as Properties does before its sheet.
  if (bar == m_pParaBar) return;
  delete m_pParaBar;
  m_pParaBar = bar;
}


CString CWellObj::CardName() const { return m_pDocument ? m_pDocument->GetMethodInfor().m_CardName : CString(); }

// Reads the path and card name at the time of the call, so it must be repeated after either
// changes.
void CWellObj::AttachCard() { m_ParaCard.Attach(this, m_WellName, CardName()); }

void CWellObj::OnCardLayersReplaced() {
  m_SelZones.RemoveAll();
  // -1 means no zone; 0 would point at the first of the new layers.
  m_nCurZone = -1;
  m_nDragZone = -1;
}

void CWellObj::InvalidateWell() { Invalidate(nullptr); }
