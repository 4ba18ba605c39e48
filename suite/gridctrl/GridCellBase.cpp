/*
 * Copies the attributes common to all cell types from one cell to another.
 */
#include "suite/gridctrl/GridCellBase.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

void CGridCellBase::CopyAttributesFrom(const CGridCellBase& other) {
  m_strText = other.m_strText;
  m_nFormat = other.m_nFormat;
  m_nState = other.m_nState;
  m_crBack = other.m_crBack;
  m_crText = other.m_crText;
  m_lParam = other.m_lParam;
  // The flags travel with the values, so an attribute never set keeps following the grid's default
  // cell.
  m_bHasFormat = other.m_bHasFormat;
  m_bHasBack = other.m_bHasBack;
  m_bHasText = other.m_bHasText;
}
