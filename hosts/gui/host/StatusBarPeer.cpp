/*
 * Shows the framework's panes as fields of the frame's status bar. The constructor installs the
 * bar in the frame, each sync copies visibility, pane widths and texts from the model, and
 * DestroyWidget takes the bar out of the frame before destroying it.
 */
#include "hosts/gui/host/StatusBarPeer.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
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
    // Makes the frame lay itself out again, so that its content takes or gives up the bar's room.
    if (auto* frame = dynamic_cast<wxFrame*>(GetParent())) frame->SendSizeEvent();
  }
  const int count = bar->GetCount();
  if (count <= 0) return;
  m_widths.resize(static_cast<size_t>(count), 0);
  std::vector<int> widths(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    UINT id = 0, style = 0;
    int width = 0;
    bar->GetPaneInfo(i, id, style, width);
    int& widest = m_widths[static_cast<size_t>(i)];
    const wxString text = wxString::FromUTF8(bar->GetPaneText(i).str());
    // The field's border and the text's margins take some pixels of their own.
    if (!text.empty()) {
      wxClientDC dc(this);
      dc.SetFont(GetFont());
      widest = std::max(widest, dc.GetTextExtent(text).x + 2 * GetBorderX() + 24);
    }
    // A width of -1 tells the toolkit to give the field a share of the room left over. A fixed
    // pane that asks for 50 but once needed 80 for its text stays at 80.
    widths[static_cast<size_t>(i)] = (style & SBPS_STRETCH) ? -1 : std::max(width, widest);
  }
  if (GetFieldsCount() != count) SetFieldsCount(count);
  std::vector<int> shown(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) shown[static_cast<size_t>(i)] = GetStatusWidth(i);
  if (shown != widths) SetStatusWidths(count, widths.data());
  for (int i = 0; i < count; ++i) {
    const wxString text = wxString::FromUTF8(bar->GetPaneText(i).str());
    if (GetStatusText(i) != text) SetStatusText(text, i);
  }
}

void CStatusBarPeer::DestroyWidget() {
  // Otherwise the frame would keep a pointer to a destroyed bar.
  if (auto* frame = dynamic_cast<wxFrame*>(GetParent()); frame && frame->GetStatusBar() == this) {
    frame->SetStatusBar(nullptr);
  }
  Destroy();
}
