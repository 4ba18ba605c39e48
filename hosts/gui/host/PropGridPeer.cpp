/*
 * Mirrors a property list model in a wxPropertyGrid and carries the user's entries back. On each
 * sync a text fingerprint of the items decides between making the rows anew and updating their
 * values in place; the selection follows afterwards. Each row holds its model item as client data,
 * which links the two sides. An entry goes from the grid's event through Enter to the model, and a
 * deferred sync then shows what the model made of it. Two flags keep the directions apart:
 * m_syncing marks changes that come from the model, m_syncPending a sync still waiting for the
 * grid's event to end.
 */
#include "hosts/gui/host/PropGridPeer.h"

#include <functional>
#include <utility>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include "hosts/gui/host/ControlPeer.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/InputTranslation.h"
#include "platform/ui/BCGPColorProp.h"
#include "platform/ui/BCGPPropList.h"
#include "platform/ui/WinApp.h"

namespace {

wxString ToWx(const CString& text) { return wxString::FromUTF8(text.str()); }
CString FromWx(const wxString& text) { return CString(text.utf8_string().c_str()); }

bool IsColour(const CBCGPProp* prop) { return dynamic_cast<const CBCGPColorProp*>(prop) != nullptr; }
bool IsFlag(const CBCGPProp* prop) { return prop->GetValue().GetKind() == CPropValue::Kind::Bool; }

wxColour ColourOf(COLORREF color) { return wxColour(GetRValue(color), GetGValue(color), GetBValue(color)); }
COLORREF ColorRefOf(const wxColour& colour) { return RGB(colour.Red(), colour.Green(), colour.Blue()); }

// Visits a parent before its sub-items, depth first, the same order in which Rebuild adds the
// rows.
void ForEachItem(const CBCGPProp* prop, const std::function<void(const CBCGPProp*)>& visit) {
  visit(prop);
  for (int i = 0; i < prop->GetSubItemsCount(); ++i) ForEachItem(prop->GetSubItem(i), visit);
}

// A new row for a model item; its client data is the item.
wxPGProperty* MakeRow(CBCGPProp* prop, int serial) {
  // The label may repeat between items, but the grid finds properties by name, so the name is made
  // from the serial number instead. The order of the tests matters: a colour item becomes a colour
  // row even if it has options, and a flag a check box.
  const wxString label = ToWx(prop->GetName());
  const wxString name = wxString::Format("item%d", serial);
  wxPGProperty* row = nullptr;
  if (prop->IsGroup()) {
    row = new wxPropertyCategory(label, name);
  } else if (auto* colour = dynamic_cast<CBCGPColorProp*>(prop)) {
    row = new wxColourProperty(label, name, ColourOf(colour->GetColor()));
  } else if (IsFlag(prop)) {
    row = new wxBoolProperty(label, name, prop->GetValue().AsBool());
    row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
  } else if (prop->GetOptionCount() > 0) {
    wxArrayString options;
    for (int i = 0; i < prop->GetOptionCount(); ++i) options.Add(wxString::FromUTF8(prop->GetOption(i)));
    if (prop->IsAllowEdit()) {
      row = new wxEditEnumProperty(label, name, options, wxArrayInt(), ToWx(prop->FormatProperty()));
    } else {
      // Made without a choice; SyncValues selects the current one once the row is in the grid.
      row = new wxEnumProperty(label, name, options);
    }
  } else {
    row = new wxStringProperty(label, name, ToWx(prop->FormatProperty()));
  }
  row->SetClientData(prop);
  row->SetHelpString(ToWx(prop->GetDescription()));
  return row;
}

}  // namespace

// SyncValues compares this text with the model's, and OnChanged enters it. In a COLORREF red is
// the lowest byte, so pure red reads "255" and pure blue "16711680".
wxString RowText(wxPGProperty* row) {
  if (auto* colour = dynamic_cast<wxSystemColourProperty*>(row))
    return wxString::Format("%lu", static_cast<unsigned long>(ColorRefOf(colour->GetVal().m_colour)));
  if (dynamic_cast<wxBoolProperty*>(row)) return row->GetValue().GetBool() ? "true" : "false";
  return row->GetValueAsString();
}

