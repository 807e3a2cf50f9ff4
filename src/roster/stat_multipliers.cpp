#include "roster/stat_multipliers.h"

#include <cmath>

namespace roster {

CharacterStats multipliedStats(const CharacterStats& stats, const StatMultipliers& multipliers) {
  // The nudge keeps a product such as 10 x 1.3 from landing a hair under its whole value.
  auto times = [](int value, double mult) { return static_cast<int>(std::floor(value * mult + 1e-9)); };
  CharacterStats out = stats;
  out.hp = times(stats.hp, multipliers.hp_mult);
  out.attack = times(stats.attack, multipliers.attack_mult);
  out.defense = times(stats.defense, multipliers.defense_mult);
  out.ki_attack = times(stats.ki_attack, multipliers.ki_attack_mult);
  out.speed = times(stats.speed, multipliers.speed_mult);
  return out;
}

}  // namespace roster
