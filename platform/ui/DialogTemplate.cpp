#include "platform/ui/DialogTemplate.h"

#include "platform/core/ResourceRegistry.h"

const DialogTemplate* AfxFindDialogTemplate(UINT id) {
  return ResourceRegistry::Instance().Find<DialogTemplate>(ResourceType::Dialog, id);
}

namespace {

// Base units of the 9-point dialog font until a host measures its own: 6 x 13
// pixels (4 and 8 dialog units).
CSize g_baseUnits(6, 13);

}  // namespace

CRect AfxDialogUnitsToPixels(const CRect& du) {
  const int baseX = g_baseUnits.cx, baseY = g_baseUnits.cy;
  return CRect(du.left * baseX / 4, du.top * baseY / 8, du.right * baseX / 4, du.bottom * baseY / 8);
}

CSize AfxGetDialogBaseUnits() { return g_baseUnits; }

void AfxSetDialogBaseUnits(CSize units) {
  if (units.cx > 0 && units.cy > 0) g_baseUnits = units;
}
