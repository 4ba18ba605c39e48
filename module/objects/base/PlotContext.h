#pragma once
// CPlotContext: what the plot objects ask of the plot document they live in.
// The plot document implements it; objects, curves, annotations and cards
// reach it through PlotContextOf and never include the shell, so the floors
// of the module stay apart (tests/floors/IncludeRules.txt holds them to
// it). Everything the plot-base and chart-frame
// documents offer (editing flag, page, method record, undo) is asked of
// those documents directly.
#include <string>
#include <vector>

#include "platform/core/PtrArray.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"
#include "platform/core/WordArray.h"

class CCurveObj;
class CDepthZoneObj;
class CDocument;
class CDrawObj;
class CWellObj;

class CPlotContext {
 public:
  virtual ~CPlotContext() = default;

  // ---- document flags read by every drawable
  virtual BOOL IsEditTemplate() const = 0;   // template editing
  virtual BOOL IsSymmetricHead() const = 0;  // heads drawn again below the bodies
  virtual BOOL IsBeginTop() const = 0;       // the wells' union starts at the page top
  virtual WORD GetHoriArrangle() const = 0;  // horizontal arrangement of the wells (0 none, 5 even)
  // Horizontal scale 1:N of the trajectory offsets, and the trajectory curve.
  virtual int GetViewScale() const = 0;
  virtual CString GetViewDirection() const = 0;

  // ---- layout requests
  virtual void DoVertAlign() = 0;
  virtual void DoVertBeginTop() = 0;
  virtual void OnChildTrackHeadHeightChange(CDrawObj* obj) = 0;
  // The union of the wells; the empty rectangle at the page origin without wells.
  virtual CRect GetWellUnionRect() = 0;

  // ---- processing and the host
  // The well chosen for the processing method.
  virtual void SetProcessWell(CWellObj* well) = 0;
  // Asks the host to run the document's processing method on a data file;
  // FALSE when nothing could be sent.
  virtual BOOL SendMethodRequest(const char* dataFile) = 0;
  // Asks the host to run the method on the card that a well's pane has
  // just written into its stream: the method record goes with its data
  // field cleared. FALSE when nothing could be sent.
  virtual BOOL SendCardRequest() = 0;
  // Whether the document's processing method can run on a data file: its
  // program exists, and the file holds the card (any file without a card name).
  virtual BOOL CanRunMethod(const char* dataFile, const char* cardName) = 0;
  // Brings up one of the suite's sibling tools: its window title, its
  // program in the program folder and its arguments; TRUE when it runs.
  virtual BOOL StartSiblingTool(const char* title, const char* program, const std::vector<std::string>& args) = 0;

  // ---- zone selection: one layer's zones, by name
  virtual void RemoveAllSelectDepthZone() = 0;
  virtual BOOL IsDepthZoneSelected(int layer, CString name) = 0;
  virtual void OnDepthZoneDeselected(int layer, CString name) = 0;
  virtual void OnDepthZoneSelected(int layer, CString name, BOOL add) = 0;
  virtual void OnDepthZoneDeleted(CDepthZoneObj* zoneObj, int layer, CString name) = 0;
  virtual void ConnectDepthZone(int layer, CString name) = 0;
  // Whether some zone of a layer is selected (zone commands need one).
  virtual BOOL HasDepthZoneSelection() const = 0;

  // ---- zone tools (ids index the ZONE_RANGE records of zones)
  virtual int DoZoneParaEdit(const char* file, const char* cardName, CWordArray& selected, CPtrArray& zones) = 0;
  virtual void OnZoneChanged(const char* file, const char* cardName, CWordArray& selected, CPtrArray& zones) = 0;
  virtual int DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) = 0;
  virtual BOOL DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) = 0;
  // The end of a curve-segment drag onto another curve.
  virtual void OnDragEnter(CCurveObj* curve, CCurveObj* target, const CRect& rect) = 0;
};

// The plot context of a document; nullptr when it is no plot document.
CPlotContext* PlotContextOf(CDocument* doc);
const CPlotContext* PlotContextOf(const CDocument* doc);
