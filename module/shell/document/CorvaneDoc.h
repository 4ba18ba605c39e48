#pragma once
// CCorvaneDoc: the plot document, on the chart-frame document with undo.
// It holds the flags that every drawable reads, writes the plot header
// before the chart-frame body, lays the wells out when they report a
// change, and opens a plot or builds one from the templates.
//
// Sources by concern: CorvaneDoc.cpp (state, header, notifications, page
// length), CorvaneDocOpen.cpp (opening and building a plot),
// CorvaneDocLayout.cpp (the well layout engine), CorvaneDocServices.cpp
// (data refresh, depth unit, editing toggles, page changes, processing
// requests), CorvaneDocZones.cpp (zone selection and zone tools).
#include <vector>

#include "module/objects/base/PlotContext.h"
#include "platform/core/PtrArray.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/WordArray.h"
#include "suite/chartframe/SembrinDoc.h"
#include "suite/plotbase/Undo.h"

class CCmdUI;
class CCorvaneView;
class CCurveObj;
class CDepthZoneObj;
class CWellObj;

// Horizontal arrangement of the wells.
constexpr int HORI_ARRANGE_NONE = 0;
constexpr int HORI_ARRANGE_LEFT = 1;
constexpr int HORI_ARRANGE_RIGHT = 2;
constexpr int HORI_ARRANGE_BOTH = 3;
constexpr int HORI_ARRANGE_CENTRE = 4;
constexpr int HORI_ARRANGE_EVEN = 5;
constexpr int HORI_ARRANGE_SPACED = 6;
constexpr int HORI_ARRANGE_STRETCH = 7;
// Vertical alignment of the wells.
constexpr int VERT_ALIGN_NONE = 0;
constexpr int VERT_ALIGN_DEPTH = 1;
constexpr int VERT_ALIGN_HEAD = 2;
constexpr int VERT_ALIGN_ELEVATION = 3;

class CCorvaneDoc : public CSembrinDoc, public CUndo, public CPlotContext {
  DECLARE_DYNCREATE(CCorvaneDoc)
  DECLARE_MESSAGE_MAP()

 public:
  CCorvaneDoc();
  ~CCorvaneDoc() override;

  // ---- file
  BOOL OnOpenDocument(const char* lpszPathName) override;
  BOOL OnSaveDocument(const char* lpszPathName) override;
  // Every well may save its parameter card first; 0 cancels the close.
  BOOL SaveModified() override;
  void OnMethodChange(const CMethodInfor& method) override;
  // The plot header, then the chart-frame body; a ".SBT" file is the body alone.
  void Serialize(CArchive& ar) override;
  BOOL OpenWellTemplate(const char* path) override;
  int SetWellZoneInfor() override;
  // Asks the first view to add a well for the data file; TRUE when one was made.
  BOOL ImportVokFile(const char* file);
  // The plot template, the method's well template and the default well template.
  CString GetPlotTemplatePath();
  CString GetMethodWellTemplatePath();
  CString GetDefaultWellTemplatePath();
  // The data file of a plot: up to the extension's '.', then ".vok".
  static CString DataPathOf(const char* plotPath);

  // ---- page
  void SetSize() override;
  // The union of the wells; the empty rectangle at the page origin without wells.
  CRect GetWellUnionRect() override;

  // ---- child notifications (they lay the wells out while m_bLayoutNotify is set)
  void OnChildCreate(CDrawObj* obj) override;
  void OnChildRemove(CDrawObj* obj) override;
  void OnChildPosChange(CDrawObj* obj) override;
  void OnChildWidthChange(CDrawObj* obj) override;
  void OnChildHeightChange(CDrawObj* obj) override;
  void OnChildScaleChange(CDrawObj* obj) override;
  void OnChildTrackHeadHeightChange(CDrawObj* obj) override;

