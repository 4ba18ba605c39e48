/*
 * Turns a failed file call into an exception that carries its full message from the start.
 * AfxThrowFileException records the thread's last error and then throws; the constructor builds
 * the text from cause, path and errno through Describe and keeps the three values for handlers.
 * OsErrorToCause is a separate step for callers that hold an errno, because nothing here derives
 * the cause from osError.
 */
#include "platform/core/FileException.h"

#include <cerrno>
#include <cstring>

#include "platform/core/LastError.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

const char* CauseText(int cause) {
  switch (cause) {
    case CFileException::none: return "No error occurred";
    case CFileException::fileNotFound: return "The file could not be found";
    case CFileException::badPath: return "The path is not valid";
    case CFileException::tooManyOpenFiles: return "Too many files are open";
    case CFileException::accessDenied: return "Access to the file was denied";
    case CFileException::invalidFile: return "The file handle is not valid";
    case CFileException::removeCurrentDir: return "The current folder cannot be removed";
    case CFileException::directoryFull: return "The folder is full";
    case CFileException::badSeek: return "The file position could not be set";
    case CFileException::hardIO: return "A hardware error occurred";
    case CFileException::sharingViolation: return "The file is in use";
    case CFileException::lockViolation: return "The file region is locked";
    case CFileException::diskFull: return "The disk is full";
    case CFileException::endOfFile: return "The end of the file was reached";
    // genericException has no case of its own, so it lands here together with values outside the
    // enum.
    default: return "An unexpected file error occurred";
  }
}

// A null or empty name and a zero osError each drop their part. With fileNotFound, "a.dat" and 0
// the result is "The file could not be found: a.dat."
std::string Describe(int cause, LONG osError, const char* fileName) {
  std::string text = CauseText(cause);
  if (fileName && *fileName) text += std::string(": ") + fileName;
  if (osError != 0) text += std::string(" (") + std::strerror(osError) + ")";
  return text + ".";
}

}  // namespace

// Describe is given the parameters, not the members, because the base is constructed before any
// member has its value.
CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : CException(Describe(cause, osError, fileName)),
      m_cause(cause),
      m_lOsError(osError),
      m_strFileName(fileName) {}

int CFileException::OsErrorToCause(int osError) {
  switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOSPC:
    case EFBIG: return diskFull;
    default: return genericException;
  }
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
  // A failure without an errno still leaves a last error, as the system's file calls do.
  SetLastError(osError != 0 ? static_cast<DWORD>(osError) : static_cast<DWORD>(EIO));
  // The exception keeps osError as passed: with 0, a handler sees m_lOsError 0 while the last
  // error is EIO.
  throw CFileException(cause, osError, fileName);
}
