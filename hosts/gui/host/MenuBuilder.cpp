#include "hosts/gui/host/MenuBuilder.h"

#include <wx/menu.h>

#include "hosts/gui/host/CommandIds.h"

namespace {

bool IsSeparator(const MenuItemInfo& item) { return (item.flags & MF_SEPARATOR) != 0; }
bool IsEnabled(const MenuItemInfo& item) { return (item.flags & (MF_GRAYED | MF_DISABLED)) == 0; }
bool IsChecked(const MenuItemInfo& item) { return (item.flags & MF_CHECKED) != 0; }

// Accelerators are the framework's tables, translated as keys arrive; the
// text after the tab would make the toolkit take the keys a second time.
wxString ItemText(const std::string& text) {
  const size_t tab = text.find('\t');
  return wxString::FromUTF8(tab == std::string::npos ? text : text.substr(0, tab));
}

}  // namespace

void CMenuBuilder::NoteCheckedItems(const CMenu& model) {
  for (const MenuItemInfo& item : model.Items()) {
    if (item.popup) {
      NoteCheckedItems(*CMenu::FromHandle(item.popup));
    } else if (item.id && IsChecked(item)) {
      m_checkable.insert(item.id);
    }
  }
}

void CMenuBuilder::Fill(const CMenu& model, wxMenu& menu) {
  for (const MenuItemInfo& item : model.Items()) {
    const wxString text = ItemText(item.text);
    if (item.popup) {
      menu.AppendSubMenu(BuildMenu(*CMenu::FromHandle(item.popup)), text);
    } else if (IsSeparator(item) || item.id == 0) {
      menu.AppendSeparator();
    } else {
      const wxItemKind kind = m_checkable.count(item.id) ? wxITEM_CHECK : wxITEM_NORMAL;
      wxMenuItem* added = menu.Append(ToolkitIdOf(item.id), text, wxString(), kind);
      added->Enable(IsEnabled(item));
      if (kind == wxITEM_CHECK) added->Check(IsChecked(item));
    }
  }
}

wxMenu* CMenuBuilder::BuildMenu(const CMenu& model) {
  NoteCheckedItems(model);
  auto* menu = new wxMenu;
  Fill(model, *menu);
  return menu;
}

wxMenuBar* CMenuBuilder::BuildMenuBar(const CMenu& model) {
  auto* bar = new wxMenuBar;
  FillMenuBar(model, *bar);
  return bar;
}

void CMenuBuilder::FillMenuBar(const CMenu& model, wxMenuBar& target) {
  NoteCheckedItems(model);
  wxMenuBar* bar = &target;
  while (bar->GetMenuCount() > 0) delete bar->Remove(0);
  for (const MenuItemInfo& item : model.Items()) {
    const wxString text = ItemText(item.text);
    if (item.popup) {
      bar->Append(BuildMenu(*CMenu::FromHandle(item.popup)), text);
    } else if (!IsSeparator(item) && item.id) {
      // A command straight on the bar: the toolkit wants a menu, so it gets one of its own.
      auto* single = new wxMenu;
      single->Append(ToolkitIdOf(item.id), text);
      bar->Append(single, text);
    }
  }
}

void CMenuBuilder::ApplyStates(const CMenu& model, wxMenu& menu) {
  const auto items = model.Items();
  const size_t count = std::min(items.size(), menu.GetMenuItemCount());
  for (size_t i = 0; i < count; ++i) {
    const MenuItemInfo& item = items[i];
    wxMenuItem* target = menu.FindItemByPosition(i);
    if (item.popup) {
      if (wxMenu* sub = target->GetSubMenu()) ApplyStates(*CMenu::FromHandle(item.popup), *sub);
      continue;
    }
    if (IsSeparator(item) || item.id == 0) continue;
    if (target->IsEnabled() != IsEnabled(item)) target->Enable(IsEnabled(item));
    if (target->IsCheckable() && target->IsChecked() != IsChecked(item)) target->Check(IsChecked(item));
    const wxString text = ItemText(item.text);
    if (target->GetItemLabel() != text) target->SetItemLabel(text);
  }
}

void CMenuBuilder::ApplyStates(const CMenu& model, wxMenuBar& bar) {
  size_t menuIndex = 0;
  for (const MenuItemInfo& item : model.Items()) {
    if (menuIndex >= bar.GetMenuCount()) break;
    if (item.popup) {
      ApplyStates(*CMenu::FromHandle(item.popup), *bar.GetMenu(menuIndex++));
    } else if (!IsSeparator(item) && item.id) {
      if (wxMenuItem* single = bar.GetMenu(menuIndex++)->FindItemByPosition(0)) single->Enable(IsEnabled(item));
    }
  }
}

std::string CMenuBuilder::Layout(const CMenu& model) const {
  std::string layout;
  for (const MenuItemInfo& item : model.Items()) {
    layout += item.popup ? "[" : "";
    layout += std::to_string(item.id) + (IsSeparator(item) ? "-" : "") + (m_checkable.count(item.id) ? "c" : "");
    if (item.popup) {
      layout += '|' + item.text + '|' + Layout(*CMenu::FromHandle(item.popup)) + "]";
    }
    layout += ';';
  }
  return layout;
}

wxMenuBar* CFrameMenus::Update(CCmdTarget* target) {
  if (!HasMenu()) return nullptr;
  if (target) AfxUpdateMenu(&m_menu, target);
  m_builder.NoteCheckedItems(m_menu);
  const std::string layout = m_builder.Layout(m_menu);
  if (!m_bar) {
    m_layout = layout;
    m_bar = m_builder.BuildMenuBar(m_menu);
    return m_bar;
  }
  if (layout != m_layout) {
    // Some frames take one bar for good: the bar keeps, its menus are made again.
    m_layout = layout;
    m_builder.FillMenuBar(m_menu, *m_bar);
    return nullptr;
  }
  m_builder.ApplyStates(m_menu, *m_bar);
  return nullptr;
}
