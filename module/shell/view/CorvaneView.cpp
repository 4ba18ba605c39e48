/*
 * Routes the plot view's mouse messages and its well, track and object commands to their handlers,
 * and builds new wells. A new well is placed beside a reference rectangle, goes through its
 * properties and loads its template before the document receives it. Until then it belongs to
 * AddWellObject alone, so giving up means deleting it and putting back the document's scale and
 * modified flag. Once it is added, the document arranges it with the others, and OnAddWell
 * registers its name.
 */
#include "module/shell/view/CorvaneView.h"

#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/TrackCommandIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

// Creation through the run-time class uses the default constructor. In the map below,
// ON_COMMAND_EX passes the command id to its handler, which lets one function serve a whole family
// of commands; a new member of such a family needs both its command entry and its update entry.
// The track width command shares OnWellSetWidth with the well's but has its own update handler.
IMPLEMENT_DYNCREATE(CCorvaneView, CSembrinView)

BEGIN_MESSAGE_MAP(CCorvaneView, CSembrinView)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_RBUTTONDOWN()
  ON_WM_CONTEXTMENU()
  ON_COMMAND(ID_ADD_WELL, OnAddWell)
  ON_UPDATE_COMMAND_UI(ID_ADD_WELL, OnUpdateAddWell)
  ON_COMMAND(ID_ADD_TRACK, OnAddTrack)
  ON_UPDATE_COMMAND_UI(ID_ADD_TRACK, OnUpdateAddTrack)
  ON_COMMAND_EX(ID_ADD_CURVE, OnAddVokObject)
  ON_COMMAND_EX(ID_ADD_SWALL_CORE, OnAddVokObject)
  ON_COMMAND_EX(ID_ADD_RESULT, OnAddVokObject)
  ON_COMMAND_EX(ID_ADD_DEPTH_BAR, OnAddVokObject)
  ON_COMMAND_EX(ID_GROUP_LOG_DATA, OnAddVokObject)
  ON_COMMAND_EX(ID_GROUP_RESULTS, OnAddVokObject)
  ON_COMMAND_EX(ID_GROUP_GEOLOGY, OnAddVokObject)
  ON_COMMAND_EX(ID_GROUP_ENGINEERING, OnAddVokObject)
  ON_COMMAND(ID_GROUP_OTHER, OnGroupOther)
  ON_UPDATE_COMMAND_UI(ID_ADD_CURVE, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_ADD_SWALL_CORE, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_ADD_RESULT, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_ADD_DEPTH_BAR, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_GROUP_LOG_DATA, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_GROUP_RESULTS, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_GROUP_GEOLOGY, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_GROUP_ENGINEERING, OnUpdateAddVokObject)
  ON_UPDATE_COMMAND_UI(ID_GROUP_OTHER, OnUpdateAddVokObject)
  ON_COMMAND_RANGE(ID_PLUGIN_TOOL_FIRST, ID_PLUGIN_TOOL_LAST, OnDoCorvaneDynamicTool)
  ON_UPDATE_COMMAND_UI(ID_DEPTH_SCALE, OnUpdateDepthScale)
  ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
  ON_COMMAND_EX(ID_WELL_ARRANGE_NONE, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_LEFT, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_RIGHT, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_BOTH, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_CENTRE, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_EVEN, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_SPACED, OnWellArrange)
  ON_COMMAND_EX(ID_WELL_ARRANGE_STRETCH, OnWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_NONE, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_LEFT, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_RIGHT, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_BOTH, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_CENTRE, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_EVEN, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_SPACED, OnUpdateWellArrange)
  ON_UPDATE_COMMAND_UI(ID_WELL_ARRANGE_STRETCH, OnUpdateWellArrange)
  ON_COMMAND_EX(ID_WELL_ALIGN_NONE, OnWellAlign)
  ON_COMMAND_EX(ID_WELL_ALIGN_DEPTH, OnWellAlign)
  ON_COMMAND_EX(ID_WELL_ALIGN_HEAD, OnWellAlign)
  ON_COMMAND_EX(ID_WELL_ALIGN_ELEVATION, OnWellAlign)
  ON_UPDATE_COMMAND_UI(ID_WELL_ALIGN_NONE, OnUpdateWellAlign)
  ON_UPDATE_COMMAND_UI(ID_WELL_ALIGN_DEPTH, OnUpdateWellAlign)
  ON_UPDATE_COMMAND_UI(ID_WELL_ALIGN_HEAD, OnUpdateWellAlign)
  ON_UPDATE_COMMAND_UI(ID_WELL_ALIGN_ELEVATION, OnUpdateWellAlign)
  ON_COMMAND(ID_WELL_SET_WIDTH, OnWellSetWidth)
  ON_UPDATE_COMMAND_UI(ID_WELL_SET_WIDTH, OnUpdateWellSetWidth)
  ON_COMMAND(ID_TRACK_SET_WIDTH, OnWellSetWidth)
  ON_UPDATE_COMMAND_UI(ID_TRACK_SET_WIDTH, OnUpdateTrackSetWidth)
  ON_COMMAND(ID_WELL_UNION_DEPTH, OnWellUnionDepth)
  ON_UPDATE_COMMAND_UI(ID_WELL_UNION_DEPTH, OnUpdateWellUnionDepth)
  ON_COMMAND(ID_WELL_BEGIN_TOP, OnWellBeginTop)
  ON_UPDATE_COMMAND_UI(ID_WELL_BEGIN_TOP, OnUpdateWellBeginTop)
  ON_COMMAND(ID_WELL_SHOW_TITLE, OnWellShowTitle)
  ON_UPDATE_COMMAND_UI(ID_WELL_SHOW_TITLE, OnUpdateWellShowTitle)
  ON_COMMAND(ID_WELL_TITLE_HEIGHT, OnWellTitleHeight)
  ON_UPDATE_COMMAND_UI(ID_WELL_TITLE_HEIGHT, OnUpdateWellTitleHeight)
  ON_COMMAND(ID_WELL_HEAD_AUTO, OnWellHeadAuto)
  ON_UPDATE_COMMAND_UI(ID_WELL_HEAD_AUTO, OnUpdateWellHeadAuto)
  ON_COMMAND(ID_WELL_HEAD_ALIGN_MAX, OnWellHeadAlignMax)
  ON_UPDATE_COMMAND_UI(ID_WELL_HEAD_ALIGN_MAX, OnUpdateWellHeadAlignMax)
  ON_COMMAND_RANGE(ID_TRACK_SUB_FIRST, ID_TRACK_SUB_LAST, OnTrackSubCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_TRACK_SUB_FIRST, ID_TRACK_SUB_LAST, OnUpdateTrackSubCommand)
