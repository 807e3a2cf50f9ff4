// Stand-ins for the fighter's state steps and actions that the later combat code brings
// (melee, specials, the fighter helpers). Each one that holds a state returns the fighter to
// neutral, so no fighter is left in a state nothing drives; the piece that brings the real method
// moves it out of this file.
#include "battle/multi_track_camera.h"
#include "combat/player_base.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;

void PlayerBase::estadoPunch() { toNormalstate(); }
void PlayerBase::stateSpecial() { toNormalstate(); }
void PlayerBase::estadoBlock() { toNormalstate(); }
void PlayerBase::stateTriggerDashTml() { toNormalstate(); }
void PlayerBase::estadoHiperBlock() { toNormalstate(); }
void PlayerBase::state_hiperpunch() { toNormalstate(); }
void PlayerBase::estadoPingPongRush() { toNormalstate(); }
void PlayerBase::state_repeat_energy() { toNormalstate(); }

void PlayerBase::resetPingPongRushChain() {
  state_pingpong_rush_data.is_chain_active = false;
  state_pingpong_rush_data.current_hits = 0;
}
void PlayerBase::startHiperPunchLunge() {}
void PlayerBase::create_energy() {}
void PlayerBase::drawHiperBlockGlow() {}

// Stand-in for the melee code's punch clash: until the clash exists it ends as a draw.
void PlayerBase::activarChoqueGolpes() {
  PlayerBase* other = enemy();
  toNormalstate();
  if (other) other->toNormalstate();
}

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

// Stand-ins for melee: no rush is ever available yet.
bool PlayerBase::hasPingPongRushAvailable() const {
  const PlayerBase* other = enemy();
  return other && other->vulnerable_to_pingpong &&
         state_pingpong_rush_data.current_hits < state_pingpong_rush_data.max_hits;
}
bool PlayerBase::startPingPongRush() { return false; }
bool PlayerBase::performPingPongRushHit() { return false; }
void PlayerBase::stopPingPongRush(bool reset) {
  if (reset) resetPingPongRushChain();
}

// Stand-ins for the specials: nothing starts yet.
void PlayerBase::activarSpecial(int /*timeline*/, const std::string& /*move_name*/) {}
void PlayerBase::dispararKiPequeno() {}
void PlayerBase::transform() {}
void PlayerBase::applyTech(const roster::TechData& /*tech*/) {}

}  // namespace combat
