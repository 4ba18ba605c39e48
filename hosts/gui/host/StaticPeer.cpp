#include "hosts/gui/host/StaticPeer.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/image.h>

#include "hosts/gui/host/OwnerItemPaint.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowStyles.h"

namespace {

long AlignmentOf(DWORD style) {
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return wxALIGN_CENTER_HORIZONTAL;
    case SS_RIGHT: return wxALIGN_RIGHT;
    default: return wxALIGN_LEFT;
  }
}

HBITMAP ShownBitmap(CWnd* model) {
  auto* picture = dynamic_cast<CStatic*>(model);
  return picture ? picture->GetBitmap() : nullptr;
}

// The bitmap's pixels as the toolkit draws them; an invalid image for none.
wxImage ImageOf(HBITMAP handle) {
  CBitmap* bitmap = handle ? CBitmap::FromHandle(handle) : nullptr;
  const BitmapPixels* px = bitmap ? bitmap->Pixels().get() : nullptr;
  return px ? ImageOfPixels(*px) : wxImage();
}

}  // namespace

CStaticPeer::CStaticPeer(wxWindow* parent, CWnd* model)
    : wxGenericStaticText(parent, wxID_ANY, ModelText(model), ModelPosition(model), ModelSize(model),
                          AlignmentOf(model->GetStyle()) | wxST_NO_AUTORESIZE),
      CControlPeer(model) {
  if (auto* text = dynamic_cast<CStatic*>(model); text && (model->GetStyle() & SS_NOTIFY)) {
    Bind(wxEVT_LEFT_UP, [this, text](wxMouseEvent&) {
      UserAction action(*this);
      text->Click();
    });
  }
  // Bound handlers run before the generic static's own text painting.
  if (IsPicture()) Bind(wxEVT_PAINT, &CStaticPeer::PaintPicture, this);
}

bool CStaticPeer::IsPicture() const { return Model() && (Model()->GetStyle() & SS_TYPEMASK) == SS_BITMAP; }

// The picture unscaled and centred in the control, as the framework's
// picture statics show it; a larger picture is cut at the control's edges.
void CStaticPeer::PaintPicture(wxPaintEvent&) {
  wxPaintDC dc(this);
  const HBITMAP handle = Model() ? ShownBitmap(Model()) : nullptr;
  m_shownBitmap = handle;
  const wxImage image = ImageOf(handle);
  if (!image.IsOk()) return;
  const wxSize client = GetClientSize();
  dc.DrawBitmap(wxBitmap(image), (client.x - image.GetWidth()) / 2, (client.y - image.GetHeight()) / 2, false);
}

wxSize CStaticPeer::DoGetBestClientSize() const {
  wxClientDC dc(const_cast<CStaticPeer*>(this));
  dc.SetFont(GetFont());
  wxCoord width = 0, height = 0;
  dc.GetMultiLineTextExtent(GetLabelText(), &width, &height);
  return wxSize(width, height);
}

void CStaticPeer::SyncContent() {
  const wxString text = ModelText(Model());
  if (GetLabel() != text) SetLabel(text);
  if (IsPicture() && ShownBitmap(Model()) != m_shownBitmap) Refresh(false);
}

// The model repaints after drawing into its bitmap, with the same handle.
void CStaticPeer::Invalidate(const CRect* rect) {
  CControlPeer::Invalidate(rect);
  if (IsPicture()) Refresh(false);
}
