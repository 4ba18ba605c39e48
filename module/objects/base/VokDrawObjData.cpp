/*
 * Turns a table of the data file into tab-separated text rows and serves the object's copy, paste
 * and edit commands. A copy settles the depth range, asking the user first for a curve, then
 * collects rows through the virtual GetDataArray and publishes the built text. The rows follow a
 * table definition, whose field lengths locate each value inside the raw record. The command
 * states come from flags kept on the object.
 */
#include <cstring>
#include <vector>

#include "module/objects/base/DepthStep.h"
#include "module/objects/tableedit/DataTablePropDlg.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/tableedit/TableText.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/res/ModuleResources.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// Copying bytes avoids unaligned reads, as fields are packed without padding. A field shorter than
// T fills only the first bytes and the rest stay zero.
template <typename T>
T FieldValue(const BYTE* field, int length) {
  T value{};
  std::memcpy(&value, field, std::min<size_t>(sizeof(T), static_cast<size_t>(length)));
  return value;
}

// An unknown type gives empty text, so its column stays in place and the later ones still line up
// with the header.
CString FieldText(const tagVOK_TABLE_FIELD& def, const BYTE* field) {
  const std::string type = corvane::FromField(def.typeName, sizeof(def.typeName));
  const int length = def.length;
  CString text;
  if (corvane::EqualsNoCase(type, "CHAR")) {
    text.Format("%6d", static_cast<int>(FieldValue<signed char>(field, length)));
  } else if (corvane::EqualsNoCase(type, "SHORT")) {
    text.Format("%6d", static_cast<int>(FieldValue<std::int16_t>(field, length)));
  } else if (corvane::EqualsNoCase(type, "INT")) {
    const std::int32_t value = FieldValue<std::int32_t>(field, length);
    // The cap keeps the index inside the options array whatever count the file's definition holds.
    const int options = std::min<int>(def.optionCount, VOK_MAX_OPTIONS);
    if (options < 2) {
      text.Format("%6d", value);
    } else {
      // A value without an option shows the first: with three options, 2 shows options[2], while 3
      // and -1 show options[0].
      const int index = value < 0 || value >= options ? 0 : value;
      text = corvane::FromField(def.options[index], sizeof(def.options[index]));
    }
  } else if (corvane::EqualsNoCase(type, "LONG")) {
    text.Format("%6d", FieldValue<std::int32_t>(field, length));
  } else if (corvane::EqualsNoCase(type, "FLOAT")) {
    text.Format("%8.3f", static_cast<double>(FieldValue<float>(field, length)));
  } else if (corvane::EqualsNoCase(type, "DOUBLE")) {
    text.Format("%8.3f", FieldValue<double>(field, length));
  } else if (corvane::EqualsNoCase(type, "STRING")) {
    text = corvane::FromField(reinterpret_cast<const char*>(field), static_cast<size_t>(length));
  }
  return text;
}

// The table's label shares the first cell with the first field's label, as in "label:first", so
// the header has as many cells as a record row.
CString HeaderRow(const tagVOK_DEFAULT_TABLE& def) {
  CString row = corvane::FromField(def.label, sizeof(def.label));
  row += ":";
  for (int i = 0; i < def.GetFieldCount(); ++i) {
    if (i > 0) row += "\t";
    row += corvane::FromField(def.fields[i].label, sizeof(def.fields[i].label));
  }
  return row;
}

CString RecordRow(const tagVOK_DEFAULT_TABLE& def, const std::vector<BYTE>& record) {
  CString row;
  size_t offset = 0;
  for (int i = 0; i < def.GetFieldCount(); ++i) {
    if (i > 0) row += "\t";
    row += FieldText(def.fields[i], record.data() + offset);
    // The offset advances for unknown types too: after fields of 4 and 8 bytes the third starts at
    // 12.
    offset += def.fields[i].length;
  }
  return row;
}
}  // namespace

void CVokDrawObj::CopyRange(double& top, double& bottom) const {
  top = m_TopDepth;
  bottom = m_BottomDepth;
  CClipRectObj* clip = m_pDocument ? m_pDocument->GetClipRectObject() : nullptr;
  if (!clip) return;
  CRect r = clip->GetRect();
  r.NormalizeRect();
  auto* self = const_cast<CVokDrawObj*>(this);
  // Rounding to the step can carry a depth past the body's end, so the limits are applied after
  // it.
  top = std::max(corvane::depth_step::RoundToStep(self->YCoorToDepth(r.top), m_Step), m_TopDepth);
  bottom = std::min(corvane::depth_step::RoundToStep(self->YCoorToDepth(r.bottom), m_Step), m_BottomDepth);
}

