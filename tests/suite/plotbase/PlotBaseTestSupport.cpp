/*
 * Puts process-wide state (settings file, resources, headless services, gesture and tool) into a
 * known start for a test, and clears most of it again afterwards. The plot object and document
 * record the notifications they receive, so tests can inspect them.
 */
#include "PlotBaseTestSupport.h"

#include "platform/core/Archive.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "suite/plotbase/PlotBaseIds.h"

PlotTestEnvironment::PlotTestEnvironment() {
  CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
  ResourceRegistry::Instance().Reset();
  AfxResetHeadlessUi();
  // Must follow the registry reset, which would otherwise drop these entries.
  RegisterPlotBaseResources();
  CDrawObj::ResetGesture();
  CDrawObj::c_ToolShape = TOOL_SELECT;
}

PlotTestEnvironment::~PlotTestEnvironment() {
  CDrawObj::ResetGesture();
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
  CSettingsStore::Instance().SetFilePath(temp.File("gone.ini"));
}

IMPLEMENT_SERIAL(CTestPlotObj, CDrawObj, 0)
IMPLEMENT_SERIAL(CTestPlotChild, CTestPlotObj, 0)
IMPLEMENT_DYNCREATE(CTestPlotDoc, CDraxelDoc)

const char CTestPlotObj::kVersion[] = "2.00  ";

BEGIN_MESSAGE_MAP(CTestPlotObj, CDrawObj)
  ON_COMMAND(CTestPlotObj::kCommand, OnObjectCommand)
END_MESSAGE_MAP()

void CTestPlotObj::OnChildPosChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  m_posChanges.push_back(obj);
}

void CTestPlotObj::Serialize(CArchive& ar) {
  // Loading reads in the order storing wrote: base data, version, then value.
  CDrawObj::Serialize(ar);
  SerializeVersion(ar, kVersion);
  if (ar.IsStoring()) ar << m_nValue;
  else ar >> m_nValue;
}

void CTestPlotDoc::OnObjectChange(CDrawObj* obj, int hint) {
  // Recorded before the base runs, so hints raised inside that call come later in the list.
  m_hints.push_back(hint);
  CDraxelDoc::OnObjectChange(obj, hint);
}
