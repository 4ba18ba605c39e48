#pragma once
// A drop-down list of line styles: either the GDI pen styles (a LOGPEN's
// style, index = PS_ value) or the library's line styles (a CLinePen style).
#include "platform/ui/ComboBox.h"

enum LineStyleKind : int {
  LINE_STYLE_KIND_PEN = 0,
  LINE_STYLE_KIND_LINE = 1,
};

class CLineStyleBox : public CComboBox {
  DECLARE_DYNAMIC(CLineStyleBox)

 public:
  void SetStyleKind(int kind) { m_kind = kind; }
  int GetStyleKind() const { return m_kind; }
  // Replaces the items by the styles of the kind, in index order.
  void Fill();
  // FALSE (and nothing selected) for a style the list does not have.
  BOOL SetLineStyle(int style);
  // -1 when nothing is selected.
  int GetLineStyle() const { return GetCurSel(); }

  static int StyleCount(int kind);
  static CString StyleName(int kind, int style);
  // An item: its sample and its name.
  void DrawItem(DRAWITEMSTRUCT* dis) override;

 protected:
  // The list draws its items.
  void OnCreatedFromTemplate() override;

 private:
  int m_kind = LINE_STYLE_KIND_LINE;
};
