/*
 * Accepts any path without reading it and keeps only the latest one.
 */
#include "tests/support/ListDocumentStub.h"

IMPLEMENT_DYNCREATE(CListDocumentStub, CDocument)

std::string CListDocumentStub::s_opened;

BOOL CListDocumentStub::OnOpenDocument(const char* path) {
  s_opened = path ? path : "";
  return TRUE;
}
