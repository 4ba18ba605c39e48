#pragma once
// The toolkit side of one framework window: a wx window that shows a CWnd
// and forwards what the user does to it. The framework's model is the
// master of text, visibility and enabling; the toolkit is the master of
// the geometry it lays out itself.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "platform/core/Rect.h"

class CRecordingDC;
class CWnd;
class wxCloseEvent;
class wxWindow;

class CWindowPeer {
 public:
  explicit CWindowPeer(CWnd* model) : m_model(model) {}
  virtual ~CWindowPeer();
  CWindowPeer(const CWindowPeer&) = delete;
  CWindowPeer& operator=(const CWindowPeer&) = delete;

  // nullptr once the model is gone (a top-level widget outlives it until the toolkit deletes it).
  CWnd* Model() const { return m_model; }
  virtual wxWindow* Widget() = 0;

  // The model changed: shown, hidden, enabled, retitled or moved.
  virtual void SyncFromModel();
  virtual void Invalidate(const CRect* rect);
  // What a window context of the model drew (paint: inside WM_PAINT); a
  // dialog's painting shows through the frames that sit on it.
  virtual void Drawn(const CRecordingDC& dc, bool paint);
  // The model is gone: the widget goes too.
  void ModelDestroyed();

 protected:
  // Tells the model the size the toolkit gave the widget; the model's
  // echo of the change is not sent back.
  void ReportGeometry(const CRect& rect);
  bool IsReporting() const { return m_reporting; }
  void SyncTextAndState();
  // The title a top-level widget shows: the model's text.
  virtual wxString TitleText() const;
  virtual void DestroyWidget();
  // A top-level frame asked to close: the model decides. The widget stays
  // while the framework keeps its window (a document refused to close).
  void CloseTopLevel(wxCloseEvent& event);

 private:
  CWnd* m_model;
  bool m_reporting = false;
};

// A window's text for the toolkit.
wxString ModelText(const CWnd* wnd);

// Screen points are the framework's, which places windows by its model: a
// point converts through the peer's window, whose widget's client points
// are its model's. Both need the model's window.
CPoint ModelScreenPoint(CWindowPeer& peer, const wxPoint& toolkitScreen);
wxPoint WidgetClientPoint(CWindowPeer& peer, CPoint modelScreen);
