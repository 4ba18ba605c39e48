#include "module/shell/document/CorvaneDoc.h"

IMPLEMENT_DYNCREATE(CCorvaneDoc, CSembrinDoc)

CCorvaneDoc::CCorvaneDoc() = default;

int CCorvaneDoc::DoZoneCross(CString, CString, CWordArray&, CPtrArray&) { return 1; }

BOOL CCorvaneDoc::DoZoneScript(CString, CString, CWordArray&, CPtrArray&) { return FALSE; }

void CCorvaneDoc::OnZoneChanged(const char*, const char*, CWordArray&, CPtrArray&) {}
