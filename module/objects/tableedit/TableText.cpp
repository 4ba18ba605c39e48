/*
 * Turns rows of TAB-separated text into one block with a counted header and hands it to the
 * clipboard. Publish takes the finished text, so Build comes first. Only after the clipboard has
 * accepted it is the list document opened and renamed for the object.
 */
#include "module/objects/tableedit/TableText.h"

#include "platform/core/PathUtil.h"
#include "platform/ui/Document.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/TextClipboard.h"

const char CTableText::kListDocumentName[] = "Qnd^Qnd.lst";

// Counts TABs plus one: "a\tb" and "a\tb\t" both give 2, and an empty row gives 1.
int CTableText::CountFields(const CString& row) {
  int fields = 1;
  for (int i = 0; i < row.GetLength(); ++i)
    if (row[i] == '\t') ++fields;
  if (!row.IsEmpty() && row[row.GetLength() - 1] == '\t') --fields;
  return fields;
}

CString CTableText::Build(const char* name, int rowCount, int fixRows, const CStringArray& rows) {
  CString text = "QuendarGrid\r\nName\t";
  text += name ? name : "";
  text.AppendFormat("\r\nRowCount\t%d\r\nFixRows\t%d\r\nFixCols\t%d\r\nRows\t%d\r\n", rowCount, fixRows, 1,
                    static_cast<int>(rows.GetSize()));
  if (rows.IsEmpty()) return text;
  // The first row alone decides the column count.
  text.AppendFormat("Cols\t%d\r\n", CountFields(rows[0]));
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    if (i > 0) text += "\r\n";
    text += rows[i];
  }
  return text;
}

CString CTableText::SafeFileName(const char* name) {
  std::string plain = name ? name : "";
  for (char& c : plain)
    if (corvane::IsPathSeparator(c)) c = '_';
  // Searching on from the replaced spot catches longer runs: "...." becomes "_.." and then "__".
  for (size_t at = plain.find(".."); at != std::string::npos; at = plain.find("..", at)) plain.replace(at, 2, "_");
  if (plain.empty()) plain = "_";
  return CString(plain);
}

BOOL CTableText::Publish(const CString& text, const char* wellName, const char* objectName) {
  if (text.IsEmpty()) {
    CTextClipboard::Empty(nullptr);
    return TRUE;
  }
  if (!CTextClipboard::SetText(text, nullptr)) return FALSE;
  CWinApp* app = AfxGetApp();
  // The text is already on the clipboard, so this still counts as success.
  if (!app) return TRUE;
  const std::string folder = corvane::FolderOf(wellName ? wellName : "");
  CDocument* list = app->OpenDocumentFile(corvane::JoinPath(folder, kListDocumentName).c_str());
  if (list) list->SetPathName(corvane::JoinPath(folder, SafeFileName(objectName).str() + ".lst").c_str(), TRUE);
  return TRUE;
}
