/*
 * Gives the drawing code its numeric vocabulary: raster operations, alignment and text flags,
 * mapping modes, stock object indices, region results and device capabilities. The values are
 * those of the Windows GDI, so code written against that interface keeps its meaning. Some groups
 * are bit flags to be combined and others are plain enumerations, and several groups reuse the
 * same small numbers, so a value means something only together with the call it belongs to.
 */
#pragma once
// Constants and small records of the device-context interface.
#include "platform/core/WinTypes.h"

// Raster operations of pens and brushes (SetROP2).
constexpr int R2_BLACK = 1;
// Each code less one is a truth table whose bit number is 2 x pen bit + destination bit. R2_XORPEN
// is 7, so 6 or binary 0110: set where exactly one of the two is set.
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Block transfers (BitBlt).
constexpr DWORD SRCCOPY = 0x00CC0020;
// The third byte from the right is the result table of the transfer, with 0xCC for the source and
// 0xAA for the destination. SRCPAINT has 0xEE, which is 0xCC | 0xAA, and SRCAND has 0x88, which is
// 0xCC & 0xAA.
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Text alignment (SetTextAlign).
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
// The mask is 6. TA_CENTER contains the bit of TA_RIGHT, so mask first and compare the whole
// value; testing the bit 2 alone would take centred text for right-aligned.
constexpr UINT TA_HORZ_MASK = TA_LEFT | TA_RIGHT | TA_CENTER;
// The mask is 24, and TA_BASELINE contains the bit of TA_BOTTOM in the same way.
constexpr UINT TA_VERT_MASK = TA_TOP | TA_BOTTOM | TA_BASELINE;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
// Zero like DT_TOP: left and top are the absence of the other flags and cannot be tested with &.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

// DrawState flags.
constexpr UINT DST_TEXT = 0x0001;
constexpr UINT DSS_NORMAL = 0x0000;
constexpr UINT DSS_DISABLED = 0x0020;

// Stock objects (SelectStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Region combination and results.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_AND = 1;
constexpr int RGN_COPY = 5;

// GetDeviceCaps indices.
constexpr int HORZSIZE = 4;   // millimetres
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;    // pixels
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int TECHNOLOGY = 2;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
// These three are TECHNOLOGY results, not text formats, though DT_RASDISPLAY equals DT_CENTER.
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;
constexpr int DT_METAFILE = 5;

// Font metrics in logical units.
struct TEXTMETRIC {
  // The height is ascent plus descent; internal leading lies within it, external leading is extra
  // space between lines.
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  bool operator==(const TEXTMETRIC&) const = default;
};

// The kinds of context the drawing code tells apart.
enum class DcKind { Screen, Printer, PrintPreview, Metafile, Memory, Control };
