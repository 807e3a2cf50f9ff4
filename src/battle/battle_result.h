#pragma once

namespace battle {

// The global `battle_result`: written by the battle controller when a battle ends, before the
// mode's end handling reads it.
struct BattleResult {
  int time_left = -1;     // the clock's value at the end; -1 when the battle had no clock
  int result_battle = 1;  // 0 the player's side won, 1 it lost
  bool operator==(const BattleResult&) const = default;
};

}  // namespace battle
