#pragma once
// CTableDataEditField: one field of an edited table record, as the table
// editor shows it in a cell and stores a cell's text back.
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "suite/datalib/VokRecords.h"

class CTableDataEditField {
 public:
  enum class Kind { Char, Short, Int, Long, Float, Double, String, Unknown };

  explicit CTableDataEditField(const tagVOK_TABLE_FIELD& field);

  Kind GetKind() const { return m_kind; }
  int GetLength() const { return m_field.length; }
  CString GetLabel() const;
  // An "INT" field with two or more options stores the index of one of them.
  bool IsEnumerated() const;
  // Named like a colour ("COLOR", "CLR" in any case) and not enumerated.
  bool IsColour() const;
  // Shown and stored as a number (an enumeration shows its option texts).
  bool HoldsNumber() const;
  CStringArray GetOptions() const;

  // The text of the field's GetLength() bytes.
  CString CellText(const BYTE* bytes) const;
  // Writes GetLength() bytes for the text. A text that still reads as the
  // original bytes (nullptr: a new record) keeps those bytes, so that a save
  // loses neither precision nor option values the cell cannot show.
  void Store(const CString& text, const BYTE* original, BYTE* out) const;

 private:
  static Kind KindOf(const tagVOK_TABLE_FIELD& field);
  int OptionCount() const;
  CString OptionText(int index) const;
  void StoreText(const CString& text, const BYTE* original, BYTE* out) const;

  const tagVOK_TABLE_FIELD& m_field;
  Kind m_kind;
};
