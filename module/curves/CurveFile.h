#pragma once
// CCurveFile: one curve of a well data file, open for the length of one
// operation: the file and the curve are opened together and closed together
// when it goes. A name longer than the data library's record holds opens
// nothing (the library would open its shortened namesake).
#include "platform/core/String.h"
#include "suite/datalib/LogIO.h"

class CCurveFile {
 public:
  CCurveFile(const CString& path, const CString& name, int openFlags);
  ~CCurveFile();
  CCurveFile(const CCurveFile&) = delete;
  CCurveFile& operator=(const CCurveFile&) = delete;

  bool IsOpen() const { return m_handle > 0; }
  const tagVOK_CURVE& Info() const { return m_info; }
  CString DepthUnit() const;
  // Samples from top into the buffer; the number read (0 when not open).
  int Read(double top, int count, float* buffer);
  // The depth of the last sample the file holds bytes for: every later one
  // reads as null, however many the curve's record counts.
  double StoredBottom();

  // Whether the data library can hold the name without shortening it.
  static bool FitsRecord(const CString& name);

 private:
  CLogIO m_file;
  int m_handle = -1;
  tagVOK_CURVE m_info{};
};
