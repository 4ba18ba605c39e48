#pragma once
// Message boxes as the toolkit's message dialog, over the active window.
#include "platform/core/MessageBox.h"

class CGuiMessageBox : public IMessageBoxHost {
 public:
  int Show(const MessageBoxRequest& request) override;
};
