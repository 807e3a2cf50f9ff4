#pragma once
// What a battle pays, from `battle_type` and the difficulty in `battle_data`.

namespace battle {

// Profile experience: max(0, round(25 × mode factor × difficulty factor) + bonus).
int getBattleExpReward(int bonus = 0);
// Gold: max(0, round(base × difficulty factor) + bonus); the base is 0 for the modes that pay none.
int getBattleGoldReward(int bonus = 0);

}  // namespace battle
