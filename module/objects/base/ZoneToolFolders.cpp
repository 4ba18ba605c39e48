#include "module/objects/base/ZoneToolFolders.h"

#include "platform/core/PathUtil.h"

namespace corvane::zone_tools {
namespace {
const char kCrossFolder[] = "cross";
const char kScriptFolder[] = "Script";
const char kScriptSubFolder[] = "CalForm";
}  // namespace

std::string CrossTemplateFolder(const std::string& templateDir) {
  return corvane::WithTrailingSeparator(corvane::JoinPath(templateDir, kCrossFolder));
}

std::string ScriptFolder(const std::string& binDir) {
  return corvane::WithTrailingSeparator(corvane::JoinPath(corvane::JoinPath(binDir, kScriptFolder), kScriptSubFolder));
}

}  // namespace corvane::zone_tools
