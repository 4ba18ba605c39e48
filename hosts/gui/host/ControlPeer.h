#pragma once
// The common part of a dialog control's widget: the framework's model is
// the master of its rectangle, text, state and content; the widget turns the
// user's actions into the model's user calls (Click, TypeText, ChooseItem...)
// and then follows the model again, so that handlers that refuse or change
// a value win.
#include <wx/gdicmn.h>

#include "hosts/gui/host/WindowPeer.h"

class wxWindow;

class CControlPeer : public CWindowPeer {
 public:
  explicit CControlPeer(CWnd* model) : CWindowPeer(model) {}
  void SyncFromModel() override;
  void Invalidate(const CRect*) override { SyncFromModel(); }

  // A control widget for the model in a dialog's widget; nullptr for
  // classes that are painted by the framework (a canvas shows those).
  static CWindowPeer* Make(CWnd* model, wxWindow* parent);

 protected:
  // Content only this kind of control has: items, checks, positions.
  virtual void SyncContent() {}
  // After the user's action reached the model: every window follows its
  // model and a dialog that ended closes.
  void AfterUserAction();
  // Hooks a widget's focus to the model's.
  void TrackFocus(wxWindow* widget);
  bool InUserAction() const { return m_userAction > 0; }

  class UserAction {
   public:
    explicit UserAction(CControlPeer& peer) : m_peer(peer) { ++m_peer.m_userAction; }
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

   private:
    CControlPeer& m_peer;
  };

 private:
  int m_userAction = 0;
};

// The model's rectangle as the toolkit places it.
wxPoint ModelPosition(const CWnd* model);
wxSize ModelSize(const CWnd* model);
// Moves the widget to the model's rectangle, when it is elsewhere.
void PlaceAtModel(wxWindow* widget, const CWnd* model);
