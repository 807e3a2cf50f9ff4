#pragma once
// The end of a volley waits for its balls. A fighter that returns to neutral from
// SPECIAL_KI_WITH_TML empties its energy list, and a volley's first ball knocks the target back
// so the balls behind it are still chasing when the move's end comes. The moment that ends such a
// move waits, at most kEndWaitLimit steps, while a listed ball is still closing on a live target.
namespace combat {
class PlayerBase;
}

namespace moves {

inline constexpr int kEndWaitLimit = 90;

// Whether any ball in the fighter's energy list flies, able to hit, toward a target that is
// still in the fight.
bool ballClosingOnTarget(const combat::PlayerBase& fighter);

// Called as moment `moment` (at `step`) of the fighter's move fires, when that moment ends the
// move: true holds the moment back to fire again next step (its actions not run).
bool holdMoveEnd(combat::PlayerBase& fighter, int moment, int step);

}  // namespace moves
