/*
 * Reads one table of a well data file into strings and draws them as a grid scaled to the object's
 * rectangle. Setting the file or table name, or loading from an archive, runs RefreshData, which
 * fills m_Rows with the labels and then the records. Draw paints what m_Rows holds and does not
 * open the file, so a changed table shows only after another RefreshData.
 */
#include "suite/plotbase/TableObj.h"

#include <cstring>

#include "platform/core/Archive.h"
#include "platform/core/PathUtil.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/PlotArchive.h"

IMPLEMENT_SERIAL(CTableObj, CDrawObj, 0)

const char CTableObj::kVersion[] = "1.0   ";

CTableObj::CTableObj() : CTableObj(CRect(), "") {}

CTableObj::CTableObj(const CRect& rect, const char* tableName)
    : CDrawObj(rect), m_Font(DefaultGuiFont()), m_TableName(tableName) {
  m_ClassName = "CTableObj";
  m_Version = kVersion;
  m_bDragsItself = TRUE;
}

// A null path becomes the empty name, which RefreshData takes as unbound, so the old rows are
// cleared.
void CTableObj::SetWellName(const char* path) {
  m_WellName = path ? path : "";
  RefreshData();
}

void CTableObj::SetTableName(const char* name) {
  m_TableName = name ? name : "";
  RefreshData();
}

BOOL CTableObj::MatchWell(const char* file) {
  return file && !m_WellName.IsEmpty() && corvane::PathEqualsNoCase(file, m_WellName.str());
}

// Gives 1 only for a table update whose file and table name both match, ignoring case in the table
// name; a null file or object gives 0.
int CTableObj::MatchVokObject(const char* file, const char* object, int kind) {
  return kind == VOK_UPDATE_TABLE && MatchWell(file) && object && m_TableName.CompareNoCase(object) == 0;
}

namespace {

// Turns one raw field into text by its type name. A numeric type counts only when the field is
// long enough to hold it: a "DOUBLE" of length 4 falls to the last branch and is read as
// characters, so no read passes the field's end.
CString FieldText(const tagVOK_TABLE_FIELD& field, const BYTE* data) {
  const std::string type = corvane::FromField(field.typeName, sizeof(field.typeName));
  CString text;
  // Fields lie back to back in the record and may be unaligned for their type, hence the memcpy.
  auto read = [data](auto value) {
    std::memcpy(&value, data, sizeof(value));
    return value;
  };
  if (corvane::EqualsNoCase(type, "SHORT") && field.length >= 2) text.Format("%d", read(std::int16_t{}));
  else if ((corvane::EqualsNoCase(type, "INT") || corvane::EqualsNoCase(type, "LONG")) && field.length >= 4)
    text.Format("%d", read(std::int32_t{}));
  else if (corvane::EqualsNoCase(type, "FLOAT") && field.length >= 4) text = dtos(read(float{}));
  else if (corvane::EqualsNoCase(type, "DOUBLE") && field.length >= 8) text = dtos(read(double{}));
  else text = corvane::FromField(reinterpret_cast<const char*>(data), field.length);
  return text;
}

}  // namespace

// The rows are cleared first, so each early return leaves a table without cells. The name
// "########" counts as no file, like an empty one.
void CTableObj::RefreshData() {
  m_Rows.clear();
  if (m_WellName.IsEmpty() || m_WellName == "########" || m_TableName.IsEmpty()) return;
  CVokIO io(m_WellName);
  if (!io.Open(VOK_OPEN_READ)) return;
  const int handle = io.OpenTable(m_TableName);
  if (handle <= 0) return;
  tagVOK_OBJECT_ENTRY entry{};
  io.GetObjectEntry(handle, entry);
  // The column layout comes from the default definition for the entry's kind.
  const tagVOK_DEFAULT_TABLE* definition =
      io.GetDefaultTableManager().GetTablePointer(corvane::FromField(entry.kindName, sizeof(entry.kindName)).c_str());
  const int length = io.GetTableRecordLength(handle);
  // The cap counts records; the label row is extra, so m_Rows holds at most 1001 rows.
  const int count = std::min(io.GetTableRecordCount(handle), kMaxRows);
  // The loop below steps through the record by the definition's field lengths, so a definition
  // longer than the file's record would run past the buffer.
  if (!definition || length <= 0 || definition->GetRecordLength() > length) {
    io.CloseTable(handle);
    return;
  }
  CStringArray labels;
  for (const tagVOK_TABLE_FIELD& field : definition->fields)
    labels.Add(corvane::FromField(field.label, sizeof(field.label)));
  m_Rows.push_back(labels);
  std::vector<BYTE> record(static_cast<size_t>(length));
  for (int i = 0; i < count; ++i) {
    // A failed read ends the table but keeps the rows already read.
    if (io.ReadTableRecord(handle, i, 1, record.data()) != 1) break;
    CStringArray row;
    size_t offset = 0;
    for (const tagVOK_TABLE_FIELD& field : definition->fields) {
      row.Add(FieldText(field, record.data() + offset));
      offset += field.length;
    }
    m_Rows.push_back(row);
  }
  io.CloseTable(handle);
}

void CTableObj::Draw(CDraxelView* view, CDC* dc) {
  CRect r = m_Rect;
  r.NormalizeRect();
  CPen pen(PS_SOLID, 1, m_LineColor);
  CSelectGuard<CPen> penGuard(*dc, &pen);
  CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  dc->Rectangle(&r);
  const int rows = static_cast<int>(m_Rows.size());
  const int cols = rows > 0 ? static_cast<int>(m_Rows[0].GetSize()) : 0;
  if (rows > 0 && cols > 0 && r.Height() > 0 && r.Width() > 0) {
    for (int i = 0; i < rows; ++i) {
      // Multiplying before dividing spreads the rounding over the rows: a height of 100 with 3
      // rows gives edges at 0, 33, 66 and 100, so the last row ends exactly on the frame.
      const int top = r.top + r.Height() * i / rows;
      const int bottom = r.top + r.Height() * (i + 1) / rows;
      if (i > 0) {
        dc->MoveTo(r.left, top);
        dc->LineTo(r.right, top);
      }
      for (int j = 0; j < cols; ++j) {
        const int left = r.left + r.Width() * j / cols;
        const int right = r.left + r.Width() * (j + 1) / cols;
        // Column lines span the full height, so they are drawn once, during the label row.
        if (i == 0 && j > 0) {
          dc->MoveTo(left, r.top);
          dc->LineTo(left, r.bottom);
        }
        if (j < m_Rows[static_cast<size_t>(i)].GetSize())
          PlotText(dc, m_Rows[static_cast<size_t>(i)][j], CRect(left, top, right, bottom), m_Font, m_TextColor);
      }
    }
  }
  CDrawObj::Draw(view, dc);
}

void CTableObj::Serialize(CQndArchive& ar) {
  CDrawObj::Serialize(ar);
  SerializeVersion(ar, kVersion);
  if (ar.IsStoring()) {
    ar << m_WellName << m_TableName << m_TextColor << m_LineColor;
    SerializePlotFont(ar, m_Font);
  } else {
    // The fields must be read in the order they were stored. The rows are not archived, so they
    // are read from the data file once both names are known.
    ar >> m_WellName >> m_TableName >> m_TextColor >> m_LineColor;
    SerializePlotFont(ar, m_Font);
    RefreshData();
  }
}
