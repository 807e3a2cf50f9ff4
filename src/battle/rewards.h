#pragma once
// What a battle pays, from `battle_type` and the difficulty in `battle_data`.

namespace battle {

// Mode factor × difficulty factor, one product in double precision.
double getBattleExpMultiplier();
double getBattleGoldMultiplier();
// 150 for a story battle, 250 for the martial tournament and the challenges, 0 for every other type.
int getBattleGoldBase();

// Profile experience: max(0, round(25 × multiplier) + bonus).
int getBattleExpReward(int bonus = 0);
// Gold: max(0, round(base × multiplier) + bonus).
int getBattleGoldReward(int bonus = 0);

}  // namespace battle
