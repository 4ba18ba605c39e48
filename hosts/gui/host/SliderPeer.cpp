/*
 * Shows a track bar model as a toolkit slider: the user's moves go to the model as thumb
 * positions, and SyncContent copies range and position back, touching the widget only where they
 * differ.
 */
#include "hosts/gui/host/SliderPeer.h"

#include "platform/ui/SliderCtrl.h"

CSliderPeer::CSliderPeer(wxWindow* parent, CSliderCtrl* slider)
    : wxSlider(parent, wxID_ANY, slider->GetPos(), slider->GetRangeMin(),
               std::max(slider->GetRangeMin() + 1, slider->GetRangeMax()), ModelPosition(slider), ModelSize(slider),
               (slider->GetStyle() & TBS_VERT) ? wxSL_VERTICAL : wxSL_HORIZONTAL),
      CControlPeer(slider) {
  TrackFocus(this);
  Bind(wxEVT_SLIDER, [this, slider](wxCommandEvent&) {
    UserAction action(*this);
    slider->Move(TB_THUMBPOSITION, GetValue());
  });
}

void CSliderPeer::SyncContent() {
  auto* slider = static_cast<CSliderCtrl*>(Model());
  const int low = slider->GetRangeMin();
  // The slider keeps at least one step of range, as in the constructor: a model range of 5 to 5
  // becomes 5 to 6.
  const int high = std::max(low + 1, slider->GetRangeMax());
  if (GetMin() != low || GetMax() != high) SetRange(low, high);
  if (GetValue() != slider->GetPos()) SetValue(slider->GetPos());
}
