#pragma once
// The host's list document, as the tests register it: it shows the table
// text the module puts on the clipboard, so opening it needs no file; the
// path it was opened with is kept for the test to check.
#include <string>

#include "platform/ui/Document.h"

class CListDocumentStub : public CDocument {
  DECLARE_DYNCREATE(CListDocumentStub)

 public:
  BOOL OnOpenDocument(const char* path) override;
  // The path of the last open, empty until one.
  static std::string s_opened;
};
