/*
 * Converts one table field between its record bytes and the text of a grid cell. KindOf settles
 * the value type once, in the constructor, and both directions switch on it. CellText formats the
 * bytes; Store formats the original bytes again to see whether the text was changed, and only then
 * parses it through StoreText. The two directions must therefore stay in step.
 */
#include "module/objects/tableedit/TableDataEditField.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct TypeName {
  const char* name;
  CTableDataEditField::Kind kind;
  int bytes;  // the value's size; a shorter field cannot hold it
};

// INT and LONG both take 4 bytes in a record, and CHAR holds a small number, not a letter.
constexpr TypeName kTypes[] = {
    {"CHAR", CTableDataEditField::Kind::Char, 1},     {"SHORT", CTableDataEditField::Kind::Short, 2},
    {"INT", CTableDataEditField::Kind::Int, 4},       {"LONG", CTableDataEditField::Kind::Long, 4},
    {"FLOAT", CTableDataEditField::Kind::Float, 4},   {"DOUBLE", CTableDataEditField::Kind::Double, 8},
    {"STRING", CTableDataEditField::Kind::String, 1},
};

// Copies the bytes because a field may start at any offset in a record, where a direct cast could
// be misaligned.
template <typename T>
T Load(const BYTE* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <typename T>
void Save(BYTE* out, T value) {
  std::memcpy(out, &value, sizeof value);
}

CString Integer(long long value) { return CString(corvane::Format("%6lld", value)); }
// Rounds to three decimals, so 2.34567 reads 2.346; Store makes up for this by keeping unchanged
// bytes.
CString Real(double value) { return CString(corvane::Format("%8.3f", value)); }

}  // namespace

// Only a reference to the field is kept, so the table definition must outlive this object.
CTableDataEditField::CTableDataEditField(const tagVOK_TABLE_FIELD& field) : m_field(field), m_kind(KindOf(field)) {}

CTableDataEditField::Kind CTableDataEditField::KindOf(const tagVOK_TABLE_FIELD& field) {
  const std::string type = corvane::FromField(field.typeName, sizeof field.typeName);
  for (const TypeName& t : kTypes) {
    // A DOUBLE field of length 4 becomes Unknown, so no value is read or written past the end of
    // its field.
    if (corvane::CompareNoCase(type, t.name) == 0) return field.length >= t.bytes ? t.kind : Kind::Unknown;
  }
  return Kind::Unknown;
}

CString CTableDataEditField::GetLabel() const { return CString(corvane::FromField(m_field.label, sizeof m_field.label)); }

// Capped at the size of the options array, whatever count the definition gives.
int CTableDataEditField::OptionCount() const { return m_field.optionCount < VOK_MAX_OPTIONS ? m_field.optionCount : VOK_MAX_OPTIONS; }

bool CTableDataEditField::IsEnumerated() const { return m_kind == Kind::Int && OptionCount() >= 2; }

bool CTableDataEditField::IsColour() const {
  if (OptionCount() >= 2) return false;
  CString name(corvane::FromField(m_field.name, sizeof m_field.name));
  name.MakeUpper();
  return name.Find("COLOR") >= 0 || name.Find("CLR") >= 0;
}

bool CTableDataEditField::HoldsNumber() const {
  return m_kind != Kind::String && m_kind != Kind::Unknown && !IsEnumerated();
}

CString CTableDataEditField::OptionText(int index) const {
  return CString(corvane::FromField(m_field.options[index], sizeof m_field.options[index]));
}

CStringArray CTableDataEditField::GetOptions() const {
  CStringArray options;
  for (int i = 0; i < OptionCount(); ++i) options.Add(OptionText(i));
  return options;
}

CString CTableDataEditField::CellText(const BYTE* bytes) const {
  switch (m_kind) {
    case Kind::Char: return Integer(Load<std::int8_t>(bytes));
    case Kind::Short: return Integer(Load<std::int16_t>(bytes));
    case Kind::Int: {
      const std::int32_t value = Load<std::int32_t>(bytes);
      if (!IsEnumerated()) return Integer(value);
      // An index outside the options shows the first option. With three options a stored 7 reads
      // as option 0, and Store keeps the 7 as long as that text stays.
      return OptionText(value >= 0 && value < OptionCount() ? value : 0);
    }
    case Kind::Long: return Integer(Load<std::int32_t>(bytes));
    case Kind::Float: return Real(Load<float>(bytes));
    case Kind::Double: return Real(Load<double>(bytes));
    case Kind::String: {
      const char* text = reinterpret_cast<const char*>(bytes);
      // A text that fills the whole field has no terminating zero, so the field length bounds the
      // search.
      return CString(std::string(text, strnlen(text, static_cast<size_t>(GetLength()))));
    }
    case Kind::Unknown: break;
  }
  return CString();
}

void CTableDataEditField::Store(const CString& text, const BYTE* original, BYTE* out) const {
  const size_t length = static_cast<size_t>(GetLength());
  // An unchanged text keeps the original bytes, and an Unknown field keeps them whatever the text
  // says.
  if (original && (m_kind == Kind::Unknown || CellText(original) == text)) {
    std::memcpy(out, original, length);
    return;
  }
  // Clears the whole field first, so bytes beyond a short text or a smaller value are zero.
  std::memset(out, 0, length);
  StoreText(text, original, out);
}

void CTableDataEditField::StoreText(const CString& text, const BYTE* original, BYTE* out) const {
  switch (m_kind) {
    // Keeps the low 8 bits as a signed value: 200 is stored as -56.
    case Kind::Char: Save(out, static_cast<std::int8_t>(corvane::ParseInt(text.str()) & 0xFF)); break;
    case Kind::Short: Save(out, static_cast<std::int16_t>(corvane::ParseInt(text.str()))); break;
    case Kind::Int:
      if (IsEnumerated()) {
        for (int i = 0; i < OptionCount(); ++i) {
          // Case is ignored and the first match wins: with options Off and On, the text "on"
          // stores 1.
          if (OptionText(i).CompareNoCase(text) == 0) return Save(out, std::int32_t{i});
        }
        // No option reads so: the record keeps what it held.
        if (original) std::memcpy(out, original, sizeof(std::int32_t));
        // A new record keeps the zeros set by Store, which is the first option.
        break;
      }
      Save(out, std::int32_t{corvane::ParseInt(text.str())});
      break;
    case Kind::Long: Save(out, std::int32_t{corvane::ParseInt(text.str())}); break;
    case Kind::Float: Save(out, static_cast<float>(corvane::ParseDouble(text.str()))); break;
    case Kind::Double: Save(out, corvane::ParseDouble(text.str())); break;
    case Kind::String: {
      const std::string cut = corvane::TruncateUtf8(text.str(), static_cast<size_t>(GetLength()));
      // A text as long as the field is stored without a terminating zero, which CellText allows
      // for.
      std::memcpy(out, cut.data(), cut.size());
      break;
    }
    // Reached only for a new record, whose field stays zero.
    case Kind::Unknown: break;
  }
}
