#include "hosts/gui/host/StatusBarPeer.h"

#include <vector>

#include <wx/frame.h>

#include "platform/ui/StatusBar.h"

CStatusBarPeer::CStatusBarPeer(wxFrame* frame, CStatusBar* bar)
    : wxStatusBar(frame, wxID_ANY), CWindowPeer(bar) {
  frame->SetStatusBar(this);
}

void CStatusBarPeer::SyncFromModel() {
  auto* bar = static_cast<CStatusBar*>(Model());
  const bool visible = (bar->GetStyle() & WS_VISIBLE) != 0;
  if (IsShown() != visible) {
    Show(visible);
    if (auto* frame = dynamic_cast<wxFrame*>(GetParent())) frame->SendSizeEvent();
  }
  const int count = bar->GetCount();
  if (count <= 0) return;
  std::vector<int> widths(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    UINT id = 0, style = 0;
    int width = 0;
    bar->GetPaneInfo(i, id, style, width);
    widths[static_cast<size_t>(i)] = (style & SBPS_STRETCH) ? -1 : width;
  }
  if (GetFieldsCount() != count) SetFieldsCount(count);
  SetStatusWidths(count, widths.data());
  for (int i = 0; i < count; ++i) {
    const wxString text = wxString::FromUTF8(bar->GetPaneText(i).str());
    if (GetStatusText(i) != text) SetStatusText(text, i);
  }
}

void CStatusBarPeer::DestroyWidget() {
  if (auto* frame = dynamic_cast<wxFrame*>(GetParent()); frame && frame->GetStatusBar() == this) {
    frame->SetStatusBar(nullptr);
  }
  Destroy();
}
