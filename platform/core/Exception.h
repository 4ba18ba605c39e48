#pragma once
// CException: base of the framework's exceptions. They are thrown by value
// and caught by reference; what() gives the message that ReportError shows.
#include <exception>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/MessageBox.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CException : public CObject, public std::exception {
  DECLARE_DYNAMIC(CException)

 public:
  CException() = default;
  explicit CException(std::string message) : m_message(std::move(message)) {}

  const char* what() const noexcept override { return m_message.c_str(); }
  CString GetErrorMessage() const { return CString(m_message); }
  // Copies the message into a caller's buffer, cut to fit without splitting a character.
  BOOL GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  // Shows the message in a message box (exclamation unless flags say otherwise);
  // messageId is shown instead when the exception has no message.
  virtual int ReportError(UINT flags = MB_ICONEXCLAMATION, UINT messageId = 0) const;

 protected:
  void SetMessage(std::string message) { m_message = std::move(message); }

 private:
  std::string m_message;
};
