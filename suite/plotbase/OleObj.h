#pragma once
// COleObj: an embedded item on the plot. It keeps the item's data in its own
// clipboard format and hands them to a copy alongside the plot's own formats.
#include <string>
#include <utility>
#include <vector>

#include "suite/plotbase/DrawObj.h"

class COleObj : public CDrawObj {
  DECLARE_SERIAL(COleObj)

 public:
  COleObj();
  COleObj(const CRect& rect, const char* format, std::vector<BYTE> data);

  const CString& GetItemFormat() const { return m_ItemFormat; }
  const std::vector<BYTE>& GetItemData() const { return m_ItemData; }
  // The item's own clipboard data (format name, bytes) a copy adds.
  virtual std::vector<std::pair<std::string, std::vector<BYTE>>> GetClipboardData() const;

  void Draw(CDraxelView* view, CDC* dc) override;
  void Serialize(CQndArchive& ar) override;

  static const char kVersion[];

 protected:
  CString m_ItemFormat;
  std::vector<BYTE> m_ItemData;
};
