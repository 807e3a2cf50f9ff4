#pragma once
// What a battle pays, from `battle_type` and the difficulty in `battle_data`.

namespace battle {

// Profile experience: max(0, round(25 × mode × difficulty) + bonus).
int getBattleExpReward(int bonus = 0);
// Gold: max(0, round(base × difficulty) + bonus); the base is 150 for a story battle, 250 for
// the martial tournament and the challenges, 0 for every other type.
int getBattleGoldReward(int bonus = 0);

}  // namespace battle
