#include "suite/plotbase/QndArchive.h"

#include "suite/plotbase/DraxelDoc.h"

CQndArchive::CQndArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : CArchive(file, mode, bufferSize, buffer) {}

CDraxelDoc* CQndArchive::GetDraxelDoc() const { return ArchiveDocument(*this); }

CDraxelDoc* ArchiveDocument(const CArchive& ar) { return dynamic_cast<CDraxelDoc*>(ar.m_pDocument); }
