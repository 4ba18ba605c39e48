/*
 * Delivers an exception's message, either copied into a caller's buffer or shown in a message box.
 */
#include "platform/core/Exception.h"

#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CException, CObject)

BOOL CException::GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buffer || maxChars == 0) return FALSE;
  corvane::CopyToField(buffer, maxChars, m_message);
  // FALSE also tells the caller that there was no message.
  return m_message.empty() ? FALSE : TRUE;
}

int CException::ReportError(UINT flags, UINT messageId) const {
  if (m_message.empty() && messageId != 0) return AfxMessageBox(messageId, flags);
  return AfxMessageBox(m_message.c_str(), flags);
}
