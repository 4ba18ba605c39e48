/*
 * Keeps the plot document's state, reads and writes its header, and answers changes reported by
 * the drawn objects. Serialize settles the file's form first, then hands the body to a base class
 * chosen by the version found in the header. A notification from a well leads to the layout
 * methods, one from another object mostly to the page length, and most then pass a hint on through
 * OnObjectChange. The flag m_bLayoutNotify gates all these handlers, so that layout work can move
 * wells without setting off more layout.
 */
#include "module/shell/document/CorvaneDoc.h"

#include <cstring>

#include "module/objects/well/WellObj.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/document/LayoutNotifyOff.h"
#include "platform/core/Archive.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinApp.h"
#include "suite/chartframe/SembrinFrm.h"
#include "suite/plotbase/PlotBaseIds.h"

IMPLEMENT_DYNCREATE(CCorvaneDoc, CSembrinDoc)

BEGIN_MESSAGE_MAP(CCorvaneDoc, CSembrinDoc)
  ON_COMMAND(ID_PLOT_SYMMETRIC_HEAD, OnPlotvokhead)
  ON_UPDATE_COMMAND_UI(ID_PLOT_SYMMETRIC_HEAD, OnUpdatePlotvokhead)
  ON_COMMAND(ID_FILE_IMPORT_WELL, OnFileImportWell)
  ON_COMMAND(ID_DEPTH_UNIT_M, OnDepthUnitM)
  ON_UPDATE_COMMAND_UI(ID_DEPTH_UNIT_M, OnUpdateDepthUnitM)
  ON_COMMAND(ID_DEPTH_UNIT_FEET, OnDepthUnitFeet)
  ON_UPDATE_COMMAND_UI(ID_DEPTH_UNIT_FEET, OnUpdateDepthUnitFeet)
  ON_COMMAND(ID_ENABLE_EDIT_TEMPLATE, OnEnableEdittemplate)
  ON_UPDATE_COMMAND_UI(ID_ENABLE_EDIT_TEMPLATE, OnUpdateEnableEdittemplate)
  ON_COMMAND(ID_METHOD_PROCESS, OnMethodProcess)
  ON_UPDATE_COMMAND_UI(ID_METHOD_PROCESS, OnUpdateMethodProcess)
  ON_COMMAND(ID_METHOD_EDIT_INPUT, OnMethodEditinp)
  ON_COMMAND(ID_VIEW_SET_PARA, OnViewSetpara)
END_MESSAGE_MAP()

namespace {
// Header fields that later versions added.
const VersionTag kViewingFieldsAfter = "3.0   ";
// This limit and the next include their own version, whereas the one above excludes it: a 3.0 file
// has no viewing fields, but a 3.03 file does have the symmetric head flag.
const VersionTag kSymmetricHeadFrom = "3.03  ";
// Not a header field: it decides which base class reads the body.
const VersionTag kChartBodyFrom = "3.12  ";

// A code read from a file, kept only when it names a mode.
int CodeInRange(int code, int last) { return code >= 0 && code <= last ? code : 0; }

}  // namespace

CCorvaneDoc::CCorvaneDoc() {
  // A new document starts with the main frame's symmetric head setting; loading a header that
  // carries the flag replaces it.
  if (auto* frame = dynamic_cast<CCorvaneFrm*>(AfxGetMainWnd())) m_bSymmetricHead = frame->m_bSymmetricHead;
  m_MethodInfor.m_TemplateFolder = "logplot";
  m_MethodInfor.m_TemplateExt = "cvt";
  SetMagic(kDefaultMagic);
}

CCorvaneDoc::~CCorvaneDoc() {
  m_nSelZoneLayer = -1;
  m_SelZoneNames.RemoveAll();
}

// ---- header ---------------------------------------------------------------------

void CCorvaneDoc::Serialize(CArchive& ar) {
  // Either the magic already set on the document or the path of the archive's file marks a
  // template. The same test serves loading and storing.
  const bool chartTemplate = std::memcmp(m_Magic, kTemplateMagic, 11) == 0 ||
                             (ar.GetFile() && IsChartTemplatePath(ar.GetFile()->GetFilePath()));
  if (chartTemplate) {
    // A chart-frame template is the body alone, under its own magic.
    SetMagic(kTemplateMagic);
    try {
      CSembrinDoc::Serialize(ar);
    } catch (...) {
      // The default magic must come back on failure as well as on success, or the test at the top
      // would take the next plot for a template.
      SetMagic(kDefaultMagic);
      throw;
    }
    SetMagic(kDefaultMagic);
    return;
  }
  SerializeHeader(ar);
  // The header has to be handled first, since loading it sets m_ReadVersion. Storing always uses
  // the current body form; a file older than 3.12 is read by CDraxelDoc instead.
  if (ar.IsStoring() || m_ReadVersion >= kChartBodyFrom) CSembrinDoc::Serialize(ar);
  else CDraxelDoc::Serialize(ar);
}

