#pragma once
// Multipliers on a fighter's stats: a survival boss's buffs, a story opponent's level.
#include "roster/character_record.h"

namespace roster {

struct StatMultipliers {
  double hp_mult = 1;
  double attack_mult = 1;
  double defense_mult = 1;
  double ki_attack_mult = 1;
  double speed_mult = 1;
  bool operator==(const StatMultipliers&) const = default;
};

// The stats with hp, attack, defense, ki_attack and speed multiplied and rounded down.
CharacterStats multipliedStats(const CharacterStats& stats, const StatMultipliers& multipliers);

}  // namespace roster
