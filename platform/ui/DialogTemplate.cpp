#include "platform/ui/DialogTemplate.h"

#include "platform/core/ResourceRegistry.h"

const DialogTemplate* AfxFindDialogTemplate(UINT id) {
  return ResourceRegistry::Instance().Find<DialogTemplate>(ResourceType::Dialog, id);
}

CRect AfxDialogUnitsToPixels(const CRect& du) {
  // Base units of the 9-point dialog font: 6 x 13 pixels (4 and 8 dialog units).
  constexpr int baseX = 6, baseY = 13;
  return CRect(du.left * baseX / 4, du.top * baseY / 8, du.right * baseX / 4, du.bottom * baseY / 8);
}
