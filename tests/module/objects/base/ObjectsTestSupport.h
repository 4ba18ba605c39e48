#pragma once
// Shared set-up for the object tests: a unique temp folder with its own
// settings file, every library's resources registered afresh, headless
// services, a plot document that records its zone tools, and small objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "tests/support/ModuleTestSetup.h"

class ObjectsTestEnvironment {
 public:
  ObjectsTestEnvironment();
  ~ObjectsTestEnvironment();
  ObjectsTestEnvironment(const ObjectsTestEnvironment&) = delete;
  ObjectsTestEnvironment& operator=(const ObjectsTestEnvironment&) = delete;
  TestTempDir temp{"corvane-objects"};
  CScriptedMessageBox boxes;
};

struct ZoneToolCall {
  std::string file;
  std::string target;  // template path or script name
  bool cross = true;
};

// A plot document that records the zone tools asked of it.
class CTestCorvaneDoc : public CCorvaneDoc {
  DECLARE_DYNCREATE(CTestCorvaneDoc)

 public:
  int DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) override;
  BOOL DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) override;
  void OnChildPosChange(CDrawObj* obj) override;
  std::vector<ZoneToolCall> m_calls;
  std::vector<CDrawObj*> m_posChanges;
};

// A depth-indexed object whose version tag a test can set, to write older or newer records.
class CTaggedVokObj : public CVokDrawObj {
 public:
  void SetVersion(const char* tag) { m_Version = tag; }
};

// A track recording the child notifications it gets.
class CRecordingTrack : public CTrackObj {
 public:
  void OnChildPosChange(CDrawObj* obj) override { m_posChanges.push_back(obj); }
  void OnChildWidthChange(CDrawObj* obj) override { m_widthChanges.push_back(obj); }
  void OnChildHeightChange(CDrawObj* obj) override { m_heightChanges.push_back(obj); }
  std::vector<CDrawObj*> m_posChanges, m_widthChanges, m_heightChanges;
};

// A new object at (left, top) inside parent (nullptr: none) with the document's scale applied.
// It is linked into the parent's list without the parent's layout.
CVokDrawObj* MakeVokObj(CCorvaneDoc* doc, CDrawObj* parent, int left, int top, double topDepth, double bottomDepth,
                        WORD parentType = PARENT_TYPE_LAYOUT);
