#pragma once
// Archive forms of the plot-base objects' own records.
#include "platform/core/GdiRecords.h"

class CArchive;

// A font: the numeric fields in declaration order, then the face name as a counted string.
void SerializePlotFont(CArchive& ar, LOGFONT& font);
