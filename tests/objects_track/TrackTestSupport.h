#pragma once
// Shared set-up for track tests: a fresh settings file, resources and
// headless services per test, a unique temp folder, a plot document and
// tracks placed on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/objects/track/TrackObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/RecordingDC.h"

class TrackTempDir {
 public:
  TrackTempDir();
  ~TrackTempDir();
  TrackTempDir(const TrackTempDir&) = delete;
  TrackTempDir& operator=(const TrackTempDir&) = delete;
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

class TrackTest : public ::testing::Test {
 protected:
  TrackTest();
  ~TrackTest() override;

  // A track of the document at (0, 200, 300, 400) over 1000..1100 at 1:500.
  CTrackObj* NewTrack(const CRect& rect = CRect(0, 200, 300, 400), double top = 1000, double bottom = 1100,
                      CDrawObj* parent = nullptr);

  TrackTempDir temp;
  CScriptedMessageBox boxes;
  CCorvaneDoc doc;
  std::vector<CDrawObj*> owned;  // top-level objects the test made
};

// An archive image of one object's record, and the object read back from one.
std::vector<BYTE> StoreRecord(CObject& obj, CCorvaneDoc& doc);
void LoadRecord(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc);
// The offset of the first occurrence of text in the bytes, -1 when none.
long FindBytes(const std::vector<BYTE>& bytes, const std::string& text, size_t from = 0);

// Operations of a recording, small views for assertions.
std::vector<const RecordedOp*> Fills(const CRecordingDC& dc);
std::vector<const RecordedOp*> Texts(const CRecordingDC& dc);
std::vector<const RecordedOp*> Lines(const CRecordingDC& dc);
