#pragma once
// CQndEditCtrl: the parameter pane's text editor. It shows the raw text of
// a card stream of a well data file and writes it back; the well's card is
// then read again from what was written.
#include <string>

#include "platform/ui/Edit.h"

class CWellObj;

class CQndEditCtrl : public CEdit {
  DECLARE_DYNCREATE(CQndEditCtrl)

 public:
  // Shows the stream's text (flags 32); an empty or missing stream leaves
  // the text as it was. Path and stream are kept only when the file opened.
  // A text taken from the stream is not modified.
  void LoadFromStream(const char* path, const char* stream, CWellObj* well);
  // Writes the text into the stream with CR LF line ends (the card reader
  // drops a last line without one), then attaches the well's card to it
  // again. FALSE (nothing written) for an empty text; FALSE with message
  // 7201 when the file or stream could not be written; the editor stays
  // modified unless the text was written.
  BOOL SaveToStream();
  // TRUE when the text is not modified; otherwise asks 7277: Yes saves
  // (its answer), No keeps the text unsaved (TRUE), Cancel answers FALSE.
  BOOL SaveModified();

  BOOL IsModified() const { return m_bModified; }
  const CString& GetPath() const { return m_strPath; }
  const CString& GetStream() const { return m_strStream; }
  CWellObj* GetWell() const { return m_pWell; }

  // The text as the card stream holds it: every line break a CR LF, the last line ended too.
  static std::string CardText(const std::string& text);

  CWellObj* m_pWell = nullptr;  // not owned
  CString m_strPath;
  CString m_strStream;
  BOOL m_bModified = FALSE;

 protected:
  // The control's change notification: the text differs from the stream.
  void OnWindowTextChanged() override;
};
