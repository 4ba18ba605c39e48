#pragma once
// CQndArchive: the archive every plot object's Serialize gets. It is the
// framework's archive with the plot document it loads into or stores from.
#include "platform/core/Archive.h"

class CDraxelDoc;

class CQndArchive : public CArchive {
 public:
  CQndArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);

  // The plot document of m_pDocument, nullptr when it is none.
  CDraxelDoc* GetDraxelDoc() const;
};

// The plot document an archive carries (any archive, not only CQndArchive).
CDraxelDoc* ArchiveDocument(const CArchive& ar);
