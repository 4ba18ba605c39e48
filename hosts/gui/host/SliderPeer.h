#pragma once
// A track bar: the user's moves go to the model, which tells its parent.
#include <wx/slider.h>

#include "hosts/gui/host/ControlPeer.h"

class CSliderCtrl;

class CSliderPeer : public wxSlider, public CControlPeer {
 public:
  CSliderPeer(wxWindow* parent, CSliderCtrl* slider);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
