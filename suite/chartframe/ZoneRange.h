#pragma once
// ZONE_RANGE: one depth zone handed to the zone operations: the caller's key
// text and the zone's top and bottom depths.
#include "platform/core/String.h"

struct ZONE_RANGE {
  CString m_Key;
  double m_Top = 0;
  double m_Bottom = 0;
};
