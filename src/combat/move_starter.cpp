/*
 * Gets a numbered timeline playing on a fighter, through the MoveStarter found in the engine's
 * services or, without one, by setting the fighter's timeline fields directly. That choice is made
 * anew at each call. Both the fallback and the base class's own start end in startBareTimeline,
 * which first checks that the timeline exists.
 */
#include "combat/move_starter.h"

#include <string>

#include "combat/player_base.h"
#include "platform/engine.h"

namespace combat {
namespace {

// The states a failed start releases the opponent from; an opponent in any other state is left as
// it is.
bool heldByAMove(int state) {
  namespace S = FighterState;
  return state == S::SPECIAL_DEFENDING || state == S::DEFENDING_CINEMATIC || state == S::ATTACKING_CINEMATIC ||
         state == S::PAUSE || state == S::CHOQUE_FISICO;
}

MoveStarter* installedStarter() { return platform::engine().services().find<MoveStarter>(); }

}  // namespace

bool MoveStarter::startTimeline(PlayerBase& fighter, int number) { return startBareTimeline(fighter, number); }

bool startBareTimeline(PlayerBase& fighter, int number) {
  platform::Engine& engine = platform::engine();
  if (!engine.timelines().get(number)) {
    engine.log().write("move timeline " + std::to_string(number) + " is not built: " +
                       (fighter.name.empty() ? std::string("the fighter") : fighter.name) + " returns to neutral");
    fighter.toNormalstate();
    // An opponent the move began to hold would wait on moments that never come.
    if (PlayerBase* other = fighter.enemy(); other && heldByAMove(other->state)) other->toNormalstate();
    return false;
  }
  fighter.timeline_index = number;
  fighter.timeline_position = 0;
  fighter.timeline_running = true;
  // Starting the same number again still counts as a new run, so the two can be told apart; -1
  // means none of its moments has fired yet.
  ++fighter.move_run;
  fighter.move_moment = -1;
  return true;
}

bool startMoveTimeline(PlayerBase& fighter, int number) {
  if (MoveStarter* starter = installedStarter()) return starter->startTimeline(fighter, number);
  return startBareTimeline(fighter, number);
}

bool startMoveInItsSlot(PlayerBase& fighter, int number) {
  if (MoveStarter* starter = installedStarter()) return starter->startInItsSlot(fighter, number);
  return startBareTimeline(fighter, number);
}

}  // namespace combat
