#include "combat/stand_ins.h"

#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/world.h"
#include "roster/sound.h"
#include "shell/globals.h"

namespace combat {
namespace S = FighterState;

bool hudIsHidden() { return false; }
void restartHudDamageTrail(bool /*human_side*/) {}
void mobileCanTransform() {}
void switchToChargeMode() {}
void disableChargeMode() {}
void createOwnedEffects(PlayerBase& /*fighter*/) {}

namespace {

constexpr int kTagOutTimeline = 91;  // tml_change_dead_animation
constexpr int kReplaceFrames = 40;

// The slot after the loser's on its side that holds a fighter, or -1.
int nextTeamSlot(const PlayerBase& loser) {
  const auto& team = shell::global().team;
  if (loser.battle_side < 0 || loser.battle_side > 1) return -1;
  const auto& side = team[loser.battle_side];
  for (int slot = loser.battle_index + 1; slot < static_cast<int>(side.size()); ++slot)
    if (side[slot] >= 0 && side[slot] < static_cast<int>(shell::global().character.size())) return slot;
  return -1;
}

// The controller's replacement alarm: the next member is loaded into the knocked-out instance.
class KnockOutReplacement : public platform::Instance {
  GAME_OBJECT(KnockOutReplacement, platform::Instance)
 public:
  int loser = platform::noone, winner = platform::noone, slot = 0;
  void onDraw() override {}
  void onAlarm(int) override {
    if (auto* f = world().get<PlayerBase>(loser)) {
      f->battle_index = slot;
      f->loadSprites(shell::global().team[f->battle_side][slot]);
      f->resetPlayerStats();
      f->sprite_index = f->mask_index = f->sprite_idle;
      f->toNormalstate(true);
      roster::sound_play("snd_teletransport");
    }
    if (auto* w = world().get<PlayerBase>(winner); w && w->is_paused) w->despause();
    destroy();
  }
};

}  // namespace

void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser) {
  loser.changeState(S::DEFEAT);
  loser.stopNormalStepAlarm();
  winner.pause();
  loser.setVspeed(-4);
  const int slot = nextTeamSlot(loser);
  if (slot < 0 || battlePlayMode() != 0) {
    winner.esGanador();
    return;
  }
  loser.changeState(S::CHANGING_PLAYER);
  loser.executeTimeline(kTagOutTimeline);
  auto* replacement = loser.world().create<KnockOutReplacement>(loser.x, loser.y);
  replacement->loser = loser.id();
  replacement->winner = winner.id();
  replacement->slot = slot;
  replacement->alarm[0] = kReplaceFrames;
}

void despauseOthers(PlayerBase& self) {
  self.world().each<PlayerBase>([&](PlayerBase& other) {
    if (&other != &self && other.is_paused) other.despause();
  });
}

void continueSpecialPhysicCounter(PlayerBase& attacker, PlayerBase& counterer) {
  attacker.changeState(S::COUNTER_SPECIAL_DEFENDING);
  counterer.changeState(S::COUNTER_SPECIAL_ATTACKING);
}

int battlePlayMode() { return shell::global().battle_data.play_mode; }
void desfijarCamara() {}

void destroyArenaEnergies(platform::World& /*world*/) {}
void destroyRepeatEnergyManagers(PlayerBase& /*fighter*/) {}
void pauseAllSmallKi(platform::World& /*world*/) {}
void despauseAllSmallKi(platform::World& /*world*/) {}

}  // namespace combat