void CCorvaneDoc::SerializeHeader(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.Write(kDefaultMagic, 11);
    ar << m_Version;
    // The arrangement is written as a 16-bit WORD and the other fields as 32-bit integers. Order
    // and widths must match the loading half below, or every later field is misread.
    ar << m_nHoriArrangle << static_cast<std::int32_t>(m_nVertAlign) << static_cast<std::int32_t>(m_bUnionDepth)
       << static_cast<std::int32_t>(m_bBeginTop) << static_cast<std::int32_t>(m_bWellHeadHeightAlignMax)
       << static_cast<std::int32_t>(m_bWellHeadHeightAuto);
    ar << static_cast<std::int32_t>(m_nViewScale) << static_cast<std::int32_t>(m_nViewAngle) << m_ViewDirection;
    ar << static_cast<std::int32_t>(m_bSymmetricHead);
    return;
  }
  char magic[11];
  ar.Read(magic, 11);
  if (std::memcmp(magic, kDefaultMagic, 11) != 0) {
    CString name = GetPathName();
    // The document may have no path yet while it loads, so the message falls back on the path of
    // the archive's file.
    if (name.IsEmpty() && ar.GetFile()) name = ar.GetFile()->GetFilePath();
    AfxMessageBox(IDS_BAD_MAGIC, MB_ICONEXCLAMATION, name.c_str());
    // Thrown before any member is changed, and it keeps Serialize from going on to the body.
    AfxThrowUserException();
  }
  VersionTag tag;
  ar >> tag;
  // A tag equal to m_Version passes; only a newer one is refused, as its layout is not known here.
  if (tag > m_Version) {
    AfxMessageBox(IDS_NEWER_VERSION, MB_ICONEXCLAMATION);
    AfxThrowUserException();
  }
  m_ReadVersion = tag;
  WORD hori = 0;
  std::int32_t vert = 0, unionDepth = 0, beginTop = 0, alignMax = 0, headAuto = 0;
  ar >> hori >> vert >> unionDepth >> beginTop >> alignMax >> headAuto;
  // An unknown code falls back to 0, no arrangement: 7 is the last one accepted, so 9 becomes 0.
  // The vertical alignment below is treated likewise, with 3 as its last code.
  m_nHoriArrangle = static_cast<WORD>(CodeInRange(hori, HORI_ARRANGE_STRETCH));
  m_nVertAlign = CodeInRange(vert, VERT_ALIGN_ELEVATION);
  m_bUnionDepth = unionDepth;
  m_bBeginTop = beginTop;
  m_bWellHeadHeightAlignMax = alignMax;
  m_bWellHeadHeightAuto = headAuto;
  // For a file without these fields nothing is read and the members keep their values; in a new
  // document that is a scale of 3000 and direction "XE".
  if (tag > kViewingFieldsAfter) {
    std::int32_t viewScale = 0, viewAngle = 0;
    ar >> viewScale >> viewAngle >> m_ViewDirection;
    m_nViewScale = viewScale;
    m_nViewAngle = viewAngle;
  }
  if (tag >= kSymmetricHeadFrom) {
    std::int32_t symmetric = 0;
    ar >> symmetric;
    m_bSymmetricHead = symmetric;
  }
}

// ---- page -----------------------------------------------------------------------

void CCorvaneDoc::SetSize() {
  CWnd* main = AfxGetMainWnd();
  if (!main) return;
  // Only a chart frame with automatic page length switched off stops the resizing; a main window
  // of another type lets it go on.
  if (auto* frame = dynamic_cast<CSembrinFrm*>(main); frame && !frame->m_bAutoPageLength) return;
  CSembrinDoc::SetSize();
}

std::vector<CWellObj*> CCorvaneDoc::Wells() const {
  std::vector<CWellObj*> wells;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    if (auto* well = dynamic_cast<CWellObj*>(m_ObjList.GetNextObj(pos))) wells.push_back(well);
  }
  return wells;
}

