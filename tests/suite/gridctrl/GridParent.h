/*
 * Gives tests a parent window that records grid notices in order and returns preset answers to
 * them. The begin and end handlers share Record and can also swap the edited cell's class for the
 * length of one edit. The message map declared here is defined in a test source file.
 */
#pragma once
// A window that hosts a grid and answers its notices as a test says.
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"
#include "suite/gridctrl/GridCtrl.h"

constexpr UINT IDC_TEST_GRID = 6765;

class CGridParent : public CWnd {
 public:
  struct Notice {
    UINT code;
    int row;
    int col;
    std::string text;  // the cell's text when the notice came
  };
  std::vector<Notice> notices;
  LRESULT beginAnswer = 0;
  LRESULT endAnswer = 0;
  // Not owned. While it is null, texts are recorded empty and no cell is swapped.
  CGridCtrl* grid = nullptr;
  // Cells whose edit swaps them to this class until the edit ends.
  const CRuntimeClass* editClass = nullptr;
  // Set by OnBegin and cleared by OnEnd; null means there is no swap to undo.
  const CRuntimeClass* savedClass = nullptr;

 protected:
  void Record(NMHDR* header, LRESULT* result, LRESULT answer) {
    auto* notice = reinterpret_cast<NM_GRIDVIEW*>(header);
    notices.push_back({header->code, notice->iRow, notice->iColumn,
                       grid ? grid->GetItemText(notice->iRow, notice->iColumn).str() : std::string()});
    *result = answer;
  }
  void OnBegin(NMHDR* header, LRESULT* result) {
    // Recorded before the swap, so the text comes from the original cell.
    Record(header, result, beginAnswer);
    auto* notice = reinterpret_cast<NM_GRIDVIEW*>(header);
    if (editClass && grid) {
      savedClass = grid->GetCell(notice->iRow, notice->iColumn)->GetRuntimeClass();
      grid->SetCellType(notice->iRow, notice->iColumn, editClass);
    }
  }
  void OnEnd(NMHDR* header, LRESULT* result) {
    Record(header, result, endAnswer);
    auto* notice = reinterpret_cast<NM_GRIDVIEW*>(header);
    if (savedClass && grid) grid->SetCellType(notice->iRow, notice->iColumn, savedClass);
    savedClass = nullptr;
  }
  void OnSelChanged(NMHDR* header, LRESULT* result) { Record(header, result, 0); }
  void OnCacheHint(NMHDR* header, LRESULT* result) {
    auto* hint = reinterpret_cast<GV_CACHEHINT*>(header);
    // There is no single cell here, so row and col hold the first and last row of the range.
    notices.push_back({header->code, hint->minRow, hint->maxRow, {}});
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};