// Reads the whole table; the range and interval are ignored here. An empty table still returns 1
// but adds no rows, not even the header.
int CVokDrawObj::GetDataArray(CStringArray& rows, double, double, double&) {
  if (HasNoWellName(m_WellName)) return 0;
  CVokIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READ, 1024, 512, 0)) return 0;
  const int handle = file.OpenTable(m_VokObjName);
  if (handle <= 0) return 0;
  const CDefaultTableManager& tables = file.GetDefaultTableManager();
  // A definition under the object's own name wins; otherwise the kind name in its file entry
  // selects one.
  const tagVOK_DEFAULT_TABLE* def = tables.GetTablePointer(m_VokObjName.Left(VOK_NAME_MAX));
  if (!def) {
    tagVOK_OBJECT_ENTRY entry{};
    if (file.GetObjectEntry(handle, entry)) {
      const std::string kind = corvane::FromField(entry.kindName, sizeof(entry.kindName));
      def = tables.GetTablePointer(CString(kind).Left(VOK_NAME_MAX));
    }
  }
  if (!def) return 0;  // the file closes with its handles
  const int count = file.GetTableRecordCount(handle);
  const int stride = file.GetTableRecordLength(handle);
  if (count > 0 && stride > 0) {
    std::vector<BYTE> buffer(static_cast<size_t>(count) * static_cast<size_t>(stride));
    const int read = file.ReadTableRecord(handle, 0, count, buffer.data());
    const size_t defLength = static_cast<size_t>(def->GetRecordLength());
    rows.Add(HeaderRow(*def));
    // The loop runs to the number of records actually read, so a short read adds no rows of zeros.
    for (int i = 0; i < read; ++i) {
      // A definition longer than the stored record reads zeros past its end.
      std::vector<BYTE> record(std::max(defLength, static_cast<size_t>(stride)), 0);
      std::memcpy(record.data(), buffer.data() + static_cast<size_t>(i) * stride, static_cast<size_t>(stride));
      rows.Add(RecordRow(*def, record));
    }
  }
  file.CloseTable(handle);
  file.Close();
  return 1;
}

void CVokDrawObj::ObjectDataCopy() {
  double top = 0, bottom = 0;
  CopyRange(top, bottom);
  double interval = 0;
  int rowCount = CDataTablePropDlg::kDefaultRowCount;
  if (IsCurve()) {
    CDataTablePropDlg dialog(0);
    // Cancelling leaves before Publish, whereas a failed read below publishes empty text.
    if (!dialog.Ask(top, bottom)) return;
    top = dialog.m_StartDepth;
    bottom = dialog.m_EndDepth;
    rowCount = dialog.m_nRowCount;
    interval = corvane::ParseDouble(dialog.m_Interval.str());
  }
  CStringArray rows;
  const int read = GetDataArray(rows, top, bottom, interval);
  const CString text = read ? CTableText::Build(m_VokObjName, rowCount, 1, rows) : CString();
  CTableText::Publish(text, m_WellName, m_VokObjName);
}

void CVokDrawObj::ObjectDataPaste() {}

void CVokDrawObj::ObjectDataEdit() {
  // Declared before the dialog, so it covers the dialog's construction and run and ends only after
  // the dialog is destroyed.
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CTableDataEditDlg dialog(this);
  dialog.DoModal();
}

// ---- command handlers --------------------------------------------------------

void CVokDrawObj::OnObjectDataCopy() {
  CWaitCursor wait;
  ObjectDataCopy();
}

void CVokDrawObj::OnUpdateObjectDataCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bObjFound); }

void CVokDrawObj::OnObjectDataPaste() { ObjectDataPaste(); }

void CVokDrawObj::OnUpdateObjectDataPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanPaste); }

void CVokDrawObj::OnObjectDataEdit() { ObjectDataEdit(); }

// Editing needs only a file that has opened, while copying also needs the object to have been
// found in it; ReadDataFlags sets both flags.
void CVokDrawObj::OnUpdateObjectDataEdit(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bFileOpen); }
