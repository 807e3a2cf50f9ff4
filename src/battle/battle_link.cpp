// The battle's answers to its fighters (combat/battle_link.h).
#include "combat/battle_link.h"

#include "battle/background.h"
#include "battle/battle_control.h"
#include "battle/commentator.h"
#include "battle/hud.h"
#include "battle/multi_track_camera.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace combat {

void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser) {
  if (battle::obj_battle_control* control = battle::battleControl()) {
    control->decideNextPlayerIfNeeded(winner, loser);
    return;
  }
  // A fighter tested on its own: the knock-out and the win, with nobody to bring in.
  if (loser.state != FighterState::DEFEAT) loser.changeState(FighterState::DEFEAT);
  if (winner.state == FighterState::DEFEAT) return;
  winner.pause();
  winner.esGanador();
}

void pauseOthers(PlayerBase& self) {
  if (battle::obj_battle_control* control = battle::battleControl()) {
    control->pauseOthers(self);
    return;
  }
  self.world().each<PlayerBase>([&](PlayerBase& other) {
    if (&other != &self) other.pause();
  });
}

void despauseOthers(PlayerBase& self) {
  if (battle::obj_battle_control* control = battle::battleControl()) {
    control->despauseOthers(self);
    return;
  }
  self.world().each<PlayerBase>([&](PlayerBase& other) {
    if (&other != &self && other.is_paused) other.despause();
  });
}

int battlePlayMode() { return shell::global().battle_data.play_mode; }

ArenaInsets arenaInsets() {
  // Without a battle's camera (a fighter tested on its own) the border the camera keeps outside a
  // battle. Asked several times a frame for every fighter: the camera is found by its id.
  constexpr double kNoCameraBorder = 60;
  const battle::obj_battle_control* control = battle::battleControl();
  const auto* camera = control ? control->world().get<battle::MultiTrackCamera>(control->camera_system) : nullptr;
  if (!camera) return {kNoCameraBorder, kNoCameraBorder, kNoCameraBorder, kNoCameraBorder};
  const battle::MultiTrackCamera::ScreenInsets in = camera->arenaInsets();
  return {in.left, in.top, in.right, in.bottom};
}

bool hudIsHidden() {
  const battle::obj_hud* hud = battle::battleHud();
  return hud && (!hud->visibility || hud->switched_off);
}

void commentOnSpecial() {
  const battle::obj_battle_control* control = battle::battleControl();
  if (!control) return;
  if (auto* announcer = control->world().get<battle::obj_commentator_martial>(control->commentator))
    announcer->showRandomSpecialMessage();
}

void showMoveName(const std::string& name, int side) {
  if (battle::obj_hud* hud = battle::battleHud()) hud->showNamePower(name, 20, side);
}

void flashBackdrop(platform::World& world) { battle::createFlashEffect(world); }

void updatePlayer(PlayerBase& fighter, int id) {
  if (battle::obj_battle_control* control = battle::battleControl()) {
    control->updatePlayer(fighter, id);
    return;
  }
  fighter.loadSprites(id);
  fighter.sprite_index = fighter.mask_index = fighter.sprite_idle;
}

}  // namespace combat