  // ---- well layout
  void DoHoriArrangle();
  void DoHoriArrangle(int mode);
  void DoVertAlign() override;
  void DoVertAlignDepth();
  void DoVertAlignHead();
  void DoVertUnionDepth();
  void DoVertBeginTop() override;
  void DrawWellTitle(BOOL show);
  void SetWellHeadHeightAlignMax(BOOL on);
  void SetWellHeadHeightAuto(BOOL on);
  void AutoWellHeadHeight();
  void AlignWellHeadHeight();
  // Look-ups over the wells (the first match wins on ties).
  CWellObj* GetLeftWellObj();
  CWellObj* GetRightWellObj();
  CWellObj* GetMaxLeftWellObj();
  CWellObj* GetMinRightWellObj();
  CWellObj* GetMaxWidthWellObj();
  CWellObj* GetMinWidthWellObj();
  CWellObj* GetMaxHeightWellObj();
  CWellObj* GetMinHeightWellObj();
  int GetWellTotalWidth();
  int GetWellCount();
  // The wells of the object list, head to tail.
  std::vector<CWellObj*> Wells() const;
  // The elevation "EGL" of a data file; FALSE when it cannot be read or is unset (-999.25).
  static BOOL ReadElevation(const char* file, float& egl);

  static constexpr float kUnsetElevation = -999.25f;

