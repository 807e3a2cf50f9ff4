/*
 * Builds the fixed table of survival challenges and puts it into the globals. Three small
 * constructors nest into each other: multipliers go into a wave, waves into a challenge,
 * challenges into the table. initSurvivalChallenges publishes the table and then sizes the list of
 * best results from it.
 */
#include "modes/survival_challenges.h"

#include <utility>

#include "shell/globals.h"

namespace modes {

shell::BossBuffs createBossBuffs(double hp_mult, double attack_mult, double defense_mult, double ki_attack_mult,
                          double speed_mult) {
  return {.hp_mult = hp_mult,
          .attack_mult = attack_mult,
          .defense_mult = defense_mult,
          .ki_attack_mult = ki_attack_mult,
          .speed_mult = speed_mult};
}

shell::SurvivalWave createSurvivalWave(std::vector<int> enemies, int boss_id, shell::BossBuffs boss_buffs) {
  return {.enemies = std::move(enemies), .boss_id = boss_id, .boss_buffs = boss_buffs};
}

shell::SurvivalChallenge createSurvivalChallenge(int challenge_id, std::string challenge_name,
                                          std::vector<shell::SurvivalWave> waves) {
  // Counted before `waves` is moved into the record, because a moved-from vector no longer has a
  // size to rely on.
  const int total = static_cast<int>(waves.size());
  return {.challenge_id = challenge_id,
          .challenge_name = std::move(challenge_name),
          .waves = std::move(waves),
          .total_waves = total};
}

// Enemies and bosses are fighter ids; the boss's multipliers are hp, attack, defense, ki attack, speed.
std::vector<shell::SurvivalChallenge> buildSurvivalChallenges() {
  // The ids run 0, 1, 2 in table order and have to stay that way: SurvivalView::bestWave uses a
  // challenge's id as its index into `survival_best_waves`, which holds one entry per row.
  return {
      createSurvivalChallenge(0, "Ejercito de Zorrith",
                              {
                                  createSurvivalWave({23, 23, 23, 23}, 34, createBossBuffs(1.3, 1.2, 1.1, 1.2, 1)),
                                  createSurvivalWave({23, 25, 23, 26}, 35, createBossBuffs(1.6, 1.4, 1.3, 1.4, 1)),
                                  createSurvivalWave({26, 27, 28, 24}, 36, createBossBuffs(2, 1.7, 1.5, 1.7, 1)),
                                  createSurvivalWave({28, 29, 30, 31}, 37, createBossBuffs(2.5, 2, 1.8, 2, 1.2)),
                              }),
      createSurvivalChallenge(1, "Fuerza Tessik",
                              {
                                  createSurvivalWave({23, 23, 29, 30}, 31, createBossBuffs(1.3, 1.2, 1.1, 1.2, 1)),
                                  createSurvivalWave({29, 30, 31, 32}, 33, createBossBuffs(1.8, 1.6, 1.5, 1.5, 1.1)),
                              }),
      createSurvivalChallenge(2, "Invasion Kroval",
                              {
                                  createSurvivalWave({11, 11, 11, 11}, 13, createBossBuffs(1.4, 1.3, 1.2, 1.2, 1)),
                                  createSurvivalWave({11, 11, 13, 12}, 14, createBossBuffs(1.9, 1.7, 1.6, 1.6, 1.15)),
                              }),
  };
}

void initSurvivalChallenges() {
  shell::Globals& g = shell::global();
  g.survival_challenges = buildSurvivalChallenges();
  // The table has to be set first, since its size gives the length here. -1 is the value
  // survivalRank shows as "-", distinct from a best of 0, which already earns a D. A list that has
  // entries keeps its length even if the table has more rows; bestWave answers -1 for an id past
  // its end.
  if (g.survival_best_waves.empty()) g.survival_best_waves.assign(g.survival_challenges->size(), -1);
}

}  // namespace modes
