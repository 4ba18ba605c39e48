#include "module/shell/app/PlugInTools.h"

#include "module/objects/base/VokDrawObj.h"
#include "module/shell/app/CorvaneFrm.h"
#include "platform/core/PathUtil.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/QuendarObjInfor.h"

namespace {
using GetObjRuntimeClassFn = const CRuntimeClass* (*)();
}  // namespace

const QuendarObjInfor* CorvanePlugInTool(UINT command) {
  auto* frame = dynamic_cast<CCorvaneFrm*>(AfxGetMainWnd());
  return frame ? frame->m_wndObjToolbar.FindObjInfor(command) : nullptr;
}

const CRuntimeClass* LoadPlugInObjectClass(const QuendarObjInfor& tool) {
  // A relative path or a bare name would make the loader search folders
  // (the current one among them); only the listed file itself is loaded.
  const std::string path = corvane::ToNativePath(tool.FilePath.str());
  if (path.empty() || path.front() != '/' || !corvane::FileExists(path)) return nullptr;
  CDynamicLibrary library(path);
  if (!library.IsLoaded()) return nullptr;
  auto getClass = library.Symbol<GetObjRuntimeClassFn>("GetObjRuntimeClass");
  if (!getClass) return nullptr;
  const CRuntimeClass* cls = getClass();
  // Only depth-indexed objects go into a track.
  if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CVokDrawObj))) return nullptr;
  // Its classes are registered while it is loaded: it stays for the process.
  library.Release();
  return cls;
}

const CRuntimeClass* LoadPlugInObjectClass(UINT command) {
  const QuendarObjInfor* tool = CorvanePlugInTool(command);
  return tool ? LoadPlugInObjectClass(*tool) : nullptr;
}
