/*
 * Finds an archive's plot document and the document mode, which is true when there is no document.
 */
#include "suite/plotbase/QndArchive.h"

#include "suite/plotbase/DraxelDoc.h"

CDraxelDoc* ArchiveDocument(const CArchive& ar) { return dynamic_cast<CDraxelDoc*>(ar.m_pDocument); }

bool ArchiveDocMode(const CArchive& ar, const CDraxelDoc* own) {
  const CDraxelDoc* doc = ArchiveDocument(ar);
  if (!doc) doc = own;
  return !doc || doc->m_bDocMode != 0;
}
