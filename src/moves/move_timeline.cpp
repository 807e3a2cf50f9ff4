#include "moves/move_timeline.h"

#include <memory>

#include "combat/player_base.h"
#include "moves/move_numbers.h"
#include "moves/move_release.h"
#include "platform/engine.h"
#include "platform/timeline.h"

namespace moves {
namespace {

bool heldByAMove(int state) {
  namespace S = combat::FighterState;
  return state == S::SPECIAL_DEFENDING || state == S::DEFENDING_CINEMATIC || state == S::ATTACKING_CINEMATIC ||
         state == S::PAUSE || state == S::CHOQUE_FISICO;
}

}  // namespace

bool defineMoveTimeline(platform::TimelineRegistry& timelines, int number, const std::string& name,
                        std::vector<MoveMoment> moments) {
  for (size_t k = 1; k < moments.size(); ++k)
    if (moments[k].step <= moments[k - 1].step) {
      platform::engine().log().write("move timeline " + name + ": moment " + std::to_string(k) +
                                     " does not come after the one before");
      return false;
    }
  platform::Timeline& timeline = timelines.define(number, name);
  for (MoveMoment& moment : moments) {
    auto calls = std::make_shared<const std::vector<MoveCall>>(std::move(moment.calls));
    // The whole moment is one action, so a call that stops the timeline does not cut it short.
    timeline.at(moment.step, [calls](platform::Instance& self) {
      auto* fighter = dynamic_cast<combat::PlayerBase*>(&self);
      if (!fighter) return;
      for (const MoveCall& call : *calls) {
        if (!fighter->alive()) return;
        call(*fighter);
      }
    });
  }
  return true;
}

bool startMoveTimeline(combat::PlayerBase& fighter, int number) {
  platform::Engine& engine = platform::engine();
  if (!engine.timelines().get(number)) {
    engine.log().write("move timeline " + std::to_string(number) + " is not built: " +
                       (fighter.name.empty() ? std::string("the fighter") : fighter.name) + " returns to neutral");
    fighter.toNormalstate();
    // An opponent the move began to hold would wait on moments that never come.
    if (combat::PlayerBase* other = fighter.enemy(); other && heldByAMove(other->state)) other->toNormalstate();
    return false;
  }
  fighter.timeline_index = number;
  fighter.timeline_position = 0;
  fighter.timeline_running = true;
  ++fighter.move_run;
  fighter.move_moment = -1;
  if (numberUse(number) == NumberUse::Move) watchMoveRelease(fighter);
  return true;
}

}  // namespace moves
