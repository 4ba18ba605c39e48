#pragma once
// The table text that plot objects put on the clipboard ("QuendarGrid"),
// which the host's list document "Qnd^Qnd.lst" shows: a few header lines,
// then the rows, TAB-separated, joined by CR LF.
#include "platform/core/String.h"
#include "platform/core/StringArray.h"

class CTableText {
 public:
  // The list document opened in the data file's folder.
  static const char kListDocumentName[];  // "Qnd^Qnd.lst"

  // The whole text; the "Cols" line only when there is a row.
  static CString Build(const char* name, int rowCount, int fixRows, const CStringArray& rows);
  // TAB-separated fields of a row; an empty field after a final TAB is not counted.
  static int CountFields(const CString& row);
  // Puts a non-empty text on the clipboard (an empty one empties it); then
  // opens the list document in the data file's folder and names it after
  // the object. FALSE when the clipboard did not take the text.
  static BOOL Publish(const CString& text, const char* wellName, const char* objectName);
  // The object's name as one plain file-name component: separators and ".." cannot leave the folder.
  static CString SafeFileName(const char* name);
};
