#pragma once
// What a battle pays: profile experience and gold, by battle type and difficulty.

namespace battle {

// max(0, round(25 × mode factor × difficulty factor) + bonus); the tower pays 0.8 of the rest.
int getBattleExpReward(int bonus = 0);
// max(0, round(base × difficulty factor) + bonus); base 150 in a story chapter, 250 in a
// tournament or a challenge, 0 otherwise.
int getBattleGoldReward(int bonus = 0);

}  // namespace battle
