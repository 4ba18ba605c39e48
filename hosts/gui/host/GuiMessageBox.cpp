#include "hosts/gui/host/GuiMessageBox.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include "platform/ui/WinApp.h"

namespace {

long StyleOf(UINT flags) {
  long style = 0;
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
  }
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: break;
  }
  return style;
}

// A box closed without a button (Escape, the title bar) answers Cancel
// when it has one; boxes without Cancel answer their safe button, as such
// boxes cannot be dismissed otherwise.
int AnswerOf(int wxAnswer, UINT flags) {
  switch (wxAnswer) {
    case wxID_OK: return IDOK;
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    default: break;
  }
  switch (flags & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    default: return IDCANCEL;
  }
}

wxString Caption() {
  const CWinApp* app = AfxGetApp();
  return app && !app->m_pszAppName.IsEmpty() ? wxString::FromUTF8(app->m_pszAppName.str()) : wxString("Corvane");
}

}  // namespace

int CGuiMessageBox::Show(const MessageBoxRequest& request) {
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  wxMessageDialog dialog(parent, wxString::FromUTF8(request.text), Caption(), StyleOf(request.flags));
  return AnswerOf(dialog.ShowModal(), request.flags);
}
