#pragma once
// Set-up of the document-service tests: plots opened for data files (each
// built from a method well template, so it has one well bound to its file
// and a view), and depth-indexed objects that count their re-reads.
#include <string>

#include "module/objects/base/VokDrawObj.h"
#include "tests/module/shell/document/DocumentTestSupport.h"

// A depth-indexed object that counts how often it reads its data again.
class CCountingVokObj : public CVokDrawObj {
 public:
  void InitVokObject() override;
  int m_rereads = 0;
};

class ServicesTest : public DocumentTest {
 protected:
  ServicesTest();

  // The plot of a new data file dataName (curve GR), with its one well.
  CCorvaneDoc* OpenPlot(const std::string& dataName);
  // An object of the curve (or table, kind 2) in the file, inside the parent;
  // its re-read count starts at 0.
  CCountingVokObj* AddObject(CDrawObj* parent, const std::string& file, const char* curve, int kind = 1);
  // The program folder, made and set for the suite.
  std::string ProgramFolder(const std::string& relative = "bin");
};

// The plot of W.vok with its view and its one well.
class PlotServicesTest : public ServicesTest {
 protected:
  PlotServicesTest();
  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
  CWellObj* well = nullptr;
};
