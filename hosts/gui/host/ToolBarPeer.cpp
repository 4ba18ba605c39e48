/*
 * Puts the buttons of one or more framework toolbars on a single toolkit toolbar, the strip, with
 * each bar as a section of it. A shared map lists the sections of each strip; the first section
 * binds the strip's handlers, which pass a tool event to the section that owns the tool.
 * SyncFromModel rebuilds the whole strip when its bar's layout or visibility has changed, and
 * otherwise only updates enabled and checked states. Clicks and drop-downs go to the model,
 * followed by a run of the application's idle work.
 */
#include "hosts/gui/host/ToolBarPeer.h"

#include <algorithm>
#include <map>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/DropDownTool.h"
#include "hosts/gui/host/GuiPopupMenu.h"
#include "hosts/gui/host/ToolbarArt.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WinApp.h"

namespace {

wxItemKind KindOf(UINT style) { return (style & TBBS_CHECKBOX) ? wxITEM_CHECK : wxITEM_NORMAL; }

// The first bar of a frame creates the toolbar and later ones share it.
wxToolBar* FrameToolStrip(wxFrame* frame) {
  if (wxToolBar* strip = frame->GetToolBar()) return strip;
  return frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
}

std::map<wxToolBar*, std::vector<CToolBarPeer*>>& Strips() {
  static std::map<wxToolBar*, std::vector<CToolBarPeer*>> strips;
  return strips;
}

}  // namespace

// Asking for an unknown strip adds an empty list for it, which is how the constructor recognises a
// strip's first section.
std::vector<CToolBarPeer*>& CToolBarPeer::SectionsOf(wxToolBar* strip) { return Strips()[strip]; }

CToolBarPeer::CToolBarPeer(wxFrame* frame, CToolBar* bar) : CToolBarPeer(FrameToolStrip(frame), bar) {}

CToolBarPeer::CToolBarPeer(wxToolBar* strip, CToolBar* bar) : CWindowPeer(bar), m_strip(strip) {
  auto& sections = SectionsOf(m_strip.get());
  if (sections.empty()) {
    // One handler for the strip: the section that holds the tool takes it.
    wxToolBar* strip = m_strip.get();
    auto route = [strip](wxCommandEvent& event, bool dropDown) {
      for (CToolBarPeer* peer : SectionsOf(strip)) {
        if (!peer->Owns(event.GetId())) continue;
        const UINT command = CommandOfToolkitId(event.GetId());
        if (dropDown) peer->DropDown(command); else peer->Click(command);
        return;
      }
      event.Skip();
    };
    strip->Bind(wxEVT_TOOL, [route](wxCommandEvent& event) { route(event, false); });
    strip->Bind(wxEVT_TOOL_DROPDOWN, [route](wxCommandEvent& event) { route(event, true); });
    // The pointer over a button shows its prompt in the status bar (fly-by).
    strip->Bind(wxEVT_TOOL_ENTER, [](wxCommandEvent& event) {
      // The event carries the tool's id as its selection, or -1 when the pointer leaves the tools;
      // the command 0 then clears the prompt.
      ShowCommandPrompt(event.GetSelection() >= 0 ? CommandOfToolkitId(event.GetSelection()) : 0);
    });
  }
  sections.push_back(this);
}

CToolBarPeer::~CToolBarPeer() {
  // Searches every strip, since the weak reference m_strip is already null if the toolkit
  // destroyed the toolbar first.
  for (auto& [strip, sections] : Strips()) std::erase(sections, this);
}

CToolBar* CToolBarPeer::Bar() const { return static_cast<CToolBar*>(Model()); }

bool CToolBarPeer::Shows() const { return Model() && (Model()->GetStyle() & WS_VISIBLE) != 0; }

bool CToolBarPeer::Owns(int toolId) const {
  return std::find(m_toolIds.begin(), m_toolIds.end(), toolId) != m_toolIds.end();
}

// A text that changes whenever the strip must be rebuilt: id and layout styles of each button in
// order, so a plain button with command 100 adds "100:0;". Enabled and checked states are left out
// because SyncStates applies them in place.
std::string CToolBarPeer::Layout() const {
  std::string layout;
  for (int i = 0; i < Bar()->GetCount(); ++i) {
    const UINT style = Bar()->GetButtonStyle(i) & (TBBS_SEPARATOR | TBBS_CHECKBOX | TBBS_DROPDOWN | TBBS_HIDDEN);
    layout += std::to_string(Bar()->GetItemID(i)) + ':' + std::to_string(style) + ';';
  }
  return layout;
}

