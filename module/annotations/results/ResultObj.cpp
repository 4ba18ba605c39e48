// The result's members, its styles and look-ups.
#include "module/annotations/results/ResultObj.h"

#include "module/annotations/results/ResultResourceIds.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "suite/datalib/DefaultTableManager.h"

IMPLEMENT_SERIAL(CResultObj, CDepthZoneObj, 0)

BEGIN_MESSAGE_MAP(CResultObj, CDepthZoneObj)
  ON_COMMAND(ID_RESULT_INSERT_INTERLINE, OnInsertInterling)
  ON_UPDATE_COMMAND_UI(ID_RESULT_INSERT_INTERLINE, OnUpdateInsertInterling)
  ON_COMMAND(ID_RESULT_DELETE_INTERLINE, OnDeleteInterling)
  ON_UPDATE_COMMAND_UI(ID_RESULT_DELETE_INTERLINE, OnUpdateSplitInterling)
  ON_COMMAND(ID_RESULT_SPLIT_INTERLINE, OnSplitInterling)
  ON_UPDATE_COMMAND_UI(ID_RESULT_SPLIT_INTERLINE, OnUpdateSplitInterling)
  ON_COMMAND(ID_RESULT_CHANGE_INTERLINE, OnChangeInterling)
  ON_UPDATE_COMMAND_UI(ID_RESULT_CHANGE_INTERLINE, OnUpdateSplitInterling)
  ON_COMMAND(ID_RESULT_ZONE_PROPERTIES, OnZoneProperties)
  ON_UPDATE_COMMAND_UI(ID_RESULT_ZONE_PROPERTIES, OnUpdateZoneProcess)
  ON_COMMAND(ID_RESULT_PICKUP_CURVE, OnPickupCurveData)
  ON_UPDATE_COMMAND_UI(ID_RESULT_PICKUP_CURVE, OnUpdatePickupCurveData)
  ON_COMMAND(ID_RESULT_PICKUP_CURVES, OnPickupCurvesData)
  ON_UPDATE_COMMAND_UI(ID_RESULT_PICKUP_CURVES, OnUpdatePickupCurveData)
  ON_UPDATE_COMMAND_UI(ID_ZONE_SET_NAME, OnUpdateZoneProcess)
  ON_UPDATE_COMMAND_UI(ID_ZONE_SPLIT, OnUpdateSplitDepthZone)
  ON_COMMAND(ID_RESULT_COPY_ZONE_DATA, OnCopyZoneData)
  ON_COMMAND(ID_RESULT_COPY_RESULT_DATA, OnCopyResultData)
  ON_UPDATE_COMMAND_UI(ID_RESULT_COPY_RESULT_DATA, OnUpdateCopyResultData)
  ON_COMMAND(ID_RESULT_TABLE_PROPERTIES, OnTableProperties)
  ON_COMMAND(ID_RESULT_CREATE_CARD, OnCreateinp)
  ON_UPDATE_COMMAND_UI(ID_RESULT_CREATE_CARD, OnUpdateCreateinp)
END_MESSAGE_MAP()

const char CResultObj::kVersion[] = "3.05  ";

namespace {
// The titles of the table items, in their first order.
constexpr UINT kTitleIds[] = {IDS_TITLE_LAYER_NUMBER, IDS_TITLE_TOP,        IDS_TITLE_BOTTOM,
                              IDS_TITLE_DEPTH_VALUE,  IDS_TITLE_CURVE_VALUE, IDS_TITLE_THICKNESS,
                              IDS_TITLE_EFFECTIVE,    IDS_RESULT_ALIAS,      IDS_TITLE_LAYER_NAME};
constexpr const char kAttributeTable[] = "ATTRIBUTE";
// The "ATTRIBUTE" fields before the curve values: the zone key and the layer system.
constexpr int kAttributeKeyFields = 2;
// The colour the interlayer pen starts with; the other two pens start black.
constexpr COLORREF kInterlineGrey = 0x808080;
// A negative LOGFONT height asks for characters of 12 units, without the cell's internal leading.
constexpr LONG kLabelHeight = -12;

// Windows takes a LOGPEN's width from x and ignores y, hence the point (1, 0).
LOGPEN SolidPen(COLORREF colour) {
  LOGPEN pen;
  pen.lopnStyle = PS_SOLID;
  pen.lopnWidth = CPoint(1, 0);
  pen.lopnColor = colour;
  return pen;
}
}  // namespace

