#include "shell/saga_record.h"

namespace shell {

int MissionRecord::enemyLevelAt(int slot) const {
  if (!enemy_levels || slot < 0 || slot >= static_cast<int>(enemy_levels->size())) return 1;
  return (*enemy_levels)[slot];
}

std::optional<StatOverride> MissionRecord::enemyStatsAt(int slot) const {
  if (!enemy_stats || slot < 0) return std::nullopt;
  return shell::statOverrideAt(*enemy_stats, slot);
}

}  // namespace shell
