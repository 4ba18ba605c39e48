/*
 * Builds the plots that the document-service tests work on. The base fixture saves a well template
 * first, which lets OpenPlot turn a fresh data file into a plot with one well; PlotServicesTest
 * keeps such a plot with its view and well. AddObject then hangs counting objects into a parent,
 * so a test can see when data is read again.
 */
#include "ServicesTestSupport.h"

#include <cmath>

void CCountingVokObj::InitVokObject() {
  ++m_rereads;
  CVokDrawObj::InitVokObject();
}

ServicesTest::ServicesTest() {
  const std::string folder = TemplateFolder();
  CCorvaneDoc source;
  AddWell(source, DataFile("Template.vok", 500, 600, NAN), CRect(0, 0, 197, 500));
  EXPECT_TRUE(source.Wells()[0]->SaveTemplate((folder + "/.hxt").c_str()));
}

CCorvaneDoc* ServicesTest::OpenPlot(const std::string& dataName) {
  CCorvaneDoc* doc = Open(DataFile(dataName, 1000, 1100, NAN));
  EXPECT_NE(doc, nullptr);
  if (doc) {
    EXPECT_EQ(doc->Wells().size(), 1u);
  }
  return doc;
}

CCountingVokObj* ServicesTest::AddObject(CDrawObj* parent, const std::string& file, const char* curve, int kind) {
  auto* obj = new CCountingVokObj;
  obj->CreateObj(file.c_str(), curve, CRect(10, 100, 70, 140), parent, parent->GetDocument());
  obj->m_VokObjName = curve;
  obj->m_nObjType = kind;
  // Linked straight in, so the parent's layout leaves it alone.
  parent->GetObjList().AddTail(obj);
  obj->SetParentObj(parent, PARENT_TYPE_LAYOUT);
  // Reset last, so that reads made while the object is set up do not count.
  obj->m_rereads = 0;
  return obj;
}

std::string ServicesTest::ProgramFolder(const std::string& relative) {
  const std::string folder = temp.Folder(relative);
  SetSuiteFolder("BinDir", folder);
  return folder;
}

PlotServicesTest::PlotServicesTest() {
  doc = OpenPlot("W.vok");
  // The members stay null if the plot did not open, so a test has to check them.
  if (!doc) return;
  view = FirstView(doc);
  well = doc->Wells()[0];
}
