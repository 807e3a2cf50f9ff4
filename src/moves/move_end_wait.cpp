#include "moves/move_end_wait.h"

#include "combat/ki_big.h"
#include "combat/player_base.h"
#include "platform/engine.h"

namespace moves {
namespace S = combat::FighterState;

bool ballClosingOnTarget(const combat::PlayerBase& fighter) {
  platform::World& world = fighter.world();
  for (int id : fighter.energy_list) {
    const auto* ball = world.get<combat::KiBig>(id);
    if (!ball || !ball->alive() || !ball->active || ball->speed() <= 0) continue;
    const auto* target = world.get<combat::PlayerBase>(ball->objetivo);
    if (!target || !target->alive() || target->isKnockedOut() || target->hp <= 0) continue;
    // Closing: its motion has a part toward the target.
    if (ball->hspeed() * (target->x - ball->x) + ball->vspeed() * (target->y - ball->y) > 0) return true;
  }
  return false;
}

bool holdMoveEnd(combat::PlayerBase& fighter, int moment, int step) {
  auto& h = fighter.move_end_hold;
  const long now = platform::engine().frame();
  if (fighter.state != S::SPECIAL_KI_WITH_TML || !ballClosingOnTarget(fighter)) {
    h = {};
    return false;
  }
  if (h.run != fighter.move_run || h.moment != moment || h.last != now - 1) h = {fighter.move_run, moment, now, now};
  h.last = now;
  if (now - h.first >= kEndWaitLimit) {
    h = {};
    return false;
  }
  // Back to just before the moment, so the next advance reaches it again and no other. The timeline
  // notices a moved position only when it differs from where this advance began.
  fighter.timeline_position = fighter.timeline_position == step - 0.5 ? step - 0.25 : step - 0.5;
  return true;
}

}  // namespace moves
