#pragma once

namespace shell {

// `result_battle` values, for the player's side.
namespace BattleOutcome {
inline constexpr int WON = 0, LOST = 1;
}

// The global `battle_result`: written by the battle controller when a battle ends, before the
// mode's end handling reads it.
struct BattleResult {
  int time_left = -1;     // the clock's value at the end; -1 when the battle had no clock
  int result_battle = BattleOutcome::LOST;
  bool operator==(const BattleResult&) const = default;
};

}  // namespace shell
