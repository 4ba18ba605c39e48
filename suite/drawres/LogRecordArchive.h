#pragma once
// Archive forms of the drawing records that plot objects store. Fixed field
// order, little-endian, the face and group names as counted UTF-8 strings;
// a stored record reads back equal to the one written.
#include "platform/core/GdiRecords.h"
#include "suite/drawres/LogSymbol.h"

class CArchive;

void SerializeLogFont(CArchive& ar, LOGFONT& font);
void SerializeLogPen(CArchive& ar, LOGPEN& pen);
void SerializeLogSymbol(CArchive& ar, LOGSYMBOL& symbol);
