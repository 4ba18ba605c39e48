#pragma once
// The open and save dialogs as the toolkit's file dialog.
#include "platform/ui/FileDialogHost.h"

class CGuiFileDialog : public IFileDialogHost {
 public:
  std::optional<std::string> Run(const FileDialogRequest& request) override;
  // "label|pattern|..." as the toolkit takes filters.
  static std::string Wildcard(const FileDialogRequest& request);
  // The chosen name with the default extension when it has none (saving).
  static std::string WithDefaultExtension(const std::string& path, const FileDialogRequest& request);
};
