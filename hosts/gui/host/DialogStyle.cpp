#include "hosts/gui/host/DialogStyle.h"

#include <dlfcn.h>

#include <cstring>

#include <wx/dcscreen.h>
#include <wx/menuitem.h>
#include <wx/window.h>

namespace {

// The theme's rules for controls inside a marked dialog. The toolkit's own
// library is already loaded by wx; its functions are looked up by name, so
// no development headers are needed to build.
constexpr const char* kCompactRules = R"css(
.corvane-dialog button { min-height: 0; min-width: 0; padding: 1px 4px; }
.corvane-dialog entry { min-height: 0; padding: 0 3px; }
.corvane-dialog combobox button, .corvane-dialog combobox entry { min-height: 0; padding-top: 0; padding-bottom: 0; }
.corvane-dialog combobox button { padding-left: 4px; padding-right: 2px; }
.corvane-dialog checkbutton, .corvane-dialog radiobutton { min-height: 0; padding: 0; }
.corvane-dialog check, .corvane-dialog radio { min-width: 12px; min-height: 12px; margin: 0 3px 0 0; padding: 0; }
.corvane-dialog notebook > header > tabs > tab { min-height: 0; min-width: 0; padding: 2px 6px; }
.corvane-dialog scale { min-height: 0; padding: 0; }
)css";

constexpr unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION

template <typename F>
F Function(const char* name) {
  void* symbol = dlsym(RTLD_DEFAULT, name);
  F function = nullptr;
  static_assert(sizeof(function) == sizeof(symbol));
  if (symbol) std::memcpy(&function, &symbol, sizeof(function));
  return function;
}

bool InstallRules() {
  using NewProvider = void* (*)();
  using LoadData = int (*)(void*, const char*, long, void**);
  using DefaultScreen = void* (*)();
  using AddForScreen = void (*)(void*, void*, unsigned);
  auto newProvider = Function<NewProvider>("gtk_css_provider_new");
  auto load = Function<LoadData>("gtk_css_provider_load_from_data");
  auto screen = Function<DefaultScreen>("gdk_screen_get_default");
  auto add = Function<AddForScreen>("gtk_style_context_add_provider_for_screen");
  if (!newProvider || !load || !screen || !add || !screen()) return false;
  void* provider = newProvider();
  if (!provider || !load(provider, kCompactRules, -1, nullptr)) return false;
  add(screen(), provider, kApplicationPriority);  // the screen keeps the provider for the program's life
  return true;
}

}  // namespace

wxFont DialogFont() { return wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL); }

CSize MeasureDialogBaseUnits() {
  // The letters the framework averages over; a line as the toolkit lays out a label.
  static const wxString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  wxScreenDC dc;
  dc.SetFont(DialogFont());
  wxCoord width = 0, height = 0;
  dc.GetTextExtent(letters, &width, &height);
  const int count = static_cast<int>(letters.length());
  // Rounded up: text the templates fit in whole units must not run over.
  return CSize((width + count - 1) / count, height);
}

void UseCompactDialogStyle(wxWindow* topLevel) {
  static const bool installed = InstallRules();
  using StyleContext = void* (*)(void*);
  using AddClass = void (*)(void*, const char*);
  auto context = Function<StyleContext>("gtk_widget_get_style_context");
  auto addClass = Function<AddClass>("gtk_style_context_add_class");
  void* widget = topLevel ? topLevel->GetHandle() : nullptr;
  if (!installed || !context || !addClass || !widget) return;
  addClass(context(widget), "corvane-dialog");
}

void AlwaysShowMenuItemPicture(wxMenuItem* item) {
  using AlwaysShow = void (*)(void*, int);
  static const auto alwaysShow = Function<AlwaysShow>("gtk_image_menu_item_set_always_show_image");
  void* widget = item ? item->GetMenuItem() : nullptr;
  if (alwaysShow && widget) alwaysShow(widget, 1);
}
