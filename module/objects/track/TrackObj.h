#pragma once
// CTrackObj: one column of the plot: a title band, a head band holding the
// heads of its children, and the client area spanning its depth range. It
// holds child tracks and depth-indexed objects and binds them to its data
// file. This holds what depth-indexed objects rely on now; the layout
// engine, the record, drawing and the pages come with the track itself.
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "suite/plotbase/DrawObj.h"

class CTrackObj : public CDrawObj {
  DECLARE_SERIAL(CTrackObj)

 public:
  CTrackObj();

  // Copies of the track's areas.
  CRect GetHeadRect() const { return m_HeadRect; }
  CRect GetClientRect() const { return m_ClientRect; }
  CRect GetHoriVokRect() const { return m_HoriVokRect; }

  // New client area: the heads are laid out again horizontally.
  void SetClientRect(const CRect& rect);
  // The head band is laid out again vertically.
  void DoVertArrangle();

  CString m_WellName;
  double m_TopDepth = 90000;
  double m_BottomDepth = 91000;
  CRect m_HeadRect;
  CRect m_ClientRect;
  CRect m_HoriVokRect;
  WORD m_HoriVokHoriAlign = 3;
  WORD m_HoriVokHoriArrangle = 0;

  static const char kVersion[];
};
