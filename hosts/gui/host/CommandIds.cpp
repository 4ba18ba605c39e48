/*
 * Hands out toolkit ids on demand and translates them back. Both maps are filled together, so an
 * id handed out leads back to its command.
 */
#include "hosts/gui/host/CommandIds.h"

#include <map>

namespace {

// Above the toolkit's own ids (wxID_LOWEST to wxID_HIGHEST).
constexpr int kFirstToolkitId = 6000;

struct IdTable {
  std::map<UINT, int> toToolkit;
  std::map<int, UINT> toCommand;
};

IdTable& Table() {
  static IdTable table;
  return table;
}

}  // namespace

int ToolkitIdOf(UINT command) {
  IdTable& table = Table();
  const auto it = table.toToolkit.find(command);
  if (it != table.toToolkit.end()) return it->second;
  // Nothing is erased, so the table's size gives the next free id: 6000 for the first command,
  // 6001 for the second.
  const int id = kFirstToolkitId + static_cast<int>(table.toToolkit.size());
  table.toToolkit[command] = id;
  table.toCommand[id] = command;
  return id;
}

UINT CommandOfToolkitId(int toolkitId) {
  const auto it = Table().toCommand.find(toolkitId);
  return it == Table().toCommand.end() ? 0 : it->second;
}
