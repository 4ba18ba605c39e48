#pragma once
// CQndArchive: the archive every plot object's Serialize gets, constructed
// as CQndArchive(file, mode, 4096, buffer), with the plot document it loads
// into or stores from in m_pDocument. It is the framework's archive itself,
// so Serialize(CQndArchive&) and Serialize(CArchive&) are one operation;
// include this header rather than declaring the name.
#include "platform/core/Archive.h"

class CDraxelDoc;

using CQndArchive = CArchive;

// The plot document an archive carries, nullptr when it carries none.
CDraxelDoc* ArchiveDocument(const CArchive& ar);
// Whether records are bound to data files: the archive's document, else
// own, in document mode (m_bDocMode not 0; 0 while a well template is read
// or written), or no document at all.
bool ArchiveDocMode(const CArchive& ar, const CDraxelDoc* own);
