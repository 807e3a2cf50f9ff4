#include "combat/stand_ins.h"

#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/world.h"
#include "shell/globals.h"

namespace combat {

bool hudIsHidden() { return false; }
void mobileCanTransform() {}
void switchToChargeMode() {}
void disableChargeMode() {}
void createOwnedEffects(PlayerBase& /*fighter*/) {}
void createTemporalAnimation(double, double, const char*, double, double, double, int) {}

void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser) {
  loser.hp = 0;
  loser.changeState(FighterState::DEFEAT);
  if (winner.state != FighterState::DEFEAT) winner.changeState(FighterState::WINNER);
}

void despauseOthers(PlayerBase& self) {
  self.world().each<PlayerBase>([&](PlayerBase& other) {
    if (&other != &self && other.is_paused) other.despause();
  });
}

int battlePlayMode() { return shell::global().battle_data.play_mode; }
void desfijarCamara() {}

void destroyArenaEnergies(platform::World& /*world*/) {}
void destroyRepeatEnergyManagers(PlayerBase& /*fighter*/) {}
void pauseAllSmallKi(platform::World& /*world*/) {}
void despauseAllSmallKi(platform::World& /*world*/) {}

}  // namespace combat
