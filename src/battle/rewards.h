#pragma once
// The reward formulas of a battle, read from `battle_type` and `battle_data`.

namespace battle {

// max(0, round(25 × mode factor × difficulty factor) + bonus).
int getBattleExpReward(int bonus = 0);
// max(0, round(base × difficulty factor) + bonus); the base depends on the battle type.
int getBattleGoldReward(int bonus = 0);

}  // namespace battle
