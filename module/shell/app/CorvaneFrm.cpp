#include "module/shell/app/CorvaneFrm.h"

IMPLEMENT_DYNCREATE(CCorvaneFrm, CSembrinFrm)

CCorvaneFrm::CCorvaneFrm() = default;
