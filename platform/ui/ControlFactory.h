#pragma once
// Makes the control object for a template's class name; later issues add
// their custom controls ("MFCGridCtrl", colour buttons) by name.
#include <functional>
#include <memory>
#include <string>

class CWnd;

using ControlFactoryFn = std::function<CWnd*()>;
// Class names compare ignoring case; a later registration replaces an earlier one.
void AfxRegisterControlClass(const std::string& className, ControlFactoryFn factory);
// nullptr for an unknown class (the dialog then makes a plain window).
CWnd* AfxCreateControlObject(const std::string& className);
