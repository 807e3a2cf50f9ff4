/*
 * Loads the extra texture groups of the fighters in the global team and remembers their names in a
 * shared global list. Clearing unloads exactly the names in that list.
 */
#include "battle/texture_groups.h"

#include <algorithm>

#include "platform/draw.h"
#include "shell/globals.h"

namespace battle {
namespace {

std::vector<std::string>& loaded() { return shell::global().battle_loaded_texgroups; }

}  // namespace

std::map<int, std::vector<std::string>> getBattleTextureGroupsByCharacter() {
  return {{111, {"texgroup_drvankro"}}};
}

std::vector<std::string> loadBattleTextureGroups() {
  const auto table = getBattleTextureGroupsByCharacter();
  std::vector<std::string> names;
  for (const auto& side : shell::global().team) {
    for (int id : side) {
      auto entry = table.find(id);
      if (entry == table.end()) continue;
      for (const std::string& group : entry->second) {
        // Two fighters may need the same group; it is loaded and listed once.
        if (std::find(names.begin(), names.end(), group) != names.end()) continue;
        platform::textureGroupLoad(group);
        names.push_back(group);
      }
    }
  }
  // Replaces the earlier list, so clear before loading again.
  loaded() = names;
  return names;
}

void clearBattleTextureGroups() {
  for (const std::string& group : loaded()) platform::textureGroupUnload(group);
  // Emptied so that a second clear unloads nothing.
  loaded().clear();
}

}  // namespace battle
