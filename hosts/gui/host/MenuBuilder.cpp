/*
 * Turns the framework's CMenu models into toolkit menus and keeps the two in step.
 * CFrameMenus::Update drives it: update handlers change the model, checked items are noted, and a
 * layout string is compared with the one last built. The outcome is a first bar, a refilled bar,
 * or only new states on the existing items. States are matched to items by position, so they fit
 * only while the layout is unchanged. The set of checkable ids grows and is read by both the
 * building and the layout, so it is brought up to date before either.
 */
#include "hosts/gui/host/MenuBuilder.h"

#include <wx/menu.h>

#include <algorithm>
#include <iterator>

#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/DialogStyle.h"
#include "hosts/gui/host/OwnerItemPaint.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MenuResource.h"

namespace {

bool IsSeparator(const MenuItemInfo& item) { return (item.flags & MF_SEPARATOR) != 0; }
// Grayed and disabled both count as off, since the toolkit has one enabled state for the two
// flags.
bool IsEnabled(const MenuItemInfo& item) { return (item.flags & (MF_GRAYED | MF_DISABLED)) == 0; }
bool IsChecked(const MenuItemInfo& item) { return (item.flags & MF_CHECKED) != 0; }

// The key after the tab shows beside the item; the framework's tables
// translate the keys before the toolkit sees them.
wxString ItemText(const std::string& text) { return wxString::FromUTF8(text); }

// The item's picture for its check state; an invalid image for none.
wxImage PictureOf(const MenuItemInfo& item) {
  const BitmapPixels* picture = item.Picture();
  return picture ? ImageOfPixels(*picture) : wxImage();
}

// Popups are the same menu when their titles are, mnemonics aside.
std::string TitleKey(const std::string& text) {
  // "File(&F)" loses everything from "(&" on and "&File" loses its mark, so both give "File" and
  // are joined as one menu.
  std::string key = text;
  if (const size_t open = key.find("(&"); open != std::string::npos) key.erase(open);
  std::erase(key, '&');
  return key;
}

}  // namespace

// Ids are only added here, so an item that is unchecked later still builds as a check item. Fill
// and Layout read the set, so this has to run before them.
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
      // The parent menu takes ownership of the submenu built here.
      menu.AppendSubMenu(BuildMenu(*CMenu::FromHandle(item.popup)), text);
    } else if (IsSeparator(item) || item.id == 0) {
      menu.AppendSeparator();
    } else if (const wxImage picture = PictureOf(item); picture.IsOk()) {
      // The toolkit's check items take no picture: the item's picture shows its check state.
      auto* pictured = new wxMenuItem(&menu, ToolkitIdOf(item.id), text);
      pictured->SetBitmap(wxBitmap(picture));
      menu.Append(pictured);
      AlwaysShowMenuItemPicture(pictured);
      pictured->Enable(IsEnabled(item));
    } else {
      // The kind depends on whether the id was ever checked, not on its state now. Check may only
      // be called on a check item, hence the test of the kind below.
      const wxItemKind kind = m_checkable.count(item.id) ? wxITEM_CHECK : wxITEM_NORMAL;
      wxMenuItem* added = menu.Append(ToolkitIdOf(item.id), text, wxString(), kind);
      added->Enable(IsEnabled(item));
      if (kind == wxITEM_CHECK) added->Check(IsChecked(item));
    }
  }
}

wxMenu* CMenuBuilder::BuildMenu(const CMenu& model) {
  // FillMenuBar has already noted the whole model by the time it gets here, but a popup built on
  // its own has not been noted yet.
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

// Remove hands each old menu back to the caller, so the loop deletes it. The bar object itself
// stays, and pointers to it remain good across a refill.
void CMenuBuilder::FillMenuBar(const CMenu& model, wxMenuBar& target) {
  NoteCheckedItems(model);
  wxMenuBar* bar = &target;
  while (bar->GetMenuCount() > 0) delete bar->Remove(0);
  // Separators and items without an id get no menu on the bar, so a position in the model can be
  // larger than the one on the bar.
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

// Items are paired by position, and the smaller count keeps the index within both. Each value is
// compared first, so an idle pass without changes sets nothing in the toolkit.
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
    // Items with a picture are not checkable here. Their check state changes the layout string
    // instead, which makes them again.
    if (target->IsCheckable() && target->IsChecked() != IsChecked(item)) target->Check(IsChecked(item));
    const wxString text = ItemText(item.text);
    if (target->GetItemLabel() != text) target->SetItemLabel(text);
  }
}

