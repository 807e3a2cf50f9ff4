#include "combat/stand_ins.h"

#include "battle/hud.h"
#include "combat/combo_manager.h"
#include "combat/damage.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/world.h"
#include "shell/globals.h"

namespace combat {

void mobileCanTransform() {}
void switchToChargeMode() {}
void disableChargeMode() {}
void createOwnedEffects(PlayerBase& /*fighter*/) {}

// The damage routine as the battle needs it before the hurts exist.
void quitarHp(PlayerBase& fighter, double amount) {
  fighter.hp -= amount;
  battle::restartDamageTrail(fighter);
  if (fighter.hp > 0 || fighter.state == FighterState::DEFEAT) return;
  fighter.hp = 0;
  PlayerBase* enemy = fighter.enemy();
  if (enemy && enemy->state != FighterState::SPECIAL) decideNextPlayerIfNeeded(*enemy, fighter);
}

void aumentarHitCounter(PlayerBase& fighter, double damage) {
  if (ComboManager* combo = fighter.comboManager()) {
    ++combo->successful_hits_counter;
    ++combo->total_hits_success;
    combo->total_damage_dealt += damage;
  }
}


void destroyArenaEnergies(platform::World& /*world*/) {}
void destroyRepeatEnergyManagers(PlayerBase& /*fighter*/) {}
void pauseAllSmallKi(platform::World& /*world*/) {}
void despauseAllSmallKi(platform::World& /*world*/) {}

}  // namespace combat
