/*
 * Looks up per-opponent and per-chapter values by index, and answers a negative index with a
 * fallback instead of reading the table.
 */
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

std::optional<std::string> SagaRecord::chapterSoundtrack(int chapter) {
  // An empty list doubles as the mark for not yet loaded, so a saga whose script yields no
  // missions runs its loader again at each call.
  if (soundtracks.empty() && load_script)
    for (const MissionRecord& mission : load_script(id)) soundtracks.push_back(mission.soundtrack);
  if (chapter < 0 || chapter >= static_cast<int>(soundtracks.size())) return std::nullopt;
  return soundtracks[chapter];
}

}  // namespace shell
