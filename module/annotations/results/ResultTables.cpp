// The zone data tables: one zone's values and its curves' values and
// statistics, for the clipboard, the list document and the zone page; each
// table also stores every curve's final value in the zone's "ATTRIBUTE"
// record.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "module/annotations/results/AttributeTable.h"
#include "module/annotations/results/DataListPage.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/tableedit/DataTablePropDlg.h"
#include "module/objects/tableedit/TableText.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CmdUI.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// The statistic labels, in the order of the statistic switches.
constexpr UINT kStatisticIds[] = {IDS_STAT_MAXIMUM, IDS_STAT_MINIMUM,    IDS_STAT_MEAN,
                                  IDS_STAT_AREA_MEAN, IDS_STAT_THIRD,    IDS_STAT_HALF,
                                  IDS_STAT_TWO_THIRDS, IDS_STAT_WEIGHTED, IDS_TITLE_CURVE_VALUE};

bool IsTitle(const CString& title, UINT id) { return title == LoadModuleString(id); }

// A table entry as a number; "-" (no value) and other text are not.
bool EntryNumber(const CString& entry, double& value) {
  const std::string text = entry.str();
  const char* begin = text.c_str();
  char* end = nullptr;
  value = std::strtod(begin, &end);
  return end != begin && std::isfinite(value);
}

// The parts of the table that the items add: header cells and zone values
// before the first column (leading) and after the curve columns (trailing).
struct TableParts {
  CString leadTitles, leadUnits, leadValues, leadMarks;
  CString depthTitle = "\t", depthUnit = "\t";  // over the first column, empty while its item is hidden
  CString curveTitles, curveUnits;
  CString trailTitles, trailUnits, trailValues, trailMarks;
  bool trailing = false;
  int leadCount = 0;

  void AddValue(const CString& title, const CString& unit, const CString& value) {
    if (trailing) {
      trailTitles += title + "\t";
      trailUnits += unit + "\t";
      trailValues += "\t" + value;
      trailMarks += CString("\t") + CResultObj::kContinuationMark;
    } else {
      ++leadCount;
      leadTitles += title + "\t";
      leadUnits += unit + "\t";
      leadValues += value + "\t";
      leadMarks += CString(CResultObj::kContinuationMark) + "\t";
    }
  }
};
}  // namespace

CString CResultObj::TableFormat() const { return IsTableNumberFormat(m_strFormat) ? m_strFormat : CString(kDefaultFormat); }

void CResultObj::ListDocumentCurves(CObList& curves, int onlyPicked) {
  curves.RemoveAll();
  if (!m_pDocument) return;
  POSITION pos = m_pDocument->GetObjList().GetHeadPosition();
  while (pos) ListAllCurves(m_pDocument->GetObjList().GetNextObj(pos), curves, onlyPicked);
}

int CResultObj::GetZoneData(UINT index, CStringArray& lines) {
  UINT failure = 0;
  const int made = MakeZoneData(index, lines, failure);
  CAttributeTable::Report(failure);
  return made;
}

