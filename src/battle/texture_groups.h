#pragma once
// The texture groups a battle's fighters need of their own, loaded while the battle runs.
#include <map>
#include <string>
#include <vector>

namespace battle {

// Fighter id to the groups it needs.
std::map<int, std::vector<std::string>> getBattleTextureGroupsByCharacter();
// Loads the groups of every fighter in `team`, each once; the names loaded.
std::vector<std::string> loadBattleTextureGroups();
// Releases what the last load took.
void clearBattleTextureGroups();

}  // namespace battle
