#pragma once
// Base of the grid's cells: text, draw-text format, state bits, colours and
// an item value. A format or colour not set on the cell is the grid's
// default cell's (HasFormat and friends tell).
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CGridCellBase : public CObject {
  DECLARE_DYNAMIC(CGridCellBase)

 public:
  ~CGridCellBase() override = default;

  virtual void SetText(const char* text) { m_strText = text ? text : ""; }
  virtual const CString& GetText() const { return m_strText; }
  virtual void SetFormat(DWORD format) { m_nFormat = format; m_bHasFormat = true; }
  virtual DWORD GetFormat() const { return m_nFormat; }
  bool HasFormat() const { return m_bHasFormat; }
  virtual void SetState(DWORD state) { m_nState = state; }
  virtual DWORD GetState() const { return m_nState; }
  virtual void SetBackClr(COLORREF color) { m_crBack = color; m_bHasBack = true; }
  virtual COLORREF GetBackClr() const { return m_crBack; }
  bool HasBackClr() const { return m_bHasBack; }
  virtual void SetTextClr(COLORREF color) { m_crText = color; m_bHasText = true; }
  virtual COLORREF GetTextClr() const { return m_crText; }
  bool HasTextClr() const { return m_bHasText; }
  virtual void SetData(LPARAM data) { m_lParam = data; }
  virtual LPARAM GetData() const { return m_lParam; }

  // Whether a typed text may become the cell's text (a drop-down list takes only its options).
  virtual bool AcceptsText(const char* /*text*/) const { return true; }
  // Takes over every common attribute of another cell, as a cell-type swap does.
  void CopyAttributesFrom(const CGridCellBase& other);

 protected:
  CGridCellBase() = default;

 private:
  CString m_strText;
  DWORD m_nFormat = 0;
  DWORD m_nState = 0;
  COLORREF m_crBack = 0xFFFFFF;
  COLORREF m_crText = 0;
  LPARAM m_lParam = 0;
  bool m_bHasFormat = false;
  bool m_bHasBack = false;
  bool m_bHasText = false;
};