int CResultObj::MakeZoneData(UINT index, CStringArray& lines, UINT& failure) {
  lines.RemoveAll();
  const RESULT_DATA* zone = ResultZone(static_cast<int>(index));
  if (!zone) return 0;
  CObList curves;
  ListDocumentCurves(curves, 0);
  auto curveAt = [&curves](POSITION& pos) { return static_cast<CCurveObj*>(curves.GetNext(pos)); };

  // Items by their exact titles; the stored order decides leading or trailing.
  TableParts parts;
  const double thickness = static_cast<double>(zone->fBottom) - zone->fTop;
  for (INT_PTR i = 0; i < m_ColTitles.GetSize() && i < kSwitches; ++i) {
    if (!m_ItemShow[i]) continue;
    const CString& title = m_ColTitles[i];
    if (IsTitle(title, IDS_TITLE_LAYER_NUMBER)) {
      CString number;
      number.Format("%d", zone->nOrder);
      parts.AddValue(title, "", number);
    } else if (IsTitle(title, IDS_TITLE_TOP)) {
      parts.AddValue(title, "(m)", FormatTableNumber(zone->fTop));
    } else if (IsTitle(title, IDS_TITLE_BOTTOM)) {
      parts.AddValue(title, "(m)", FormatTableNumber(zone->fBottom));
    } else if (IsTitle(title, IDS_TITLE_DEPTH_VALUE)) {
      parts.depthTitle = title + "\t";
      parts.depthUnit = "(m)\t";
      parts.trailing = true;
    } else if (IsTitle(title, IDS_TITLE_CURVE_VALUE)) {
      if (curves.IsEmpty()) continue;
      for (POSITION pos = curves.GetHeadPosition(); pos;) {
        const CCurveObj* curve = curveAt(pos);
        parts.curveTitles += curve->m_VokObjName + "\t";
        parts.curveUnits += curve->m_Unit + "\t";
      }
      parts.trailing = true;
    } else if (IsTitle(title, IDS_TITLE_THICKNESS)) {
      parts.AddValue(title, "(m)", FormatTableNumber(thickness));
    } else if (IsTitle(title, IDS_TITLE_EFFECTIVE)) {
      parts.AddValue(title, "(m)", FormatTableNumber(thickness - zone->InterlineThickness()));
    } else if (IsTitle(title, IDS_RESULT_ALIAS)) {
      CString code;
      if (zone->nResult >= 0 && zone->nResult < m_CodeNames.GetSize()) code = m_CodeNames[zone->nResult];
      else code.Format("%d", zone->nResult);
      parts.AddValue(title, "", code);
    } else if (IsTitle(title, IDS_TITLE_LAYER_NAME)) {
      parts.AddValue(title, "", zone->Name());
    }
  }
  // A hidden curve-values item still leaves its columns in the body: empty titles over them.
  if (parts.curveTitles.IsEmpty())
    for (INT_PTR c = 0; c < curves.GetSize(); ++c) {
      parts.curveTitles += "\t";
      parts.curveUnits += "\t";
    }
  // The header in the body's order, whatever the order of the items.
  lines.Add(parts.leadTitles + parts.depthTitle + parts.curveTitles + parts.trailTitles);
  lines.Add(parts.leadUnits + parts.depthUnit + parts.curveUnits + parts.trailUnits);

  const CString format = TableFormat();
  CPtrArray& interlines = const_cast<RESULT_DATA*>(zone)->Interlines;
  CStringArray first, stats;
  if (!curves.IsEmpty()) {
    POSITION pos = curves.GetHeadPosition();
    curveAt(pos)->GetCurveData(static_cast<int>(index), zone->fTop, zone->fBottom, m_dInterval, interlines, first,
                               stats, m_bAverage, 1, format, 1, CCurveObj::kNoPick);
  }
  for (int k = 0; k < kStatisticCount; ++k)
    if (m_StatShow[k]) first.Add(LoadModuleString(kStatisticIds[k]));
  for (INT_PTR j = 0; j < first.GetSize(); ++j) lines.Add((j == 0 ? parts.leadValues : parts.leadMarks) + first[j]);

  // The zone's "ATTRIBUTE" record, found or added.
  CAttributeTable attributes(m_WellName, m_AttrNames);
  const CAttributeTable::Status status = attributes.Load();
  const bool records = status == CAttributeTable::Status::Ready;
  const int record = records ? attributes.Record(CAttributeTable::ZoneKey(zone->Name(), static_cast<int>(index)),
                                                 m_nLayerSystem)
                             : -1;

  CStringArray column = first;
  int curveNumber = 0;
  for (POSITION pos = curves.GetHeadPosition(); pos; ++curveNumber) {
    CCurveObj* curve = curveAt(pos);
    const int field = records ? attributes.Field(curve->m_VokObjName) : -1;
    double pick = CCurveObj::kNoPick;
    if (const PICKUP_VALUE* held = PickedValue(*zone, curve->m_VokObjName)) {
      pick = held->dValue;
    } else if (curve->m_ValueMethod == CCurveObj::kPickValueMethod && field >= 0 &&
               attributes.Value(record, field) != CAttributeTable::kNone) {
      // The picks held in memory go with every re-read: the stored one stands for them.
      pick = attributes.Value(record, field);
    }
    curve->GetCurveData(static_cast<int>(index), zone->fTop, zone->fBottom, m_dInterval, interlines, column, stats,
                        m_bAverage, 0, format, m_bUseList, pick);
    for (int k = 0; k < kStatisticCount && k < stats.GetSize(); ++k)
      if (m_StatShow[k]) column.Add(stats[k]);
    for (INT_PTR j = 0; j < column.GetSize(); ++j) {
      // A longer column adds lines whose earlier cells are empty.
      while (lines.GetSize() <= j + 2) lines.Add(CString(std::string(static_cast<size_t>(parts.leadCount + curveNumber), '\t')));
      lines[j + 2] += "\t" + column[j];
    }
    double value = 0;
    if (field >= 0 && !column.IsEmpty() && EntryNumber(column[column.GetSize() - 1], value))
      attributes.SetValue(record, field, static_cast<float>(value));
  }
  failure = CAttributeTable::FailureMessage(records && !attributes.Save() ? CAttributeTable::Status::NoFile : status);

  for (INT_PTR j = 0; j < column.GetSize() && j + 2 < lines.GetSize(); ++j)
    lines[j + 2] += j == 0 ? parts.trailValues : parts.trailMarks;
  return 1;
}

// ---- the copies ---------------------------------------------------------------------------

void CResultObj::CopyZoneTables(const std::vector<int>& zones) {
  CStringArray rows, lines;
  UINT failure = 0;
  for (int zone : zones) {
    UINT failed = 0;
    MakeZoneData(static_cast<UINT>(zone), lines, failed);
    if (!failure) failure = failed;
    // The header lines once, from the first zone.
    for (INT_PTR j = rows.IsEmpty() ? 0 : 2; j < lines.GetSize(); ++j) rows.Add(lines[j]);
  }
  CAttributeTable::Report(failure);
  const CString text = CTableText::Build(m_VokObjName, CDataTablePropDlg::RowSetting(), kTableFixRows, rows);
  CTableText::Publish(text, m_WellName, m_VokObjName);
}

void CResultObj::OnCopyZoneData() {
  std::vector<int> zones;
  for (INT_PTR i = 0; i < m_SelZoneIndex.GetSize(); ++i) zones.push_back(m_SelZoneIndex[i]);
  CopyZoneTables(zones);
}

void CResultObj::OnCopyResultData() {
  std::vector<int> zones;
  for (int i = 0; i < ZoneCount(); ++i) zones.push_back(i);
  CopyZoneTables(zones);
}

void CResultObj::OnUpdateCopyResultData(CCmdUI* pCmdUI) { pCmdUI->Enable(ZoneCount() > 0); }

void CResultObj::OnTableProperties() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(LoadModuleString(IDS_RESULT_SHEET), nullptr);
  CDataListPage page(this);
  sheet.AddPage(&page);
  // The page stores its settings itself on OK.
  sheet.DoModal();
}