CPropGridPeer::CPropGridPeer(wxWindow* parent, CBCGPPropList* list)
    : wxPropertyGridManager(parent, wxID_ANY, ModelPosition(list), ModelSize(list),
                            wxPG_SPLITTER_AUTO_CENTER | (list->IsDescriptionArea() ? wxPG_DESCRIPTION : 0)),
      CWindowPeer(list) {
  Bind(wxEVT_PG_CHANGED, &CPropGridPeer::OnChanged, this);
  Bind(wxEVT_PG_SELECTED, &CPropGridPeer::OnSelected, this);
  Bind(wxEVT_PG_RIGHT_CLICK, &CPropGridPeer::OnRightClick, this);
  Bind(wxEVT_SIZE, &CPropGridPeer::OnSizeEvent, this);
  // Runs in the body because List() needs the model that the CWindowPeer base has been given by
  // then.
  Rebuild(Structure());
}

CBCGPPropList* CPropGridPeer::List() const { return static_cast<CBCGPPropList*>(Model()); }

// Values, enabled state and expansion are left out, so a change in those alone keeps the rows. A
// flag named Grid at address 4096, without description, options or edit permission, adds
// "4096vf|Grid||" and a line end. The address is included because rows point at their items: an
// equal looking item at another address needs a new row.
std::string CPropGridPeer::Structure() const {
  std::string text = List()->IsAlphabeticMode() ? "a" : "c";
  const auto add = [&text](const CBCGPProp* prop) {
    text += std::to_string(reinterpret_cast<std::uintptr_t>(prop)) + (prop->IsGroup() ? "g" : "v") +
            (IsColour(prop) ? "c" : IsFlag(prop) ? "f" : "") + (prop->IsAllowEdit() ? "e" : "") + '|' +
            prop->GetName().str() + '|' + prop->GetDescription().str() + '|';
    for (int i = 0; i < prop->GetOptionCount(); ++i) text += std::string(prop->GetOption(i)) + ';';
    text += '\n';
  };
  if (List()->IsAlphabeticMode()) {
    for (const CBCGPProp* prop : List()->ShownItems()) add(prop);
  } else {
    for (int i = 0; i < List()->GetPropertyCount(); ++i) ForEachItem(List()->GetProperty(i), add);
  }
  return text;
}

void CPropGridPeer::Rebuild(std::string structure) {
  m_structure = std::move(structure);
  Freeze();
  // The shown page is emptied (no editor left open on a row that goes); the manager keeps its page.
  GetGrid()->ClearSelection(false);
  GetGrid()->Clear();
  int serial = 0;
  if (List()->IsAlphabeticMode()) {
    for (CBCGPProp* prop : List()->ShownItems()) {
      if (!prop->IsGroup()) Append(MakeRow(prop, serial++));
    }
  } else {
    // The row enters the grid before its sub-items, which are appended under it; a section is
    // collapsed once its children are in.
    const std::function<void(CBCGPProp*, wxPGProperty*)> add = [&](CBCGPProp* prop, wxPGProperty* parent) {
      wxPGProperty* row = MakeRow(prop, serial++);
      if (parent) AppendIn(parent, row); else Append(row);
      for (int i = 0; i < prop->GetSubItemsCount(); ++i) add(prop->GetSubItem(i), row);
      if (prop->IsGroup() && !prop->IsExpanded()) Collapse(row);
    };
    for (int i = 0; i < List()->GetPropertyCount(); ++i) add(List()->GetProperty(i), nullptr);
  }
  Thaw();
  SyncValues();
  GetGrid()->Refresh();
}

wxPGProperty* CPropGridPeer::RowOf(const CBCGPProp* prop) const {
  if (!prop) return nullptr;
  for (wxPropertyGridIterator it = const_cast<CPropGridPeer*>(this)->GetGrid()->GetIterator(wxPG_ITERATE_ALL);
       !it.AtEnd(); ++it) {
    if ((*it)->GetClientData() == prop) return *it;
  }
  return nullptr;
}

