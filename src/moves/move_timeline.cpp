/*
 * Turns a list of moments into an engine timeline and starts such timelines on fighters. Defining
 * one also registers the starter that combat code reaches through the MoveStarter interface. A
 * start goes through the bare start first and adds a release watch only if that worked and the
 * number is a move.
 */
#include "moves/move_timeline.h"

#include <memory>

#include "combat/move_starter.h"
#include "combat/player_base.h"
#include "moves/move_numbers.h"
#include "moves/move_release.h"
#include "moves/move_start.h"
#include "platform/engine.h"
#include "platform/timeline.h"

namespace moves {

bool defineMoveTimeline(platform::TimelineRegistry& timelines, int number, const std::string& name,
                        std::vector<MoveMoment> moments) {
  // Checked before anything is defined: steps 0, 5, 5 are refused at moment 2, while an empty or
  // single-moment list passes.
  for (size_t k = 1; k < moments.size(); ++k)
    if (moments[k].step <= moments[k - 1].step) {
      platform::engine().log().write("move timeline " + name + ": moment " + std::to_string(k) +
                                     " does not come after the one before");
      return false;
    }
  installMoveStarter(platform::engine());
  platform::Timeline& timeline = timelines.define(number, name);
  for (MoveMoment& moment : moments) {
    // Held through a shared pointer, so copies of the action share one list of calls.
    auto calls = std::make_shared<const std::vector<MoveCall>>(std::move(moment.calls));
    // The whole moment is one action, so a call that stops the timeline does not cut it short.
    timeline.at(moment.step, [calls](platform::Instance& self) {
      auto* fighter = dynamic_cast<combat::PlayerBase*>(&self);
      if (!fighter) return;
      for (const MoveCall& call : *calls) {
        // An earlier call may have destroyed the fighter, and the rest must not run on it.
        if (!fighter->alive()) return;
        call(*fighter);
      }
    });
  }
  return true;
}

bool startMoveTimeline(combat::PlayerBase& fighter, int number) {
  if (!combat::startBareTimeline(fighter, number)) return false;
  if (numberUse(number) == NumberUse::Move) watchMoveRelease(fighter);
  return true;
}

namespace {

class MovesStarter final : public combat::MoveStarter {
 public:
  bool startTimeline(combat::PlayerBase& fighter, int number) override { return moves::startMoveTimeline(fighter, number); }
  bool startInItsSlot(combat::PlayerBase& fighter, int number) override {
    // A number the fighter's own record does not use is started as a special.
    return startMoveInSlot(fighter, number, slotOfFighter(fighter, number));
  }
};

}  // namespace

void installMoveStarter(platform::Engine& engine) {
  platform::Services& services = engine.services();
  // A missing starter or one of another type is replaced; a MovesStarter already in place is kept,
  // so repeated calls do no harm.
  if (!dynamic_cast<MovesStarter*>(services.find<combat::MoveStarter>()))
    services.set<combat::MoveStarter>(std::make_unique<MovesStarter>());
}

}  // namespace moves