CRect CCorvaneDoc::GetWellUnionRect() {
  CRect united;
  bool any = false;
  for (CWellObj* well : Wells()) {
    // The first well's rectangle starts the union, so the initial zero rectangle plays no part in
    // it.
    united = any ? (united | well->GetRect()) : well->GetRect();
    any = true;
  }
  if (any) return united;
  const CPoint origin = GetPageOrigin();
  return CRect(origin.x, origin.y, origin.x, origin.y);
}

// ---- closing --------------------------------------------------------------------

BOOL CCorvaneDoc::SaveModified() {
  // The first well that refuses ends the close: neither the wells after it nor the base document
  // are asked.
  for (CWellObj* well : Wells())
    if (!well->SaveModified()) return FALSE;
  return CSembrinDoc::SaveModified();
}

// ---- child notifications ------------------------------------------------------------

void CCorvaneDoc::OnChildCreate(CDrawObj* obj) {
  if (!m_bLayoutNotify) return;
  if (dynamic_cast<CWellObj*>(obj)) {
    // Head heights are evened out before the vertical alignment, so that it works with the final
    // heights.
    if (m_bWellHeadHeightAlignMax) AlignWellHeadHeight();
    DoVertAlign();
  } else {
    SetSize();
  }
  OnObjectChange(obj, HINT_OBJECT_CREATED);
}

void CCorvaneDoc::OnChildRemove(CDrawObj* obj) {
  if (!m_bLayoutNotify) return;
  if (dynamic_cast<CWellObj*>(obj)) {
    // A removed well can leave a gap in the row, so the horizontal arrangement runs before the two
    // vertical steps.
    DoHoriArrangle();
    if (m_bWellHeadHeightAlignMax) AlignWellHeadHeight();
    DoVertAlign();
  } else {
    SetSize();
  }
  OnObjectChange(obj, HINT_OBJECT_REMOVED);
}

void CCorvaneDoc::OnChildPosChange(CDrawObj* obj) {
  if (!m_bLayoutNotify) return;
  if (dynamic_cast<CWellObj*>(obj)) RunWellLayout();
  // Runs for every kind of object, and after the layout, so the page length takes in the wells'
  // new places.
  SetSize();
  OnObjectChange(obj, HINT_OBJECT_MOVED);
}

void CCorvaneDoc::OnChildWidthChange(CDrawObj* obj) {
  if (!m_bLayoutNotify) return;
  if (dynamic_cast<CWellObj*>(obj)) DoHoriArrangle();
  else SetSize();
  OnObjectChange(obj, HINT_OBJECT_RESIZED);
}

void CCorvaneDoc::OnChildHeightChange(CDrawObj* obj) {
  if (!m_bLayoutNotify) return;
  {
    // The inner block limits the guard to the layout work; it is gone before OnObjectChange
    // reports the resize.
    CLayoutNotifyOff off(*this);
    if (dynamic_cast<CWellObj*>(obj)) DoVertAlign();
    else SetSize();
  }
  OnObjectChange(obj, HINT_OBJECT_RESIZED);
}

void CCorvaneDoc::OnChildScaleChange(CDrawObj* obj) {
  if (!m_bLayoutNotify) return;
  OnObjectChange(obj, HINT_SCALE_CHANGED);
}

void CCorvaneDoc::OnChildTrackHeadHeightChange(CDrawObj* obj) {
  if (!m_bLayoutNotify || !dynamic_cast<CWellObj*>(obj)) return;
  FitWellHeadHeights();
}

void CCorvaneDoc::RunWellLayout() {
  // The steps below move wells, which would report back to OnChildPosChange and start this layout
  // again; the guard holds that off until the method returns.
  CLayoutNotifyOff off(*this);
  DoHoriArrangle();
  // Depth and elevation alignment share one routine. VERT_ALIGN_NONE matches neither branch, yet
  // the union depth and begin-top steps still run if switched on.
  if (m_nVertAlign == VERT_ALIGN_DEPTH || m_nVertAlign == VERT_ALIGN_ELEVATION) DoVertAlignDepth();
  else if (m_nVertAlign == VERT_ALIGN_HEAD) DoVertAlignHead();
  if (m_bUnionDepth) DoVertUnionDepth();
  if (m_bBeginTop) DoVertBeginTop();
}

// ---- commands -----------------------------------------------------------------------

void CCorvaneDoc::OnPlotvokhead() {
  m_bSymmetricHead = !m_bSymmetricHead;
  // The page length is renewed before the views are told, so they redraw against the new page.
  SetSize();
  UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

void CCorvaneDoc::OnUpdatePlotvokhead(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bSymmetricHead == 1 ? 1 : 0); }
