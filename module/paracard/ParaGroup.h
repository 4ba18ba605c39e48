#pragma once
// ParaGroup: one group of a card's parameters, shown as one section of the
// parameter list: its title and the names of its parameters.
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/WinTypes.h"

struct ParaGroup {
  CString m_strName;     // the group's title
  CStringArray m_Paras;  // parameter names
  // The general group that the card reader appends (the parameters of the
  // card that no configured group lists); it belongs to no configuration.
  BOOL m_bGeneral = FALSE;
};
