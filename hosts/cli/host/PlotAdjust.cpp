#include "hosts/cli/host/PlotAdjust.h"

#include <cstdio>

#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"

namespace {

void LayOut(CCorvaneDoc& doc) {
  doc.DoVertAlign();
  doc.SetSize();
  doc.UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

}  // namespace

void CPlotAdjust::SetScale(CCorvaneDoc& doc, double scaleN) {
  const double depC = CDraxelDoc::DepCFor(scaleN, doc.m_nDepthUnit);
  for (CWellObj* well : doc.Wells()) {
    well->m_DepthScale = scaleN;
    well->OnChangeDepC(depC, well->GetRect().top);
  }
  doc.m_DepthScale = scaleN;
  LayOut(doc);
}

bool CPlotAdjust::SetDepthRange(CCorvaneDoc& doc, std::optional<double> top, std::optional<double> bottom,
                                std::string& error) {
  const std::vector<CWellObj*> wells = doc.Wells();
  for (CWellObj* well : wells) {
    const double t = top.value_or(well->m_TopDepth);
    const double b = bottom.value_or(well->m_BottomDepth);
    if (!(t < b)) {
      char text[160];
      std::snprintf(text, sizeof(text), "the depth range %.3f - %.3f is empty (the top must lie above the bottom)", t,
                    b);
      error = text;
      return false;
    }
  }
  for (CWellObj* well : wells) well->SetDepth(top.value_or(well->m_TopDepth), bottom.value_or(well->m_BottomDepth));
  LayOut(doc);
  return true;
}
