#pragma once
// CCurveWriter: one curve of a well data file open for writing (writes
// denied to others) for the length of one edit, with the edit's undo step.
// The step backs up exactly the samples a write lands on, on the file's own
// grid and after any widening, so that undo restores them and redo writes
// them again; it is recorded only when samples were written. A curve the
// edit creates is gone again after undo.
#include "platform/core/String.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/EditStep.h"

class CDocument;

class CCurveWriter {
 public:
  CCurveWriter(CDocument* doc, UINT undoId, const CString& path, const CString& name);
  // Closes the file; the change is announced when the curve changed.
  ~CCurveWriter();
  CCurveWriter(const CCurveWriter&) = delete;
  CCurveWriter& operator=(const CCurveWriter&) = delete;

  bool FileOpen() const { return m_fileOpen; }
  bool CurveOpen() const { return m_handle > 0; }
  const tagVOK_CURVE& Info() const { return m_info; }
  // The depth of the file's sample nearest to a depth (the depth itself without the curve).
  double OnGrid(double depth) const;
  // Creates the missing curve from the record; false when it cannot be.
  bool Create(const tagVOK_CURVE& record);
  // Widens the curve to reach top .. bottom; false when it cannot be.
  bool Cover(double top, double bottom);
  // Writes count values from the grid sample at top; the samples written.
  int Write(double top, const float* values, int count);

 private:
  CString m_path;
  CString m_name;
  CLogIO m_file;
  CEditStep m_step;
  bool m_fileOpen = false;
  int m_handle = -1;
  tagVOK_CURVE m_info{};
  bool m_created = false;
  bool m_changed = false;
};