CResultObj::CResultObj()
    : m_ResultPen(SolidPen(0)),
      m_SymbolPen(SolidPen(0)),
      m_InterlinePen(SolidPen(kInterlineGrey)),
      m_ResultFill(MakeLogSymbol("SYSTEM", 0, 0xFF, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT)) {
  m_ClassName = "CResultObj";
  m_Version = kVersion;
  m_VokObjName = "OG_Result";
  m_AliasName = LoadModuleString(kAliasStringId);
  m_nObjType = 2;
  m_nDrawDirect = VOK_DRAW_VERTICAL;
  m_nLayerSystem = 8;
  // Cleared before the copy, so that the label font is horizontal as well.
  m_HeadFont.lfEscapement = 0;
  m_LabelFont = m_HeadFont;
  m_LabelFont.lfHeight = kLabelHeight;
  // The order of kTitleIds fixes the first column order of the zone data tables.
  for (UINT id : kTitleIds) m_ColTitles.Add(LoadModuleString(id));
  // Neither read reports a failure: without a style file the built-in patterns are drawn, and
  // without a default table the attribute names stay empty.
  ReadPlateFile();
  ReadAttributeNames();
}

CResultObj::~CResultObj() {
  // The zone list frees plain zones: the result's own go first.
  RemoveData();
}

void CResultObj::RemoveData() {
  // Deleting through the real type runs RESULT_DATA's destructor. The list is then cleared, so
  // that the base, which frees what is left in it, does not free the same zones again.
  for (DEPTH_ZONE* zone : m_Zones) delete static_cast<RESULT_DATA*>(zone);
  m_Zones.clear();
}

int CResultObj::CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) {
  return CDepthZoneObj::CreateObj(path, name, rect, parent, doc);
}

// The cast is unchecked: whatever is put into m_Zones must have been created as a RESULT_DATA. A
// null from Zone() stays null.
RESULT_DATA* CResultObj::ResultZone(int index) const { return static_cast<RESULT_DATA*>(Zone(index)); }

// Needs no test for -1, since Interline() returns null for an index outside the zone's list.
INTERLINING_TYPE* CResultObj::CurrentInterline() const {
  const RESULT_DATA* zone = CurrentZone();
  return zone ? zone->Interline(m_nCurInterline) : nullptr;
}

CString CResultObj::FormatTableNumber(double value) const {
  CString text;
  // The text is used as a printf format for one double, so anything but a plain width and decimals
  // is replaced by the default. With "%8.3f", 12.5 becomes 12.500 padded to eight characters.
  text.Format(IsTableNumberFormat(m_strFormat) ? m_strFormat.c_str() : kDefaultFormat, value);
  return text;
}

// ---- styles and field names ------------------------------------------------------------

int CResultObj::ReadPlateFile() {
  const std::string path = corvane::result_style::StyleFilePath();
  // No path and a file that does not open both give 0 and leave m_Styles as it was.
  if (path.empty()) return 0;
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return 0;
  const int count = corvane::result_style::ReadStyles(file, m_Styles);
  std::fclose(file);
  return count;
}

int CResultObj::ReadLine(FILE* file, char* buffer) { return corvane::result_style::ReadLine(file, buffer); }

// Fills m_AttrNames from the default definition of the "ATTRIBUTE" table.
void CResultObj::ReadAttributeNames() {
  CDefaultTableManager tables("rt");
  if (!tables.Read()) return;
  const tagVOK_DEFAULT_TABLE* definition = tables.GetTablePointer(kAttributeTable);
  if (!definition) return;
  // Starting at index 2 skips the key fields, so entry 0 of m_AttrNames is field 2 of the record;
  // code that maps one to the other must add the offset.
  for (int f = kAttributeKeyFields; f < definition->GetFieldCount(); ++f) {
    const tagVOK_TABLE_FIELD& field = definition->fields[static_cast<size_t>(f)];
    // The name is a fixed-size array, so its size is passed along. The text is copied because the
    // table manager ends with this function.
    m_AttrNames.Add(CString(corvane::FromField(field.name, sizeof field.name).c_str()));
  }
}


// ---- enabling -----------------------------------------------------------------------------

void CResultObj::OnUpdateInsertInterling(CCmdUI* pCmdUI) {
  // An interlayer cannot be put inside another one, and the insertion needs a single target, so
  // two or more selected zones disable it.
  pCmdUI->Enable(m_nCurInterline < 0 && m_SelZoneIndex.GetSize() < 2);
}

// Serves splitting, deleting and changing alike, as the message map shows: all three need a
// selected interlayer.
void CResultObj::OnUpdateSplitInterling(CCmdUI* pCmdUI) { pCmdUI->Enable(CurrentInterline() != nullptr); }

// Also enabled with no zone selected; several selected zones disable it.
void CResultObj::OnUpdateZoneProcess(CCmdUI* pCmdUI) { pCmdUI->Enable(m_SelZoneIndex.GetSize() <= 1); }
