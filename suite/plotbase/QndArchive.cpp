#include "suite/plotbase/QndArchive.h"

#include "suite/plotbase/DraxelDoc.h"

CDraxelDoc* ArchiveDocument(const CArchive& ar) { return dynamic_cast<CDraxelDoc*>(ar.m_pDocument); }
