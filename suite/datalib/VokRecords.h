#pragma once
// Records exchanged with the data library. Text fields are fixed UTF-8 byte
// fields (NUL-terminated); read and fill them with corvane::FromField/CopyToField.
#include <vector>

#include "platform/core/WinTypes.h"

// Open flags.
constexpr int VOK_OPEN_READ = 64;
constexpr int VOK_OPEN_READWRITE = 66;
constexpr int VOK_OPEN_READ_DENYWRITE = 32;
constexpr int VOK_OPEN_READWRITE_DENYWRITE = 34;
constexpr int VOK_OPEN_WRITE_BIT = 2;
constexpr int VOK_OPEN_DENYWRITE_BIT = 32;
// Added to a writing flag: creates the file when it does not exist.
constexpr int VOK_OPEN_CREATE = 0x100;

// Object kinds of the directory (FindObjectName's kind, tagVOK_OBJECT_ENTRY::objectKind).
constexpr int VOK_KIND_ANY = -1;
constexpr int VOK_KIND_CHANNEL = 1;
constexpr int VOK_KIND_TABLE = 2;
constexpr int VOK_KIND_STREAM = 3;
// Channel subkinds: curves have one dimension, waves two.
constexpr int VOK_SUBKIND_ANY = -1;
constexpr int VOK_SUBKIND_CURVE = 1;
constexpr int VOK_SUBKIND_WAVE = 2;

// Sample type codes of channels and curves.
enum VokDataType : WORD {
  VOK_TYPE_INT = 1,
  VOK_TYPE_SHORT = 2,
  VOK_TYPE_LONG = 3,
  VOK_TYPE_FLOAT = 4,
  VOK_TYPE_DOUBLE = 5,
  VOK_TYPE_STRING = 6,
  VOK_TYPE_CHAR = 7,
  VOK_TYPE_UCHAR = 8,
  VOK_TYPE_USHORT = 9,
  VOK_TYPE_UINT = 10,
};

// Sample value of "no data".
constexpr float VOK_NULL_VALUE = -9999.0f;
// A missing sample: within 0.00001 of one of the null values files use.
constexpr bool IsVokNullValue(double value) {
  for (double null : {-9999.0, -999.0, -999.25, -9999.25}) {
    const double d = value - null;
    if (d <= 0.00001 && d >= -0.00001) return true;
  }
  return false;
}
constexpr int VOK_NAME_MAX = 15;   // bytes of an object name
constexpr int VOK_MAX_DIMENSIONS = 4;
constexpr int VOK_MAX_OPTIONS = 64;

struct tagVOK_CURVE {
  char name[16];
  char alias[16];
  char text1[8];
  char text2[16];
  WORD dataCode;     // VokDataType
  WORD sampleBytes;  // bytes per sample
  float minimum;
  float maximum;
  float top;
  float bottom;
  float step;
  char depthUnit[8];
};

struct tagVOK_WAVE {
  char name[16];
  char alias[16];
  WORD dataCode;
  WORD sampleBytes;
  float minimum;
  float maximum;
  float top;
  float bottom;
  float step;
  char depthUnit[8];
  int frameSamples;  // samples of one frame (one depth)
};

struct tagVOK_DIMENSION {
  char axisName[8];  // "Depth" (any case) on the depth axis
  char unit[24];
  float start;
  float step;
  int count;
  int maxCount;
};

struct tagVOK_CHANNEL {
  char unit[8];
  char alias[16];
  char unitAlias[16];
  WORD dataType;    // VokDataType
  WORD dimensions;  // 1 to 4; dimension 0 is depth
  tagVOK_DIMENSION dimension[VOK_MAX_DIMENSIONS];
};

struct tagVOK_OBJECT_ENTRY {
  char name[32];
  int objectKind;    // VOK_KIND_*
  int subKind;       // channels: number of dimensions; 0 otherwise
  char kindName[32]; // a table's kind
};

struct tagVOK_TABLE_FIELD {
  char name[16];
  char label[24];
  char typeName[8];  // "CHAR", "SHORT", "INT", "LONG", "FLOAT", "DOUBLE", "STRING"
  WORD length;       // bytes in the record
  WORD optionCount;
  char options[VOK_MAX_OPTIONS][128];
};

// A default-table definition: copied by value, fields included.
struct tagVOK_DEFAULT_TABLE {
  char name[16];
  char label[24];
  std::vector<tagVOK_TABLE_FIELD> fields;

  int GetFieldCount() const { return static_cast<int>(fields.size()); }
  // Bytes of one record: the fields one after the other.
  int GetRecordLength() const;
};