void CMenuBuilder::ApplyStates(const CMenu& model, wxMenuBar& bar) {
  // Advances only for entries that FillMenuBar appended: a popup, a separator and a command in the
  // model use bar positions 0 and 1.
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

// A popup "&File" with id 0, holding the checkable command 5 and a separator with id 0, gives
// "[0|&File|5c;0-;];". Command texts are left out because ApplyStates can change them without a
// rebuild.
std::string CMenuBuilder::Layout(const CMenu& model) const {
  std::string layout;
  for (const MenuItemInfo& item : model.Items()) {
    layout += item.popup ? "[" : "";
    layout += std::to_string(item.id) + (IsSeparator(item) ? "-" : "") + (m_checkable.count(item.id) ? "c" : "");
    // A picture follows the check state only when the item is made again.
    if (item.Picture()) layout += IsChecked(item) ? "p+" : "p";
    if (item.popup) {
      layout += '|' + item.text + '|' + Layout(*CMenu::FromHandle(item.popup)) + "]";
    }
    layout += ';';
  }
  return layout;
}

BOOL CFrameMenus::LoadMerged(UINT hostMenu, UINT documentMenu) {
  const ResourceRegistry& registry = ResourceRegistry::Instance();
  const auto* host = registry.Find<MenuResource>(ResourceType::Menu, hostMenu);
  const auto* document = registry.Find<MenuResource>(ResourceType::Menu, documentMenu);
  // The document's menu is required. Without a host menu, or when both ids are equal, it is loaded
  // alone.
  if (!document) return FALSE;
  if (!host || hostMenu == documentMenu) return m_menu.LoadMenuIndirect(*document);
  MenuResource merged;
  // A copy, so that host popups can be struck off as they are used while the registered resource
  // stays as it is.
  std::vector<MenuResourceItem> hostRest(host->items.begin(), host->items.end());
  // The host's first popup (its file menu) leads; the document's popups
  // follow, each joined by the host's popup of its title; the host's others end the bar.
  if (!hostRest.empty()) {
    merged.items.push_back(hostRest.front());
    hostRest.erase(hostRest.begin());
  }
  // Host File, View, Help with document File, Edit, View gives File, Edit, View, Help. In the
  // joined View the document's items come first, then a separator, then the host's.
  for (const MenuResourceItem& item : document->items) {
    auto same = [&item](const MenuResourceItem& other) { return TitleKey(other.text) == TitleKey(item.text); };
    if (!merged.items.empty() && same(merged.items.front()) && !item.popup.empty()) {
      // The document's file items go before the host's closing group (recent files, exit).
      auto& items = merged.items.front().popup;
      auto lastSeparator = std::find_if(items.rbegin(), items.rend(), [](const MenuResourceItem& i) {
                             return (i.flags & MF_SEPARATOR) != 0;
                           });
      // The base of a reverse iterator lies one past its element, so stepping back gives the
      // separator itself. Without a separator the items go at the end.
      auto at = lastSeparator == items.rend() ? items.end() : std::prev(lastSeparator.base());
      if (const auto before = std::find_if(items.begin(), items.end(), [](const MenuResourceItem& i) {
            return i.id == ID_FILE_MRU_FILE1;
          }); before != items.end() && before != items.begin())
        at = std::prev(before);
      // Inserting can move the vector's storage, so the position is taken from the returned
      // iterator. With New, separator, recent file, separator, Exit, the new separator and the
      // document's items land between New and the first old separator.
      at = items.insert(at, MenuResourceItem{"", 0, MF_SEPARATOR, {}});
      items.insert(std::next(at), item.popup.begin(), item.popup.end());
      continue;
    }
    MenuResourceItem joined = item;
    if (auto match = std::find_if(hostRest.begin(), hostRest.end(), same); match != hostRest.end()) {
      joined.popup.push_back(MenuResourceItem{"", 0, MF_SEPARATOR, {}});
      joined.popup.insert(joined.popup.end(), match->popup.begin(), match->popup.end());
      // What is left in hostRest after the loop had no partner and is appended to the bar.
      hostRest.erase(match);
    }
    merged.items.push_back(joined);
  }
  merged.items.insert(merged.items.end(), hostRest.begin(), hostRest.end());
  return m_menu.LoadMenuIndirect(merged);
}

wxMenuBar* CFrameMenus::Update(CCmdTarget* target) {
  if (!HasMenu()) return nullptr;
  if (target) AfxUpdateMenu(&m_menu, target);
  // Comes before Layout, so an item checked for the first time changes from "5" to "5c" and is
  // remade as a check item.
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
  // The layout is the one the bar was built from, so positions in the model and the toolkit menus
  // agree.
  m_builder.ApplyStates(m_menu, *m_bar);
  return nullptr;
}