END_MESSAGE_MAP()

CCorvaneView::CCorvaneView() = default;
CCorvaneView::~CCorvaneView() = default;

// Null when nothing is selected, and also when the last selected object is not a track.
CTrackObj* CCorvaneView::LastSelectedTrack() const { return dynamic_cast<CTrackObj*>(GetLastSelected()); }

// ---- adding a well ----------------------------------------------------------------

void CCorvaneView::OnAddWell() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  // A cancelled sheet or a template that does not load makes no well: nothing to record.
  auto* well = dynamic_cast<CWellObj*>(AddWellObject(CString()));
  if (!well) return;
  doc->AddWellName(well->m_WellName, nullptr);
}

void CCorvaneView::OnUpdateAddWell(CCmdUI* pCmdUI) {
  // Editing is tested only here, for the menu state; AddWellObject also adds a well while editing
  // is off and then skips the selection and the undo step.
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable);
}

namespace {
// Window updates locked while a well is being built.
class CUpdateLock {
 public:
  // Tied to scope so that each way out of the building code, a discarded well included, unlocks
  // the window again. The window is held by reference and must outlive the lock.
  explicit CUpdateLock(CWnd& wnd) : m_wnd(wnd) { m_wnd.LockWindowUpdate(); }
  ~CUpdateLock() { m_wnd.UnlockWindowUpdate(); }
  CUpdateLock(const CUpdateLock&) = delete;
  CUpdateLock& operator=(const CUpdateLock&) = delete;

