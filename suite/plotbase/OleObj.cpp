/*
 * Shows an embedded item as a frame with its alias name, and carries the item's bytes
 * uninterpreted between the archive, memory and the clipboard.
 */
#include "suite/plotbase/OleObj.h"

#include "platform/core/Archive.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"

IMPLEMENT_SERIAL(COleObj, CDrawObj, 0)

const char COleObj::kVersion[] = "1.0   ";

COleObj::COleObj() : COleObj(CRect(), "", {}) {}

COleObj::COleObj(const CRect& rect, const char* format, std::vector<BYTE> data)
    : CDrawObj(rect), m_ItemFormat(format), m_ItemData(std::move(data)) {
  m_ClassName = "COleObj";
  m_Version = kVersion;
  m_bDragsItself = TRUE;
}

std::vector<std::pair<std::string, std::vector<BYTE>>> COleObj::GetClipboardData() const {
  // Without a format name there is nothing to offer the bytes under, so a copy adds nothing.
  if (m_ItemFormat.IsEmpty()) return {};
  return {{m_ItemFormat.str(), m_ItemData}};
}

void COleObj::Draw(CDraxelView* view, CDC* dc) {
  CRect r = m_Rect;
  r.NormalizeRect();
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> penGuard(*dc, &pen);
  // The null brush leaves what lies under the frame visible.
  CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  dc->Rectangle(&r);
  if (!m_AliasName.IsEmpty()) PlotText(dc, m_AliasName, r, DefaultGuiFont(), RGB(0, 0, 0));
  CDrawObj::Draw(view, dc);
}

void COleObj::Serialize(CQndArchive& ar) {
  CDrawObj::Serialize(ar);
  SerializeVersion(ar, kVersion);
  if (ar.IsStoring()) {
    ar << m_ItemFormat;
    ar.WriteCount(static_cast<DWORD>(m_ItemData.size()));
    if (!m_ItemData.empty()) ar.Write(m_ItemData.data(), static_cast<UINT>(m_ItemData.size()));
    return;
  }
  // Reads in the order written above: format, byte count, bytes. An empty item is a count of 0
  // with no bytes after it.
  ar >> m_ItemFormat;
  const DWORD size = ar.ReadCount(1);
  m_ItemData.assign(size, 0);
  if (size) ar.Read(m_ItemData.data(), size);
}
