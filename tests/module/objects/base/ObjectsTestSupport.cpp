/*
 * Brackets an object test with the module's set-up and tear-down, replaces the document's zone
 * tools with recorders, and builds small depth-indexed objects. The zone overrides run no tool:
 * they check that no ids or zones came along, log the paths and report success.
 */
#include "ObjectsTestSupport.h"

ObjectsTestEnvironment::ObjectsTestEnvironment() { SetUpModuleTest(temp); }

ObjectsTestEnvironment::~ObjectsTestEnvironment() { TearDownModuleTest(temp); }

IMPLEMENT_DYNCREATE(CTestCorvaneDoc, CCorvaneDoc)

int CTestCorvaneDoc::DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) {
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(zones.GetSize(), 0);
  m_calls.push_back({file.str(), templateFile.str(), true});
  return 1;
}

BOOL CTestCorvaneDoc::DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) {
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(zones.GetSize(), 0);
  m_calls.push_back({file.str(), scriptFile.str(), false});
  return TRUE;
}

void CTestCorvaneDoc::OnChildPosChange(CDrawObj* obj) { m_posChanges.push_back(obj); }

// The range is set before the scale, as the body's height follows from both: a range of 127 at
// 0.127 per unit gives 1000 units below the 40-unit head.
CVokDrawObj* MakeVokObj(CCorvaneDoc* doc, CDrawObj* parent, int left, int top, double topDepth, double bottomDepth,
                        WORD parentType) {
  auto* obj = new CVokDrawObj;
  obj->CreateObj(kNoWellName, "GR", CRect(left, top, left + 60, top + 40), parent, doc);
  obj->m_TopDepth = topDepth;
  obj->m_BottomDepth = bottomDepth;
  obj->OnChangeDepC(doc ? doc->GetDepC() : 0.127, 0);
  // Linked straight in, so the parent's own layout leaves the object where the test put it.
  if (parent) parent->GetObjList().AddTail(obj);
  obj->SetParentObj(parent, parentType);
  return obj;
}
