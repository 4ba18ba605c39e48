// Resources of the processing parameter card: its messages and the title
// of its general parameter group.
#include "module/paracard/ParaCardIds.h"
#include "module/res/ModuleResources.h"

namespace {

void RegisterParaCardResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_CARD_WRITE_FAILED, "产生参数文件失败!\n%1");
  registry.AddString(module, IDS_CARD_GENERAL_GROUP, "普通参数");
  registry.AddString(module, IDS_CARD_SAVE_QUESTION, "%1\n\n处理参数卡已被修改，保存吗?");
  registry.AddString(module, IDS_CARD_BAD_DEPTHS, "%1\n错误深度段！");
  registry.AddString(module, IDS_CARD_BAD_CONFIG, "%1\n错误的可视编辑配置文件！");
  registry.AddString(module, IDS_CARD_BAD_PARA_NAME, "%1\n错误的参数名称。该参数被忽略！");
  registry.AddString(module, IDS_CARD_CONFIG_FAILED, "%1\n产生可视编辑配置文件失败！");
  registry.AddString(module, IDS_CARD_OVERWRITE, "%1\n参数卡已经存在！覆盖吗?");
  registry.AddString(module, IDS_CARD_READ_ERROR, "文件读错误");
}

[[maybe_unused]] const CModuleResourceContributor contributor(RegisterParaCardResources);

}  // namespace
