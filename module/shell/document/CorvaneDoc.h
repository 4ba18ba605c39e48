#pragma once
// CCorvaneDoc: the plot document, on the chart-frame document with undo.
// This holds the flags that every drawable reads and the zone tools that
// the objects' context menus call; the file header, opening, layout and
// the tools' work come with the document itself.
#include "platform/core/PtrArray.h"
#include "platform/core/String.h"
#include "platform/core/WordArray.h"
#include "suite/chartframe/SembrinDoc.h"
#include "suite/plotbase/Undo.h"

class CCorvaneDoc : public CSembrinDoc, public CUndo {
  DECLARE_DYNCREATE(CCorvaneDoc)

 public:
  CCorvaneDoc();

  // Cross-plot of the zones with a template (its full path); 1.
  virtual int DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones);
  // A processing script (its file name alone) over the zones.
  virtual BOOL DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones);
  // A well's zone selection or zones changed (zones: the card's DEPTHZONE layers).
  virtual void OnZoneChanged(const char* file, const char* cardName, CWordArray& selected, CPtrArray& zones);

  int m_bEditTemplate = 1;   // template editing
  int m_bSymmetricHead = 0;  // heads drawn again below the bodies
  CString m_ViewDirection = "XE";  // trajectory curve of the wells ("XE", "YN", "HOFS" or empty)
  int m_nViewScale = 3000;         // horizontal scale 1:N of the trajectory offsets
  int m_nHoriArrangle = 0;         // well arrangement code
  int m_bBeginTop = 0;             // wells aligned at their tops
};
