#pragma once
// CTableObj: a table of a well data file drawn as a grid: a header row of
// the field labels and one row per record. RefreshData reads the table again.
#include <vector>

#include "platform/core/StringArray.h"
#include "suite/plotbase/DrawObj.h"

class CTableObj : public CDrawObj {
  DECLARE_SERIAL(CTableObj)

 public:
  CTableObj();
  explicit CTableObj(const CRect& rect, const char* tableName = "");

  virtual void SetWellName(const char* path);
  virtual void RefreshData();
  const CString& GetWellName() const { return m_WellName; }
  void SetTableName(const char* name);
  const CString& GetTableName() const { return m_TableName; }
  // The cells read: row 0 the labels.
  const std::vector<CStringArray>& GetRows() const { return m_Rows; }

  void Draw(CDraxelView* view, CDC* dc) override;
  BOOL MatchWell(const char* file) override;
  int MatchVokObject(const char* file, const char* object, int kind) override;
  void Serialize(CQndArchive& ar) override;

  LOGFONT m_Font;
  COLORREF m_TextColor = 0;
  COLORREF m_LineColor = 0;
  static const char kVersion[];
  // Rows drawn at most.
  static constexpr int kMaxRows = 1000;

 protected:
  CString m_WellName;
  CString m_TableName;
  std::vector<CStringArray> m_Rows;
};
