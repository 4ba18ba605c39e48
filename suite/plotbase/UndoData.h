#pragma once
// What an undo step keeps: the document after it and the data-file objects
// as they were before it (and, once undone, as they were after it).
#include <memory>
#include <vector>

#include "suite/datalib/VokRecords.h"
#include "suite/plotbase/Undo.h"

struct CUndo::DataBackup {
  enum Kind { curve, table };
  Kind kind = curve;
  CString file;
  CString name;
  bool existed = false;  // the object was in the file
  // Curves: the samples from top, count of them, and the curve's record.
  float top = 0;
  std::vector<float> samples;
  tagVOK_CURVE curveInfo{};
  // Tables: the entry (its kind) and every record.
  tagVOK_OBJECT_ENTRY entry{};
  int recordLength = 0;
  int recordCount = 0;
  std::vector<BYTE> records;
  // Curves: the depth range asked for, to save the same range again.
  double bottom = 0;
};

struct CUndo::Step {
  UINT id = 0;
  std::vector<BYTE> snapshot;
  std::vector<std::unique_ptr<DataBackup>> before;
  std::vector<std::unique_ptr<DataBackup>> after;
};
