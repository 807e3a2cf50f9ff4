// Stand-ins for the fighter's state steps and actions that the later combat code brings
// (movement, melee, hurts, specials). Each one that holds a state returns the fighter to neutral,
// so no fighter is left in a state nothing drives; the piece that brings the real method moves it
// out of this file.
#include "combat/player_base.h"

namespace combat {

void PlayerBase::estadoVolando() {}  // flight input and physics: the movement code
void PlayerBase::estadoHurt() { toNormalstate(); }
void PlayerBase::estadoPunch() { toNormalstate(); }
void PlayerBase::estadoHiperDamaged() { toNormalstate(); }
void PlayerBase::estadoActivatingVolmun() {
  gravity = 0;
  setSpeed(0);
}
void PlayerBase::stateSpecial() { toNormalstate(); }
void PlayerBase::estadoDerrotado() {}  // the defeat bounces: the hurt code; DEFEAT is final anyway
void PlayerBase::estadoBlock() { toNormalstate(); }
void PlayerBase::estadoChasingDash() { toNormalstate(); }
void PlayerBase::estadoPreparingDash() { toNormalstate(); }
void PlayerBase::estadoCarga() { toNormalstate(); }
void PlayerBase::stateTriggerDashTml() { toNormalstate(); }
void PlayerBase::estadoHiperBlock() { toNormalstate(); }
void PlayerBase::state_hiperpunch() { toNormalstate(); }
void PlayerBase::estadoPingPongRush() { toNormalstate(); }
void PlayerBase::state_repeat_energy() { toNormalstate(); }

void PlayerBase::heridaLeve(double speed, double direction, int stun, bool enter_hurt) {
  if (enter_hurt) changeState(FighterState::HURT);
  motionSet(direction, speed);
  changeStateToNormalRetarded(stun);
}
void PlayerBase::heridaGrave(double speed, double direction, int stun, bool /*flag*/, bool /*spin*/,
                             double /*spin_speed*/) {
  changeState(FighterState::HIPERDAMAGED);
  motionSet(direction, speed);
  changeStateToNormalRetarded(stun);
}

void PlayerBase::resetPingPongRushChain() {
  state_pingpong_rush_data.is_chain_active = false;
  state_pingpong_rush_data.current_hits = 0;
}
void PlayerBase::startHiperPunchLunge() {}
void PlayerBase::showChargeAura() { state_charge_aura_data.target_alpha = 1; }
void PlayerBase::hideChargeAura() {
  state_charge_aura_data.alpha = 0;
  state_charge_aura_data.target_alpha = 0;
}
void PlayerBase::create_energy() {}
void PlayerBase::drawHiperBlockGlow() {}

}  // namespace combat
