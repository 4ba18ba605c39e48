#pragma once
// A drop-down button of a toolbar strip, drawn by the host: its picture
// and, at its right, an arrow. A click on the picture is the button's
// command (wxEVT_TOOL), a click on the arrow asks for its menu
// (wxEVT_TOOL_DROPDOWN), both sent to the strip as its own tools send them.
// Being a window of its own, it knows where it is on the screen, which
// the toolkit's native tools do not tell, so the menu can open under it.
#include <wx/bitmap.h>
#include <wx/control.h>

class CDropDownTool : public wxControl {
 public:
  CDropDownTool(wxWindow* strip, int id, const wxBitmap& picture, const wxString& tip);

  const wxBitmap& Picture() const { return m_picture; }
  // Where the arrow is, in client pixels.
  wxRect ArrowRect() const;
  // The screen pixel under the button's bottom-left corner: where its menu opens.
  wxPoint MenuPlace() const;
  // Drawn pressed while its menu is open.
  void SetDropped(bool dropped);

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnHover(bool inside);
  void Send(wxEventType type);
  void EndPress();

  wxBitmap m_picture;
  wxBitmap m_disabled;
  bool m_hover = false;
  bool m_pressed = false;
  bool m_onArrow = false;  // the press began on the arrow
  bool m_dropped = false;
};