CBCGPProp* CPropGridPeer::ItemOf(wxPGProperty* row) const {
  if (!row || !Model()) return nullptr;
  // The pointer may be that of an item the model has since dropped, so it is compared with the
  // items still in the list and not dereferenced here. A row without client data gives nullptr as
  // well.
  auto* wanted = static_cast<CBCGPProp*>(row->GetClientData());
  bool present = false;
  for (int i = 0; i < List()->GetPropertyCount() && !present; ++i)
    ForEachItem(List()->GetProperty(i), [&](const CBCGPProp* prop) { present = present || prop == wanted; });
  return present ? wanted : nullptr;
}

// Reads the items straight from the rows' client data, so it may run only when the rows match the
// model: after Rebuild, or when the structure text is unchanged.
void CPropGridPeer::SyncValues() {
  for (wxPropertyGridIterator it = GetGrid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
    wxPGProperty* row = *it;
    auto* prop = static_cast<CBCGPProp*>(row->GetClientData());
    if (!prop || prop->IsGroup()) continue;
    if (row->IsEnabled() != (prop->IsEnabled() != FALSE)) row->Enable(prop->IsEnabled() != FALSE);
    const wxString text = ToWx(prop->FormatProperty());
    // An unchanged row is skipped, which also leaves its open editor alone. After a refused "abc"
    // the row holds "abc" and the model still "5": they differ, so "5" is written back and the
    // editor refreshed.
    if (RowText(row) == text) continue;
    if (auto* colour = dynamic_cast<CBCGPColorProp*>(prop)) {
      wxVariant value;
      value << ColourOf(colour->GetColor());
      row->SetValue(value);
    } else if (IsFlag(prop)) {
      // wxEditEnumProperty derives from wxEnumProperty, so it is ruled out explicitly: its value
      // may be free text and is set as text below.
      row->SetValue(wxVariant(prop->GetValue().AsBool()));
    } else if (dynamic_cast<wxEnumProperty*>(row) && !dynamic_cast<wxEditEnumProperty*>(row)) {
      // A value that is none of the options shows as no choice.
      const int index = row->GetChoices().Index(text);
      if (index >= 0) row->SetChoiceSelection(index); else row->SetValueToUnspecified();
    } else {
      row->SetValue(wxVariant(text));
    }
    // An open editor shows the model's value too (a refused entry springs back).
    if (GetGrid()->GetSelection() == row) GetGrid()->RefreshEditor();
  }
}

void CPropGridPeer::SyncSelection() {
  // In alphabetic mode sections have no row, so a selected section clears the grid's selection.
  wxPGProperty* wanted = RowOf(List()->GetCurSel());
  if (GetGrid()->GetSelection() != wanted) {
    if (wanted) GetGrid()->SelectProperty(wanted); else GetGrid()->ClearSelection();
  }
  // The description area tells of the selected item.
  if (HasFlag(wxPG_DESCRIPTION)) {
    if (wanted) SetDescription(wanted->GetLabel(), wanted->GetHelpString()); else SetDescription("", "");
  }
}

void CPropGridPeer::PlaceRows() {
  // Rows are in the grid's scrolled coordinates; the model's are this widget's.
  for (wxPropertyGridIterator it = GetGrid()->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
    auto* prop = static_cast<CBCGPProp*>((*it)->GetClientData());
    if (!prop) continue;
    const wxRect rect = GetGrid()->GetPropertyRect(*it, *it);
    // A row at y 200 in a grid scrolled down by 150 shows at 50, plus the grid's own offset inside
    // the manager.
    const wxPoint shown = GetGrid()->CalcScrolledPosition(rect.GetPosition()) + GetGrid()->GetPosition();
    List()->PlaceItem(prop, CRect(shown.x, shown.y, shown.x + rect.width, shown.y + rect.height));
  }
}

void CPropGridPeer::SyncFromModel() {
  if (!Model() || m_syncing) return;
  PlaceAtModel(this, Model());
  CWindowPeer::SyncFromModel();
  SyncDescriptionArea();
  // While a deferred sync waits, the rows are left as they are; placement and description area
  // have already followed the model.
  if (m_syncPending) return;
  // Keeps a nested call out, and tells OnSelected that the selection changes made here come from
  // the model and must not be written back.
  m_syncing = true;
  if (std::string structure = Structure(); structure != m_structure) Rebuild(std::move(structure)); else SyncValues();
  SyncSelection();
  m_syncing = false;
}

