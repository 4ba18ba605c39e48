/*
 * Turns framework cursor handles into toolkit cursors and shows them on the widget under the
 * pointer, or on that of the window holding the mouse capture. PointerOver and WindowGone keep the
 * peer under the pointer current, and SetCursorPos and GetCursorPos convert screen points through
 * that same peer. Wait cursors are counted, so nested requests share one busy cursor.
 */
#include "hosts/gui/host/GuiCursorHost.h"

#include <algorithm>
#include <string>

#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/core/ResourceRegistry.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/WindowPeer.h"
#include "platform/ui/Wnd.h"

namespace {

CGuiCursorHost* g_instance = nullptr;

struct StockPair {
  UINT id;
  wxStockCursor stock;
  const char* name;
};

// Searched two ways: CursorFor matches a system cursor by id, ModuleCursor matches a resource by
// name. Id 32513 and the name "ibeam" both give wxCURSOR_IBEAM.
constexpr StockPair kStock[] = {
    {32512, wxCURSOR_ARROW, "arrow"},    {32513, wxCURSOR_IBEAM, "ibeam"},
    {32514, wxCURSOR_WAIT, "wait"},      {32515, wxCURSOR_CROSS, "cross"},
    {32516, wxCURSOR_POINT_LEFT, "uparrow"}, {32642, wxCURSOR_SIZENWSE, "sizenwse"},
    {32643, wxCURSOR_SIZENESW, "sizenesw"}, {32644, wxCURSOR_SIZEWE, "sizewe"},
    {32645, wxCURSOR_SIZENS, "sizens"},  {32646, wxCURSOR_SIZING, "sizeall"},
    {32648, wxCURSOR_NO_ENTRY, "no"},    {32649, wxCURSOR_HAND, "hand"},
};

wxCursor ModuleCursor(const CursorInfo& info) {
  CResourceHandleScope scope(info.module);
  const auto* resource = ResourceRegistry::Instance().Find<CursorResource>(ResourceType::Cursor, info.id);
  if (!resource) return wxCursor(wxCURSOR_ARROW);
  // Stock names win over files: a resource named "wait" is answered here and never looked up on
  // disk.
  for (const StockPair& pair : kStock) {
    if (resource->name == pair.name) return wxCursor(pair.stock);
  }
  wxImage image;
  // The existence test comes first because LoadFile logs an error for a missing file.
  if (wxFileExists(wxString::FromUTF8(resource->name)) && image.LoadFile(wxString::FromUTF8(resource->name))) {
    // The hot spot must be set before the wxCursor is built, as its constructor reads these
    // options from the image.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, resource->hotSpot.x);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, resource->hotSpot.y);
    return wxCursor(image);
  }
  return wxCursor(wxCURSOR_CROSS);
}

}  // namespace

CGuiCursorHost::CGuiCursorHost() { g_instance = this; }
CGuiCursorHost::~CGuiCursorHost() {
  if (g_instance == this) g_instance = nullptr;
}
CGuiCursorHost* CGuiCursorHost::Instance() { return g_instance; }

wxCursor CGuiCursorHost::CursorFor(HCURSOR cursor) {
  CursorInfo info;
  if (!cursor || !AfxDescribeCursor(cursor, info)) return wxCursor(wxCURSOR_ARROW);
  if (!info.system) return ModuleCursor(info);
  for (const StockPair& pair : kStock) {
    if (pair.id == info.id) return wxCursor(pair.stock);
  }
  return wxCursor(wxCURSOR_ARROW);
}

void CGuiCursorHost::SetCursor(HCURSOR cursor) {
  m_current = cursor;
  wxWindow* target = m_pointer ? m_pointer->Widget() : nullptr;
  // A captured window receives the mouse wherever the pointer is, so its widget takes the cursor;
  // if it has no peer, the widget under the pointer keeps the role.
  if (CWnd* capture = CWnd::GetCapture()) {
    if (CGuiWindowHost* host = CGuiWindowHost::Instance()) {
      if (CWindowPeer* peer = host->FindPeer(capture)) target = peer->Widget();
    }
  }
  if (target) target->SetCursor(CursorFor(cursor));
}

void CGuiCursorHost::WindowGone(CWindowPeer* peer) {
  if (m_pointer == peer) m_pointer = nullptr;
}

void CGuiCursorHost::BeginWaitCursor() {
  if (m_waitDepth++ == 0) wxBeginBusyCursor();
}

void CGuiCursorHost::EndWaitCursor() {
  // An End without a Begin is ignored, so the depth stays at 0 or above. After Begin, Begin, End
  // the depth is 1 and the busy cursor stays.
  if (m_waitDepth > 0 && --m_waitDepth == 0) wxEndBusyCursor();
}

void CGuiCursorHost::RestoreWaitCursor() {
  // Toolkit busy cursors nest, so a second begin while one shows would need a second end.
  if (m_waitDepth > 0 && !wxIsBusy()) wxBeginBusyCursor();
}

void CGuiCursorHost::ClipCursor(const CRect* screenRect) {
  // The toolkit cannot confine the pointer; pointer moves asked for are kept inside.
  m_clipped = screenRect != nullptr;
  if (screenRect) m_clip = *screenRect;
}

void CGuiCursorHost::SetCursorPos(int x, int y) {
  if (m_clipped) {
    // The right and bottom edges are exclusive: left 10 and right 20 allow 10 to 19. The inner max
    // keeps the upper bound from falling below the lower one for an empty rectangle, which
    // std::clamp requires.
    x = std::clamp<int>(x, m_clip.left, std::max<int>(m_clip.left, m_clip.right - 1));
    y = std::clamp<int>(y, m_clip.top, std::max<int>(m_clip.top, m_clip.bottom - 1));
  }
  if (!m_pointer || !m_pointer->Model()->m_hWnd) return;
  const wxPoint client = WidgetClientPoint(*m_pointer, CPoint(x, y));
  m_pointer->Widget()->WarpPointer(client.x, client.y);
}

CPoint CGuiCursorHost::GetCursorPos() {
  const wxPoint real = wxGetMousePosition();
  // With no window to convert through, the toolkit's own screen point is answered unchanged.
  if (!m_pointer || !m_pointer->Model()->m_hWnd) return CPoint(real.x, real.y);
  return ModelScreenPoint(*m_pointer, real);
}
