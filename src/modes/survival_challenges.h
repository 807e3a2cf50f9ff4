#pragma once
// The survival challenge table (the global `survival_challenges`) and its record constructors.
#include <vector>

#include "shell/survival_data.h"

namespace modes {

shell::BossBuffs createBossBuffs(double hp_mult, double attack_mult, double defense_mult, double ki_attack_mult,
                          double speed_mult = 1);
shell::SurvivalWave createSurvivalWave(std::vector<int> enemies, int boss_id, shell::BossBuffs boss_buffs);
// `total_waves` is the number of waves given.
shell::SurvivalChallenge createSurvivalChallenge(int challenge_id, std::string challenge_name,
                                          std::vector<shell::SurvivalWave> waves);

// The three challenges in id order.
std::vector<shell::SurvivalChallenge> buildSurvivalChallenges();
// Sets `survival_challenges`, and gives `survival_best_waves` one -1 per challenge when it does
// not exist yet (a loaded save keeps its own).
void initSurvivalChallenges();

}  // namespace modes
