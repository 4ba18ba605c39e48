#include "hosts/gui/host/GuiPopupMenu.h"

#include <memory>

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/window.h>

#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/MenuBuilder.h"
#include "hosts/gui/host/WindowPeer.h"
#include "platform/ui/Wnd.h"

namespace {

// The owner, or its nearest ancestor that the screen shows.
CWindowPeer* ShownPeer(CWnd* owner) {
  CGuiWindowHost* host = CGuiWindowHost::Instance();
  for (CWnd* w = owner; w && host; w = w->GetParent()) {
    if (CWindowPeer* peer = host->FindPeer(w)) return peer;
  }
  return nullptr;
}

}  // namespace

CPoint PopupPointOnScreen(CWnd* owner, const wxPoint& toolkitScreen) {
  CWindowPeer* peer = ShownPeer(owner);
  return peer ? ModelScreenPoint(*peer, toolkitScreen) : CPoint(toolkitScreen.x, toolkitScreen.y);
}

UINT CGuiPopupMenu::Track(const CMenu& menu, UINT, CPoint screenPoint, CWnd* owner) {
  // A list of choices without an owner (a grid cell's options) is placed by the window with the focus.
  CWindowPeer* peer = ShownPeer(owner ? owner : CWnd::GetFocus());
  wxWindow* widget = peer ? peer->Widget() : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  if (!widget) return 0;
  CMenuBuilder builder;
  std::unique_ptr<wxMenu> popup(builder.BuildMenu(menu));
  // Framework screen points are placed by the model; the widget of the same window takes client points.
  wxPoint at = wxDefaultPosition;
  if (peer && (screenPoint.x != -1 || screenPoint.y != -1)) at = WidgetClientPoint(*peer, screenPoint);
  const int chosen = widget->GetPopupMenuSelectionFromUser(*popup, at);
  return chosen == wxID_NONE ? 0 : CommandOfToolkitId(chosen);
}
