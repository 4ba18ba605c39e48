/*
 * Gives the plot tests a fixture whose documents log the hints sent to them, by registering
 * CHintDoc's runtime class as the document class, and turns a document's objects into separate
 * byte images.
 */
#include "DocumentTestSupport.h"

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "suite/chartframe/SembrinMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CHintDoc, CCorvaneDoc)

void CHintDoc::OnObjectChange(CDrawObj* obj, int hint) {
  m_hints.push_back(hint);
  CCorvaneDoc::OnObjectChange(obj, hint);
}

namespace {
CorvaneModuleStartup HintPlots() {
  CorvaneModuleStartup startup;
  startup.documentClass = RUNTIME_CLASS(CHintDoc);
  startup.childFrameClass = RUNTIME_CLASS(CSembrinMDIChildWnd);
  return startup;
}
}  // namespace

DocumentTest::DocumentTest() : PlotFixture(HintPlots()) {}

std::vector<std::vector<BYTE>> ObjectImages(CCorvaneDoc& doc) {
  std::vector<std::vector<BYTE>> images;
  POSITION pos = doc.GetObjList().GetHeadPosition();
  while (pos) {
    CDrawObj* obj = doc.GetObjList().GetNextObj(pos);
    // A fresh file and archive for each object keep its image free of references to classes or
    // objects written earlier.
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar.m_pDocument = &doc;
      ar.WriteObject(obj);
      ar.Close();
    }
    images.push_back(file.Detach());
  }
  return images;
}
