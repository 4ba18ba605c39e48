/*
 * Passes a method record to the main window as a synchronous message, with the request code in
 * WPARAM and the record's address in LPARAM. SendMethod first copies the data path into one static
 * buffer that its requests share, then goes through Send. The two checks send nothing and only
 * look at files.
 */
#include "module/shell/services/HostRequest.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/PathUtil.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WinApp.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/wellbase/WellBase.h"

namespace {
// The host reads the path through the record after the call, so the buffer outlives it.
std::vector<char>& MethodPathBuffer() {
  static std::vector<char> buffer;
  return buffer;
}
constexpr size_t kMinPathBuffer = 128;
}  // namespace

BOOL CHostRequest::Send(WPARAM code, CMethodInfor& record) {
  CWnd* main = AfxGetMainWnd();
  if (!main) return FALSE;
  main->SendMessage(WM_HOST_REQUEST, code, reinterpret_cast<LPARAM>(&record));
  return TRUE;
}

BOOL CHostRequest::SendMethod(WPARAM code, CMethodInfor& method, const char* dataFile) {
  // Tested before the buffer is touched, so a request that cannot go out leaves the previous path
  // and the record unchanged.
  if (!AfxGetMainWnd()) return FALSE;
  const size_t length = dataFile ? std::strlen(dataFile) : 0;
  std::vector<char>& buffer = MethodPathBuffer();
  // A 200-character path gets 201 bytes; a null or empty one gets 128 zero bytes.
  buffer.assign(std::max(kMinPathBuffer, length + 1), '\0');
  if (length) std::memcpy(buffer.data(), dataFile, length);
  method.m_Data = reinterpret_cast<DWORD_PTR>(buffer.data());
  return Send(code, method);
}

CString CHostRequest::MethodProgramPath(const CMethodInfor& method) {
  const std::string& path = method.m_ProgramPath.str();
  // A search from position 0 backwards matches only at the start, so a token further along stays
  // as it is.
  if (path.rfind(corvane::kProgramDirToken, 0) != 0) return method.m_ProgramPath;
  CString binDir;
  if (!GetOstranBinDir(binDir)) return method.m_ProgramPath;
  return CString(corvane::ExpandProgramDir(path, binDir.str()));
}

BOOL CHostRequest::IsMethodProgramReady(const CMethodInfor& method) {
  if (method.m_nKind < 0 || method.m_nKind > 2 || method.m_ProgramPath.IsEmpty()) return FALSE;
  return FileExist(MethodProgramPath(method));
}

BOOL CHostRequest::HasCardStream(const char* dataFile, const char* cardName) {
  if (!cardName || !*cardName) return TRUE;
  CVokIO file(dataFile);
  if (!dataFile || !file.Open(VOK_OPEN_READ, 1024, 512, 0)) return FALSE;
  const int handle = file.OpenStream(cardName);
  // Only the stream's existence matters, so a found one is closed again at once.
  if (handle > 0) file.CloseStream(handle);
  return handle > 0 ? TRUE : FALSE;
}
