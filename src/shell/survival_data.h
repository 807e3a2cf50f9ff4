#pragma once
// Survival: the challenge table's records and the run under way.
#include <optional>
#include <string>
#include <vector>

#include "roster/stat_multipliers.h"

namespace shell {

// The stat multipliers of a wave's boss.
using BossBuffs = roster::StatMultipliers;

// One wave: the ordinary enemies in fighting order, then the boss.
struct SurvivalWave {
  std::vector<int> enemies;  // fighter ids
  int boss_id = 0;
  BossBuffs boss_buffs;
  bool operator==(const SurvivalWave&) const = default;
};

struct SurvivalChallenge {
  int challenge_id = 0;  // its place in the table and in `survival_best_waves`
  std::string challenge_name;
  std::vector<SurvivalWave> waves;
  int total_waves = 0;
};

// `result` of SurvivalData.
namespace SurvivalResult {
inline constexpr int WON = 0, LOST = 1, NOT_FOUGHT = 2;
}

// The global `survival_data`: the survival run under way, made whole by the challenge list each
// time a challenge is picked; never saved.
struct SurvivalData {
  int challenge_id = 0;
  std::string challenge_name;
  std::vector<SurvivalWave> waves;
  int total_waves = 0;
  int current_wave = 0;  // the next wave to fight, so also the waves won
  int result = SurvivalResult::NOT_FOUGHT;
  int boss_slot = 0;  // the boss's slot on side 1 in the wave battle
  std::vector<int> players;  // the player's team, filled by the fighter selection
  // Absent until the first won wave; then one entry per member of `players`, 0 for a member out.
  std::optional<std::vector<int>> team_hp_remaining;
  std::optional<std::vector<int>> team_hp_max;  // only the wave screen's bars read it
};

}  // namespace shell
