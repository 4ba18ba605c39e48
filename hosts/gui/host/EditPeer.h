#pragma once
// An edit: what the user types becomes the model's text (EN_CHANGE); the
// model's text, set by data exchange or handlers, is shown.
#include <wx/textctrl.h>

#include "hosts/gui/host/ControlPeer.h"

class CEdit;

class CEditPeer : public wxTextCtrl, public CControlPeer {
 public:
  CEditPeer(wxWindow* parent, CEdit* edit);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;

 private:
  // The model's selection (a caret placed by code) shows once each time it changes.
  void ShowModelSelection();
  long m_shownFrom = -1;
  long m_shownTo = -1;
};

// Widget positions are characters, the model's are bytes of its UTF-8 text.
long CharacterAt(const wxString& text, int byteOffset);
int ByteAt(const wxString& text, long character);
