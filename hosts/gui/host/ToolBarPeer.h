#pragma once
// A toolbar of the framework on a frame: its buttons (separators, check and
// drop-down buttons) with their tips, enabled and checked as the idle
// updates left them. A click goes to the model, which sends the command to
// its owner; a drop-down arrow opens the menu the owner fills, under its
// button. The toolkit
// gives a frame one toolbar, so every bar of the frame is a section of it.
#include <string>
#include <vector>

#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "hosts/gui/host/WindowPeer.h"

class CDropDownTool;
class CToolBar;
class wxFrame;

class CToolBarPeer : public CWindowPeer {
 public:
  CToolBarPeer(wxFrame* frame, CToolBar* bar);
  // A bar of its own strip (a bar inside a pane).
  CToolBarPeer(wxToolBar* strip, CToolBar* bar);
  ~CToolBarPeer() override;
  // The frame's toolbar that shows this bar's buttons.
  wxWindow* Widget() override { return m_strip.get(); }
  void SyncFromModel() override;
  void Invalidate(const CRect*) override { SyncFromModel(); }

 protected:
  void DestroyWidget() override;

 private:
  CToolBar* Bar() const;
  std::string Layout() const;
  bool Shows() const;
  void AddTools();
  void SyncStates();
  bool Owns(int toolId) const;
  void Click(UINT command);
  void DropDown(UINT command);
  // The strip's drop-down button of the command, nullptr when it has none.
  CDropDownTool* DropDownButton(UINT command) const;
  // Every section of the strip again, in the order the bars came.
  static void RebuildStrip(wxToolBar* strip);
  static std::vector<CToolBarPeer*>& SectionsOf(wxToolBar* strip);

  wxWeakRef<wxToolBar> m_strip;
  std::string m_layout;
  bool m_shown = false;
  std::vector<int> m_toolIds;
};