  // ---- zone tools (CorvaneDocZones.cpp). ids index zones (ZONE_RANGE
  // records); an index outside the list is passed over.
  // A hook before a well's visual card editing; nonzero takes it over. 0.
  int DoZoneParaEdit(const char* file, const char* cardName, CWordArray& selected, CPtrArray& zones) override;
  // A well's zone selection or zones changed (zones: the card's DEPTHZONE layers).
  void OnZoneChanged(const char* file, const char* cardName, CWordArray& selected, CPtrArray& zones) override;
  // Cross-plot of the zones: the ".crs" document beside the data file, built
  // from the template (its full path) and given the well and the zones; 1.
  // 0, with a message, when the host has no cross-plot type for that path.
  int DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) override;
  // The calculator on the data file, a script (its file name alone) and the
  // zones' top and bottom depths; FALSE when it could not be started.
  BOOL DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) override;
  // The end of a curve-segment drag; nothing to do here.
  void OnDragEnter(CCurveObj* curve, CCurveObj* target, const CRect& rect) override;

  // ---- zone selection: one layer's zones, by name (ASCII case folded)
  void RemoveAllSelectDepthZone() override;
  BOOL IsDepthZoneSelected(int layer, CString name) override;
  void OnDepthZoneDeselected(int layer, CString name) override;
  // A second selection of a selected zone deselects it; another layer, or
  // add FALSE, starts the set anew.
  void OnDepthZoneSelected(int layer, CString name, BOOL add) override;
  void OnDepthZoneDeleted(CDepthZoneObj* zoneObj, int layer, CString name) override;
  // Selects that zone alone.
  void ConnectDepthZone(int layer, CString name) override;
  BOOL HasDepthZoneSelection() const override;

  // ---- document services (CorvaneDocServices.cpp)
  // A data file, or one object in it, changed elsewhere: the objects bound
  // to it read their data again.
  void OnWellDataUpdate(const char* file) override;
  void OnVokObjectUpdate(const char* file, const char* object, int kind) override;
  // A new depth per plot unit for every top-level object (all nonzero) or
  // for the active view's last selected object; then the page length.
  void SetDepC(double depC, int all) override;
  // Lays the wells out again and brings objects that left the page back onto it.
  void OnPageSizeChange() override;
  // The process well: the first selected well of the active plot view, else
  // the well bound to the plot's namesake data file (then selected alone).
  BOOL GetCurrentProcessWell();
  // The main window's active child frame's plot view, nullptr when there is none.
  static CCorvaneView* ActivePlotView();
  BOOL SendMethodRequest(const char* dataFile) override;
  BOOL SendCardRequest() override;
  BOOL CanRunMethod(const char* dataFile, const char* cardName) override;
  BOOL StartSiblingTool(const char* title, const char* program, const std::vector<std::string>& args) override;
  // The well is no longer the process well once it leaves the document.
  void RemoveObj(CDrawObj* obj) override;
  void DeleteContents() override;

  // ---- plot context: the flags as the objects read them
  BOOL IsEditTemplate() const override { return m_bEditTemplate; }
  BOOL IsSymmetricHead() const override { return m_bSymmetricHead == 1; }
  BOOL IsBeginTop() const override { return m_bBeginTop; }
  WORD GetHoriArrangle() const override { return m_nHoriArrangle; }
  int GetViewScale() const override { return m_nViewScale; }
  CString GetViewDirection() const override { return m_ViewDirection; }
  void SetProcessWell(CWellObj* well) override { m_pProcessWell = well; }

  // ---- state, in declaration order
  int m_bEditTemplate = 1;   // template editing
  int m_bSymmetricHead = 0;  // heads drawn again below the bodies
  int m_bShowWellTitle = 1;
  int m_bWellHeadHeightAuto = 1;      // each well's head band fits its content
  int m_bWellHeadHeightAlignMax = 1;  // every well takes the largest head height
  WORD m_nHoriArrangle = 5;           // horizontal arrangement, HORI_ARRANGE_*
  int m_nVertAlign = 1;               // vertical alignment, VERT_ALIGN_*
  int m_bBeginTop = 1;                // the wells' union starts at the page top
  int m_bUnionDepth = 0;              // every well gets the union depth range
  int m_nViewScale = 3000;         // horizontal scale 1:N of the trajectory offsets
  CString m_ViewDirection = "XE";  // trajectory curve of the wells ("XE", "YN", "HOFS" or empty)
  int m_nViewAngle = 0;            // custom viewing angle in degrees (stored and edited only)
  CWellObj* m_pProcessWell = nullptr;  // the well chosen for the processing method
  int m_nSelZoneLayer = -1;            // layer of the selected depth zones, -1 none
  CStringArray m_SelZoneNames;

 protected:
  // An undo step's clear empties the document as DeleteContents does.
  void UndoClear() override;

  afx_msg void OnPlotvokhead();
  afx_msg void OnUpdatePlotvokhead(CCmdUI* pCmdUI);
  afx_msg void OnFileImportWell();
  afx_msg void OnDepthUnitM();
  afx_msg void OnUpdateDepthUnitM(CCmdUI* pCmdUI);
  afx_msg void OnDepthUnitFeet();
  afx_msg void OnUpdateDepthUnitFeet(CCmdUI* pCmdUI);
  afx_msg void OnEnableEdittemplate();
  afx_msg void OnUpdateEnableEdittemplate(CCmdUI* pCmdUI);
  afx_msg void OnMethodProcess();
  afx_msg void OnUpdateMethodProcess(CCmdUI* pCmdUI);
  afx_msg void OnMethodEditinp();
  afx_msg void OnViewSetpara();

 private:
  // Switches the depth unit and pushes the new depth per plot unit to every object.
  void SetDepthUnit(int unit);
  // Sends a processing request (code 6 or 7) for the process well.
  void SendProcessRequest(WPARAM code);
  // The zone that ids[i] names, nullptr when the index is outside the list.
  static const ZONE_RANGE* ZoneAt(const CWordArray& ids, INT_PTR i, const CPtrArray& zones);

  // The horizontal arrangement, the vertical alignment by m_nVertAlign, the
  // union depth and the begin-top as the switches ask, with notifications off.
  void RunWellLayout();
  // Moves a well vertically by dy (hint 2).
  void MoveWellBy(CWellObj* well, int dy);
  void PlaceWell(CWellObj* well, const CRect& rect);
  BOOL BuildNewPlot(const char* path, const CString& dataPath);
  BOOL OpenExistingPlot(const char* path, CString dataPath);
  // The header alone, without the body.
  void SerializeHeader(CArchive& ar);
  // Every well fits its head height to its content, then all take the largest.
  void FitWellHeadHeights();
};
