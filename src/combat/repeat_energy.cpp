// The held-key volley: one big ball a shot while the key is held, a shot every `_cadency` frames.
#include "combat/repeat_energy.h"

#include "combat/ki_big.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/world.h"

namespace combat {

void RepeatEnergyManager::initWithData(PlayerBase& fighter, int sprite, int max_quantity, int cadency,
                                       double damage, const std::string& sound) {
  _delegate = fighter.id();
  _sprite_power = sprite;
  _max_quantity = max_quantity;
  _cadency = cadency;
  _damage = damage;
  _sound_on_shoot = sound;
  active = true;
  fighter.changeState(FighterState::REPEAT_ENERGY);
}

bool RepeatEnergyManager::keyHeld() const {
  const auto* fighter = world().get<PlayerBase>(_delegate);
  if (!fighter) return false;
  // The computer presses no keys: its volley runs on the cadence alone.
  if (!fighter->controlable) return true;
  return platform::engine().input().keyHeld(kKeyX);
}

void RepeatEnergyManager::onStep() {
  auto* fighter = world().get<PlayerBase>(_delegate);
  if (!fighter) {
    destroy();
    return;
  }
  if (fighter->is_paused || !active || !keyHeld()) return;
  dispararKiSpecial(*fighter, _sprite_power, kBallSpeed, false, 2, false, kBallOffset);
  active = false;
  ++actual_index;
  if (actual_index <= _max_quantity) {
    alarm[kAlarmRearm] = _cadency;
  } else {
    fighter->changeStateToNormalRetarded(10);
    destroy();
  }
}

void RepeatEnergyManager::onAlarm(int index) {
  if (index != kAlarmRearm) return;
  // A frozen fighter's volley waits for it.
  const auto* fighter = world().get<PlayerBase>(_delegate);
  if (fighter && fighter->is_paused) {
    alarm[kAlarmRearm] = 1;
    return;
  }
  active = true;
}

void destroyRepeatEnergyManagers(PlayerBase& fighter) {
  const int id = fighter.id();
  fighter.world().each<RepeatEnergyManager>([id](RepeatEnergyManager& manager) {
    if (manager._delegate == id) manager.destroy();
  });
}

}  // namespace combat
