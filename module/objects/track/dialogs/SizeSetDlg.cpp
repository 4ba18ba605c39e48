/*
 * Exchanges a size and its limits through control ids given at construction.
 */
#include "module/objects/track/dialogs/SizeSetDlg.h"

#include "platform/ui/DataExchange.h"

CSizeSetDlg::CSizeSetDlg(const Ids& ids, int value, int minimum, int maximum, CWnd* pParent)
    : CDialog(ids.dialog, pParent), m_nValue(value), m_nMin(minimum), m_nMax(maximum), m_ids(ids) {}

void CSizeSetDlg::DoDataExchange(CDataExchange* pDX) {
  // The limits come first: on OK they too are read back from their controls before the check uses
  // them.
  DDX_Text(pDX, static_cast<int>(m_ids.minimum), m_nMin);
  DDX_Text(pDX, static_cast<int>(m_ids.maximum), m_nMax);
  DDX_Text(pDX, static_cast<int>(m_ids.value), m_nValue);
  DDV_MinMaxInt(pDX, m_nValue, m_nMin, m_nMax);
}
