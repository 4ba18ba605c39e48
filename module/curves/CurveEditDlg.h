#pragma once
// CCurveEditDlg (dialog 5613 "曲线编辑"): the channel data editor on one
// channel of a well data file: a depth curve, or one depth frame of a wave.
// It describes the channel and each dimension, lists at most 1000 samples in
// a grid beside a preview, corrects a selected range of rows and writes the
// values back only on the save command. The caller names the channel and the
// plot document whose undo records a save, then runs it modally.
//
// Sources: CurveEditDlg.cpp (set-up, grid, save, keys), CurveEditPreview.cpp
// (the preview, zoom, slider and mouse selection), CurveEditCorrect.cpp (the
// corrections of the selected rows).
#include <memory>

#include "platform/ui/Dialog.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolBar.h"
#include "suite/datalib/VokRecords.h"
#include "suite/gridctrl/GridCtrl.h"

class CCmdUI;
class CDC;
class CDraxelDoc;
class CScrollBar;

class CCurveEditDlg : public CDialog {
 public:
  explicit CCurveEditDlg(const char* dataFile, CWnd* pParent = nullptr);
  ~CCurveEditDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;

  // The preview of the rows shown inside r, the client rectangle of its frame.
  void DrawPreview(CDC* dc, const CRect& r);
  // The name of a channel's data-type code; empty for an unknown code.
  static CString TypeName(int code);
  // Writes the values; FALSE (reported, modified kept) when nothing was written.
  BOOL OnSaveTable();

  // ---- in declaration order
  double m_PreviewMax = -9999;
  double m_PreviewMin = 9999;
  CStatic m_ToolBarPos;
  CStatic m_PreviewFrame;
  CTabCtrl m_Tabs;
  CString m_UnitAlias;
  CString m_CurveName;  // the channel to open
  CString m_Unit;
  int m_nDimensions = 0;
  float m_fIncrement = 0;
  int m_nMaxPoints = 0;
  float m_fMaximum = 0;
  float m_fInitial = 0;
  CString m_DimensionName;
  int m_nPoints = 0;
  int m_nSamplesPerDepth = 0;
  CString m_DimensionUnit;
  CString m_Alias;
  CString m_DataType;
  CGridCtrl m_Grid;
  CToolBar m_wndToolBar;
  int m_bModified = 0;
  int m_nZoom = 5;
  int m_bDragging = 0;
  int m_nAnchorRow = 0;
  CDraxelDoc* m_pDocument = nullptr;  // whose undo records the save
  CString m_VokFile;                  // the well data file
  tagVOK_CHANNEL m_Channel{};
  int m_nCurDimension = 0;
  double m_FirstDepth = 0;
  double m_LastDepth = 0;
  double m_Top = 0;
  double m_Bottom = 0;
  double m_Step = 0;
  double m_CurDepth = 0;
  int m_nCount = 0;
  std::unique_ptr<float[]> m_pValues;
  CSliderCtrl m_DepthSlider;

  // Where the rows shown came from: the value of grid row 1 (one dimension)
  // and the frame's depth (two). Edits, corrections and saves go by these,
  // not by the depth edit, which the slider and the keys change first.
  int m_nWindow = 0;
  double m_ShownDepth = 0;

  static constexpr int kMaxRows = 1000;
  // Steps below this are cut to 0 by the editor's four decimals.
  static constexpr double kMinStep = 0.0001;
  static constexpr COLORREF kPreviewRed = 0x0000FF;
  static constexpr COLORREF kPreviewRule = 0xE1E1E1;

  // ---- handlers (message map in CurveEditDlg.cpp)
  void OnClickTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnUpdateSaveTable(CCmdUI* pCmdUI);
  void OnPaint();
  void OnCurveMove();
  void OnCurvePlus();
  void OnCurveFilt();
  void OnCurveBaseShift();
  void OnUpdateCurvePlus(CCmdUI* pCmdUI);
  void OnDataReset();
  void OnUpdateDataReset(CCmdUI* pCmdUI);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnEditCopy();
  void OnEditCut();
  void OnEditPaste();
  void OnUpdateEditCopyOrCut(CCmdUI* pCmdUI);
  void OnUpdateEditPaste(CCmdUI* pCmdUI);
  void OnGridStartEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridChange(NMHDR* pNMHDR, LRESULT* pResult);
  void OnEnKillfocusDep();
  void OnBnClickedZoomin();
  void OnBnClickedZoomout();
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnNMReleasedcaptureDepthslider(NMHDR* pNMHDR, LRESULT* pResult);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnCommandSaveTable() { OnSaveTable(); }
  DECLARE_MESSAGE_MAP()

 private:
  void RefreshGridCtrl(double depth);
  void RefreshCurveGrid(double depth);
  void RefreshFrameGrid(double depth);
  void UpdateCurveData();
  void UpdateDimensionInfo();
  void CurvePreview();
  // The preview's range from the values held, missing ones left out.
  void ComputePreviewRange();
  // One row's depth and value cells.
  void ShowRow(int row, double depth, float value);
  // The value a data row stands for, nullptr beyond the values.
  float* ValueOfRow(int row);
  // The 1-D samples read again from the file; false when they cannot be.
  bool ReadCurveValues();
  bool WriteValues();
  // After the depth changed (Enter, the slider): asks to save unsaved edits;
  // false when a save failed and the rows shown stay.
  bool ConfirmDepthChange();
  // The data rows of the grid's selection; false without one.
  bool SelectedRows(int& first, int& last) const;
  // The first data row visible in the grid.
  int FirstVisibleRow() const;
  // The grid row under a dialog point in the preview; false off the preview.
  bool PreviewRowAt(CPoint point, int& row);
  // Corrections (CurveEditCorrect.cpp): the selection's depths into a
  // dialog, and the values' window positions after OK.
  template <class Dialog>
  bool AskRange(Dialog& dialog);
  bool CorrectionRange(double& start, double& end, int& first, int& n) const;
  void ShowCorrected(int first, int n, const char* format);
  void WidenPreviewRange(int first, int n);
};