void CPropGridPeer::SyncDescriptionArea() {
  const bool wanted = List()->IsDescriptionArea() != FALSE;
  const long style = GetWindowStyleFlag();
  if (((style & wxPG_DESCRIPTION) != 0) != wanted)
    SetWindowStyleFlag(wanted ? style | wxPG_DESCRIPTION : style & ~wxPG_DESCRIPTION);
  const int height = List()->GetDescriptionHeight();
  // A height of zero or less leaves the box as the toolkit sized it.
  if (wanted && height > 0 && GetDescBoxHeight() != height) SetDescBoxHeight(height);
}

void CPropGridPeer::SyncLater() {
  if (m_syncPending) return;
  m_syncPending = true;
  CallAfter([this] {
    // Cleared before SyncAll, since SyncFromModel would otherwise stop short of the rows. Several
    // requests before this call runs end in one sync.
    m_syncPending = false;
    if (CGuiWindowHost* host = CGuiWindowHost::Instance()) host->SyncAll();
  });
}

void CPropGridPeer::Enter(wxPGProperty* row, const wxString& text) {
  CBCGPProp* prop = ItemOf(row);
  if (!prop) return;
  // The item becomes the current one before its text is set. The pointer is not used after
  // SetPropertyText, as the list may have been refilled by then.
  List()->SetCurSel(prop);
  List()->SetPropertyText(prop, FromWx(text));
  // The owner's handler may have changed or refilled the list.
  if (CWinApp* app = AfxGetApp()) app->RunIdle();
}

void CPropGridPeer::OnChanged(wxPropertyGridEvent& event) {
  Enter(event.GetProperty(), RowText(event.GetProperty()));
  // Rows are not rebuilt inside the grid's own event.
  SyncLater();
}

void CPropGridPeer::OnSelected(wxPropertyGridEvent& event) {
  event.Skip();
  if (m_syncing) return;
  CBCGPProp* prop = ItemOf(event.GetProperty());
  // A cleared selection has no item and leaves the model's selection as it is.
  if (prop && List()->GetCurSel() != prop) List()->SetCurSel(prop);
}

void CPropGridPeer::OnRightClick(wxPropertyGridEvent& event) {
  CBCGPProp* prop = ItemOf(event.GetProperty());
  if (!prop) return;
  // Refreshes the item rectangles first, because the point is taken from one of them: a row from
  // (10, 40) to (110, 60) gives (60, 50).
  PlaceRows();
  // The point is the row's middle, in the framework's screen points, so the model's hit test finds the row.
  CPoint point = prop->GetRect().CenterPoint();
  Model()->ClientToScreen(&point);
  Model()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Model()->m_hWnd), PointParam(point.x, point.y));
  SyncLater();
}

void CPropGridPeer::OnSizeEvent(wxSizeEvent& event) {
  event.Skip();
  // The toolkit leaves an open editor where the rows were before the grid
  // scrolled back on growing: it is opened again once the grid is laid out.
  if (!m_reselectPending) {
    m_reselectPending = true;
    CallAfter([this] {
      m_reselectPending = false;
      // The selection is read when the deferred call runs, not at the size event, so a row
      // replaced by Rebuild in between is not held. One call serves a burst of size events.
      wxPGProperty* selected = GetGrid()->GetSelection();
      if (!selected) return;
      GetGrid()->ClearSelection(false);
      GetGrid()->SelectProperty(selected);
    });
  }
  if (!Model()) return;
  // The model keeps its place and learns the size (nothing when it has it already).
  const wxSize size = GetSize();
  // Placed at (10, 20) with a widget of 300 by 200, the model is told (10, 20, 310, 220).
  const CRect placed = Model()->GetPlacement();
  ReportGeometry(CRect(placed.left, placed.top, placed.left + size.x, placed.top + size.y));
}
