/*
 * Builds the exceptions an archive throws: a numeric cause is turned into an English sentence with
 * the file name and handed to CException as the message, while cause and name are also kept in
 * their own fields.
 */
#include "platform/core/ArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

const char* CauseText(int cause) {
  switch (cause) {
    case CArchiveException::none: return "No error occurred";
    case CArchiveException::readOnly: return "An archive opened for loading was written to";
    case CArchiveException::endOfFile: return "The file ends before its data do";
    case CArchiveException::writeOnly: return "An archive opened for storing was read from";
    case CArchiveException::badIndex: return "The file holds an object reference that is not valid";
    case CArchiveException::badClass: return "The file holds an object of an unknown or unexpected class";
    case CArchiveException::badSchema: return "The file holds an object of an unsupported version";
    default: return "The file is not in the expected format";
  }
}

std::string Describe(int cause, const char* fileName) {
  std::string text = CauseText(cause);
  // With endOfFile and the name a.dat this gives "The file ends before its data do: a.dat."; a
  // null or empty name leaves just the sentence and its full stop.
  if (fileName && *fileName) text += std::string(": ") + fileName;
  return text + ".";
}

}  // namespace

CArchiveException::CArchiveException(int cause, const char* fileName)
    : CException(Describe(cause, fileName)), m_cause(cause), m_strFileName(fileName) {}

void AfxThrowArchiveException(int cause, const char* fileName) { throw CArchiveException(cause, fileName); }
