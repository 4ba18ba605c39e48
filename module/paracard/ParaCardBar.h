#pragma once
// CParaCardBar: the docking parameter pane of one well, created and owned by
// the well in its child frame. It shows the well's card in one of two modes:
// visual, a property list of the current layer's effective values whose
// edits go into that layer; text, the raw text of the card stream. A mode
// combo and a toolbar (sort, labels, save, save as defaults, process one
// layer or all) sit above them.
//
// Sources by concern: ParaCardBar.cpp (creation, layout, modes, routing
// and keys), ParaCardBarList.cpp (filling the list, the kinds of its
// properties, showing a layer and storing an edit), ParaCardBarCommands.cpp
// (the toolbar's commands and their states).
#include <vector>

#include "module/paracard/ParaCardToolBar.h"
#include "module/paracard/ParaPropList.h"
#include "module/paracard/QndEditCtrl.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/BCGPDockingControlBar.h"
#include "platform/ui/ComboBox.h"

class CBCGPProp;
class CParaCard;
class CWellObj;

class CParaCardBar : public CBCGPDockingControlBar {
  DECLARE_DYNAMIC(CParaCardBar)

 public:
  // The pane opens on the given layer of the card, in visual mode.
  explicit CParaCardBar(CParaCard* card, int layer = -1);
  ~CParaCardBar() override;
  CParaCardBar(const CParaCardBar&) = delete;
  CParaCardBar& operator=(const CParaCardBar&) = delete;

  // ---- overrides, in their fixed order
  // The visible list, then the visible editor, then the pane itself.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // With the accelerators loaded, the editor's keys act on the visible editor.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The combo on top, the toolbar under it, the list or the editor below.
  void AdjustLayout() override;

  // ---- the pane's own virtual operations, in their fixed order
  // The editor's save question when it is modified or shown, else the
  // list's edit is ended and the card asks. FALSE when the user cancelled
  // or a chosen save failed.
  virtual BOOL SaveModified();
  // Brings the pane to the front; with text TRUE (or when the combo does not
  // show the visual mode) it switches to text mode on the given stream, or
  // back to visual mode, once SaveModified allowed it.
  virtual void ShowCard(BOOL text, const char* path, const char* stream, CWellObj* well);

  // Shows the effective values of layer n and makes n the current layer;
  // n < 0 does nothing; n past the last layer shows the defaults.
  void ShowLayer(int n);

  // ---- the property list (sections, kinds, values)
  // Empties the list and fills it from the card's groups and definitions.
  void FillPropList();
  // The property of one parameter by the kind of its type, added to the
  // section (when one is given).
  CBCGPProp* CreateParaProp(CBCGPProp* section, const CString& name, const CString& alias, const CString& type,
                            const CString& value, const CString& description);
  // Shows a stored value in a property by the kind of the type.
  void SetPropValue(CBCGPProp* prop, const CString& type, const CString& value);
  // The type of the first parameter labelled so; "float" without one.
  CString GetParaType(const CString& label) const;
  // A curve's property as the list shows it: labelled by the curve's label,
  // its redirection as value (empty for an input when the options do not
  // hold it), the options offered for an input and no free text there.
  CBCGPProp* MakeCurveProp(BOOL input, int curve, const std::vector<CString>& options);
  // The curves of the well's data file in directory order, optionally after
  // an empty name; none when the file does not open.
  std::vector<CString> InputCurveOptions(bool leadingEmpty) const;
  // The description text of a property: string 7239 with the three texts.
  static CString DescriptionText(const CString& description, const CString& name, const CString& value);

  // ---- labels: aliases or names, the pane's own choice
  BOOL IsShowParaAlias() const { return m_bShowParaAlias; }
  // A parameter's label: its alias while aliases are shown and it has one, else its name.
  CString ParaLabel(int para) const;
  // The first parameter whose label is this (any case), -1 for none.
  int FindParaByLabel(const CString& label) const;
  // A curve's label: its alias while aliases are shown (empty without one), else its name.
  CString CurveLabel(BOOL input, int curve) const;
  // The parameter name an item name of a layer shows as.
  CString LabelOfName(const CString& name) const;

  // ---- state
  // The toolbar's buttons asked again (after an edit, a mode switch).
  void UpdateToolBar();
  int GetMode() const { return m_nMode; }
  int GetCurrentLayer() const { return m_nLayer; }
  CParaCard* GetCard() const { return m_pCard; }
  CComboBox& GetModeCombo() { return m_ModeCombo; }
  CParaCardToolBar& GetToolBar() { return m_ToolBar; }
  CParaPropList& GetPropList() { return m_PropList; }
  CQndEditCtrl& GetEditor() { return m_Editor; }
  // Whether the list or the editor is the one shown.
  BOOL IsListShown() const;
  BOOL IsEditorShown() const;
  // Whether the current layer names one of the card's layers.
  BOOL HasCurrentLayer() const;

  static constexpr int kVisualMode = 1;
  static constexpr int kTextMode = 0;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg void OnCloseupMode();
  afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSortCategory();
  afx_msg void OnUpdateSortCategory(CCmdUI* pCmdUI);
  afx_msg void OnSortAlphabetic();
  afx_msg void OnUpdateSortAlphabetic(CCmdUI* pCmdUI);
  afx_msg void OnShowAlias();
  afx_msg void OnUpdateShowAlias(CCmdUI* pCmdUI);
  afx_msg void OnSave();
  afx_msg void OnUpdateSave(CCmdUI* pCmdUI);
  afx_msg void OnSaveDefault();
  afx_msg void OnUpdateSaveDefault(CCmdUI* pCmdUI);
  afx_msg void OnProcessLayer();
  afx_msg void OnUpdateProcessLayer(CCmdUI* pCmdUI);
  afx_msg void OnProcessAll();
  afx_msg void OnUpdateProcessAll(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  // Visual mode: list shown, editor hidden; text mode the other way round,
  // the editor loaded from the stream.
  void EnterVisualMode();
  void EnterTextMode(const char* path, const char* stream, CWellObj* well);
  // The card's well, its data file and its card stream.
  CWellObj* Well() const;
  CString WellPath() const;
  CString CardName() const;
  BOOL HasZoneBar() const;
  // The editing keys of the editor; TRUE when the key was one of them.
  BOOL PerformEditorKey(UINT key);
  // The type of parameter n; "float" for none or an empty type.
  CString ParaType(int para) const;
  // Stores an edited property into the current layer (or a curve's redirection).
  void StoreEdit(CBCGPProp* prop);
  void AddCurveSection(BOOL input, const std::vector<CString>& curves);
  // Asks the host to run the method on the card in the stream.
  BOOL SendProcessRequest();

  // ---- data, in declaration order
  CComboBox m_ModeCombo;
  CParaCardToolBar m_ToolBar;
  CParaPropList m_PropList;
  CQndEditCtrl m_Editor;
  int m_nMode = kVisualMode;
  int m_nLayer;
  CParaCard* m_pCard;  // the well's card, not owned
  HACCEL m_hAccel = nullptr;
  // Whether this pane labels by aliases; every pane keeps its own.
  BOOL m_bShowParaAlias = TRUE;
};
