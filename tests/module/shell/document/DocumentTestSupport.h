#pragma once
// The plot-document tests: the plot fixture with plots of a document that
// records the change hints it is sent, in the chart frame's child frames.
#include <vector>

#include "tests/support/PlotFixture.h"

// A plot document that records the change hints it is sent.
class CHintDoc : public CCorvaneDoc {
  DECLARE_DYNCREATE(CHintDoc)

 public:
  void OnObjectChange(CDrawObj* obj, int hint) override;
  std::vector<int> m_hints;
};

class DocumentTest : public PlotFixture {
 protected:
  DocumentTest();
};

// The archive images of every top-level object, in list order.
std::vector<std::vector<BYTE>> ObjectImages(CCorvaneDoc& doc);
