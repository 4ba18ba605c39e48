#pragma once
// A well data file with log access: curves (one-dimensional channels) and
// waves (two-dimensional channels, one frame per depth).
#include "suite/datalib/VokIO.h"

class CLogIO : public CVokIO {
 public:
  explicit CLogIO(const char* path) : CVokIO(path) {}

  // Handles of one-dimensional channels; negative when missing.
  int OpenCurve(const char* name);
  int OpenCurve(tagVOK_CURVE& curve);  // by curve.name; fills the record
  // Accepts any channel handle (waves too).
  BOOL CloseCurve(int handle);
  BOOL GetCurveInfo(int handle, tagVOK_CURVE& curve);
  // Reads count samples from the depth top; returns how many buffer entries,
  // from the first, hold the curve's samples (entries above its top are null).
  int ReadCurve(int handle, float top, int count, float* buffer);
  int ReadCurve(int handle, float top, int count, double* buffer);
  // Samples from the curve's top that the file holds bytes for; every later
  // one reads as null. A reader that keeps a whole curve needs no more.
  int GetStoredSampleCount(int handle);
  // Writes samples from top that fall inside the curve; returns how many.
  int WriteCurve(int handle, float top, int count, const float* buffer);
  int WriteCurve(int handle, float top, int count, const double* buffer);
  // Creates a curve from a filled record (name, alias, texts, type, scale,
  // top, bottom, step, depth unit); negative on failure.
  int CreateCurve(const tagVOK_CURVE& curve, int flag);
  // Widens the depth range to cover top .. bottom; samples added are null.
  BOOL ExpandDepth(int handle, float top, float bottom);

  int OpenWave(const char* name);
  int OpenWave(tagVOK_WAVE& wave);
  BOOL CloseWave(int handle);
  BOOL GetWaveInfo(int handle, tagVOK_WAVE& wave);
  // Moves count frames (frameSamples values each) from the depth; returns frames moved.
  int ReadWave(int handle, float depth, int count, float* buffer);
  int WriteWave(int handle, float depth, int count, const float* buffer);

 private:
  template <typename T>
  int ReadSamples(int handle, float top, int count, T* buffer);
  template <typename T>
  int WriteSamples(int handle, float top, int count, const T* buffer);
  bool FillCurveRecord(const OpenObject& object, tagVOK_CURVE& curve);
  bool SaveCurveAttributes(std::int64_t id, const tagVOK_CURVE& curve);
};
