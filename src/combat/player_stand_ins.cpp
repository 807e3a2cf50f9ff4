// Stand-ins for the fighter's state steps and actions that the later combat code brings
// (specials). Each one that holds a state returns the fighter to
// neutral, so no fighter is left in a state nothing drives; the piece that brings the real method
// moves it out of this file.
#include "battle/multi_track_camera.h"
#include "combat/player_base.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;

// A special whose move plays is held by the move; one with nothing playing returns to neutral.
void PlayerBase::stateSpecial() {
  if (!timeline_running) toNormalstate();
}
void PlayerBase::state_repeat_energy() { toNormalstate(); }

void PlayerBase::create_energy() {}

// Stand-in for the specials code's resolution of a trigger punch.
void PlayerBase::resolverTriggerPunch() {
  if (state == S::TRIGGER_PUNCH_SUCCESS) {
    changeState(S::SPECIAL);
    image_speed = 0;
    timeline_running = true;
  } else {
    timeline_running = false;
    toNormalstate();
  }
}

// Stand-ins for the specials: nothing starts yet.
void PlayerBase::activarSpecial(int /*timeline*/, const std::string& /*move_name*/) {}
void PlayerBase::dispararKiPequeno() {}
void PlayerBase::transform() {}
void PlayerBase::applyTech(const roster::TechData& /*tech*/) {}

}  // namespace combat
