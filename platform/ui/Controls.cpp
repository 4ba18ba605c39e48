// Run-time classes of the control types and the factory of template classes.
#include "platform/ui/Controls.h"

#include <map>

#include "platform/ui/ControlFactory.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

// The map is built on first use, so a registration made during static initialisation of another
// source file still finds it ready. Its built-in names are in upper case because lookups go
// through Key.
std::map<std::string, ControlFactoryFn>& Factories() {
  static std::map<std::string, ControlFactoryFn> factories = {
      {"STATIC", [] { return static_cast<CWnd*>(new CStatic); }},
      {"BUTTON", [] { return static_cast<CWnd*>(new CButton); }},
      {"EDIT", [] { return static_cast<CWnd*>(new CEdit); }},
      {"COMBOBOX", [] { return static_cast<CWnd*>(new CComboBox); }},
      {"LISTBOX", [] { return static_cast<CWnd*>(new CListBox); }},
      {"SCROLLBAR", [] { return static_cast<CWnd*>(new CScrollBar); }},
      {"MSCTLS_UPDOWN32", [] { return static_cast<CWnd*>(new CSpinButtonCtrl); }},
      {"MSCTLS_TRACKBAR32", [] { return static_cast<CWnd*>(new CSliderCtrl); }},
      {"SYSTABCONTROL32", [] { return static_cast<CWnd*>(new CTabCtrl); }},
  };
  return factories;
}

// Folds ASCII letters only, so "Button" and "BUTTON" share one entry while other bytes must match
// exactly.
std::string Key(const std::string& name) {
  std::string key = name;
  for (char& c : key) c = corvane::AsciiToUpper(c);
  return key;
}

}  // namespace

void AfxRegisterControlClass(const std::string& className, ControlFactoryFn factory) {
  // Assigning through the index operator lets a caller replace even a built-in class such as EDIT.
  Factories()[Key(className)] = std::move(factory);
}

CWnd* AfxCreateControlObject(const std::string& className) {
  const auto it = Factories().find(Key(className));
  // The built-in factories make a new object on each call and hand back a raw pointer.
  return it == Factories().end() ? nullptr : it->second();
}