 private:
  CWnd& m_wnd;
};
}  // namespace

// Returns the added well, or null when there is no document of the right type, the properties are
// not accepted or the template does not load. A non-empty file name turns the well's sheet flag
// off for the Properties call and also supplies the object name.
CDrawObj* CCorvaneView::AddWellObject(CString file) {
  auto* doc = dynamic_cast<CCorvaneDoc*>(GetDocument());
  if (!doc) return nullptr;
  CWaitCursor wait;
  CUpdateLock lock(*this);
  // One step once the well is added, while graphics editing is on.
  CEditStep step(doc, IDS_UNDO_ADD_WELL);

  // The new well goes to the right of the last selected object, whatever its kind, or else of the
  // rightmost well. Without either, a rectangle of zero width at the page's left edge stands in,
  // so the first well starts exactly there.
  CRect reference;
  if (CDrawObj* last = GetLastSelected()) reference = last->GetRect();
  else if (CWellObj* right = doc->GetRightWellObj()) reference = right->GetRect();
  else reference = CRect(doc->GetRect().left, doc->GetRect().top, doc->GetRect().left, doc->GetRect().bottom);
  const int left = reference.right;
  // Only the right edge and the bottom come from the reference; the top is measured from the page.
  // A reference from 100 to 400 gives a well from 400 to 400 + kNewWellWidth.
  const CRect rect(left, doc->GetRect().top + kNewWellTopOffset, left + kNewWellWidth, reference.bottom);

  auto* well = new CWellObj;
  well->CreateObj(file, rect, nullptr, doc);
  well->SetParentType(PARENT_TYPE_LAYOUT);
  // The method's own template is preferred, then the default one. If neither file exists the name
  // is left empty, and the well still goes on to Properties.
  CString templatePath = doc->GetMethodWellTemplatePath();
  if (!FileExist(templatePath)) templatePath = doc->GetDefaultWellTemplatePath();
  if (!FileExist(templatePath)) templatePath.Empty();
  well->m_TemplateName = templatePath;
  if (!file.IsEmpty()) well->m_bShowSheet = 0;
  // The sheet's OK hands the document the well's scale and marks it
  // modified; a well that is not made afterwards leaves no trace.
  const BOOL wasModified = doc->IsModified();
  const int scaleIndex = doc->m_nDepthScaleIndex;
  const double scale = doc->m_DepthScale;
  // Valid only before the well is added to the document, since it deletes the object. The modified
  // flag is put back to its earlier value, not cleared, so older unsaved changes stay marked.
  auto discard = [&]() -> CDrawObj* {
    delete well;
    doc->m_nDepthScaleIndex = scaleIndex;
    doc->m_DepthScale = scale;
    doc->SetModifiedFlag(wasModified);
    return nullptr;
  };
  if (!well->Properties(this)) return discard();
  // Switched on again for wells made from a file, whose flag was off only for the call above.
  well->m_bShowSheet = 1;
  // A copy: loading rewrites the well's own template name while it reads.
  const CString chosen = well->m_TemplateName;
  if (!well->LoadTemplate(chosen)) return discard();
  // From here on the document holds the well, so no later step may discard it.
  doc->AddObj(well);
  well->SetObjName(corvane::FileTitle(file.str()).c_str());
  well->ResetUniqueVID();
  // The ids are renewed after the template has loaded, so that loading cannot replace them.
  well->CreateUniqueVID();
  doc->OnChildCreate(well);
  // The arrangement runs after the add so that it takes in the new well; the rectangle computed
  // above is therefore only a starting position.
  doc->DoHoriArrangle();
  doc->DoVertAlign();
  if (doc->m_bEditEnable) {
    SelectObj(well, FALSE);
    doc->SetModifiedFlag(TRUE);
    // The step is committed last, after naming, arranging and selecting; the earlier returns leave
    // it uncommitted.
    step.Commit();
  } else {
    doc->SetModifiedFlag(FALSE);
  }
  return well;
}