void CToolBarPeer::AddTools() {
  wxToolBar* strip = m_strip.get();
  CToolBar* bar = Bar();
  m_toolIds.clear();
  const CSize image = bar->GetImageSize();
  // At least 8 by 8, so that a bar without an image size still gets buttons that can be hit. The
  // strip has one bitmap size for all its sections.
  const wxSize imageSize(std::max<int>(8, image.cx), std::max<int>(8, image.cy));
  if (strip->GetToolBitmapSize() != imageSize) strip->SetToolBitmapSize(imageSize);
  for (int i = 0; i < bar->GetCount(); ++i) {
    const UINT style = bar->GetButtonStyle(i);
    // Tested before the separator style, so that a hidden separator adds nothing either.
    if (style & TBBS_HIDDEN) continue;
    if (style & TBBS_SEPARATOR) {
      strip->AddSeparator();
      continue;
    }
    const UINT command = bar->GetItemID(i);
    const int id = ToolkitIdOf(command);
    const wxString tip = wxString::FromUTF8(bar->GetButtonTip(command).str());
    wxBitmap picture = ToolbarButtonImage(*bar, i);
    if (!picture.IsOk()) picture = wxBitmap(imageSize);  // a blank button still takes clicks
    const wxString label = wxString::FromUTF8(bar->GetButtonText(command).str());
    if (style & TBBS_DROPDOWN) {
      // The toolkit's own drop-down tools do not say where they are; this one does.
      strip->AddControl(new CDropDownTool(strip, id, picture, tip), label);
      strip->SetToolShortHelp(id, tip);
    } else {
      strip->AddTool(id, label, picture, tip, KindOf(style));
    }
    strip->SetToolLongHelp(id, CommandPrompt(command));
    m_toolIds.push_back(id);
  }
}

// ClearTools removes the tools of all sections, so each shown one has to be added again, not just
// the one that changed. Layout and visibility are recorded on the way; the next sync of the other
// sections then finds no change and does not rebuild again.
void CToolBarPeer::RebuildStrip(wxToolBar* strip) {
  strip->ClearTools();
  bool first = true;
  for (CToolBarPeer* peer : SectionsOf(strip)) {
    peer->m_layout = peer->Model() ? peer->Layout() : std::string();
    peer->m_shown = peer->Shows();
    if (!peer->m_shown) {
      // A hidden section must not claim events for tools it no longer has.
      peer->m_toolIds.clear();
      continue;
    }
    // Only between shown sections: if the first bar is hidden, the strip does not begin with a
    // separator.
    if (!first) strip->AddSeparator();
    first = false;
    peer->AddTools();
  }
  // The toolkit needs Realize after tools are added to lay them out; the states are set on the
  // finished tools.
  strip->Realize();
  for (CToolBarPeer* peer : SectionsOf(strip)) {
    if (peer->m_shown) peer->SyncStates();
  }
}

void CToolBarPeer::SyncStates() {
  wxToolBar* strip = m_strip.get();
  CToolBar* bar = Bar();
  for (int i = 0; i < bar->GetCount(); ++i) {
    if (bar->GetButtonStyle(i) & (TBBS_SEPARATOR | TBBS_HIDDEN)) continue;
    const UINT command = bar->GetItemID(i);
    const int id = ToolkitIdOf(command);
    wxToolBarToolBase* tool = strip->FindById(id);
    if (!tool) continue;
    const bool enabled = bar->IsButtonEnabled(command) != FALSE;
    if (tool->IsEnabled() != enabled) strip->EnableTool(id, enabled);
    // A drop-down button is a window inside the strip with an enabled state of its own, so it is
    // compared and set apart from the tool's.
    if (tool->IsControl() && tool->GetControl()->IsEnabled() != enabled) tool->GetControl()->Enable(enabled);
    // Only the value 1 shows as pressed; any other check value leaves the button up.
    const bool checked = bar->GetButtonCheck(command) == 1;
    if (tool->CanBeToggled() && tool->IsToggled() != checked) strip->ToggleTool(id, checked);
  }
}

void CToolBarPeer::SyncFromModel() {
  if (!Model() || !m_strip) return;
  if (Layout() != m_layout || Shows() != m_shown) {
    RebuildStrip(m_strip.get());
  } else if (m_shown) {
    SyncStates();
  }
}

void CToolBarPeer::Click(UINT command) {
  if (!Model() || !command) return;
  Bar()->ClickButton(command);
  if (CWinApp* app = AfxGetApp()) app->RunIdle();
  if (Model() && m_strip) SyncStates();
}

CDropDownTool* CToolBarPeer::DropDownButton(UINT command) const {
  wxToolBarToolBase* tool = m_strip ? m_strip->FindById(ToolkitIdOf(command)) : nullptr;
  return tool && tool->IsControl() ? dynamic_cast<CDropDownTool*>(tool->GetControl()) : nullptr;
}

void CToolBarPeer::DropDown(UINT command) {
  if (!Model() || !command) return;
  // Held weakly, since a command chosen from the menu may rebuild the strip and destroy the
  // button; the reference is then null at the test below.
  wxWeakRef<CDropDownTool> button(DropDownButton(command));
  // Under the button, in the framework's screen points; under the bar without one.
  CPoint place(0, Bar()->GetPlacement().Height());
  if (button) {
    place = PopupPointOnScreen(Bar()->GetOwner(), button->MenuPlace());
    button->SetDropped(true);
  } else {
    Bar()->ClientToScreen(&place);
  }
  Bar()->DropDown(command, place);
  if (button) button->SetDropped(false);
  if (CWinApp* app = AfxGetApp()) app->RunIdle();
}

// The strip may still serve other bars, so it is rebuilt without this section instead of being
// destroyed. The section has to leave the lists first, or the rebuild would add its tools again.
// The peer is no toolkit window and deletes itself, so nothing may touch its members afterwards.
void CToolBarPeer::DestroyWidget() {
  wxToolBar* strip = m_strip.get();
  for (auto& [s, sections] : Strips()) std::erase(sections, this);
  if (strip) RebuildStrip(strip);
  delete this;
}
