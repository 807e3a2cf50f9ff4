// The battle's answers to its fighters (combat/battle_link.h).
#include "battle/battle_link.h"

#include <memory>

#include "battle/background.h"
#include "battle/battle_control.h"
#include "battle/clash_minigames.h"
#include "battle/commentator.h"
#include "battle/hud.h"
#include "battle/multi_track_camera.h"
#include "combat/battle_link.h"
#include "combat/player_base.h"
#include "platform/engine.h"

namespace battle {
namespace {

// Each answer is the controller's (the HUD's, the backdrop's) while one lives, else the answer
// without a battle.
class BattleAnswers final : public combat::BattleLink {
 public:
  // The return inside the if keeps the two answers apart: without it the base class's version
  // would run after the controller's.
  void decideNextPlayerIfNeeded(combat::PlayerBase& winner, combat::PlayerBase& loser) override {
    if (obj_battle_control* control = battleControl()) return control->decideNextPlayerIfNeeded(winner, loser);
    BattleLink::decideNextPlayerIfNeeded(winner, loser);
  }
  void pauseOthers(combat::PlayerBase& self) override {
    if (obj_battle_control* control = battleControl()) return control->pauseOthers(self);
    BattleLink::pauseOthers(self);
  }
  // The controller is looked up afresh on each call and nothing is remembered here, so if it goes
  // away between a pause and its despause, the second call gets the base answer.
  void despauseOthers(combat::PlayerBase& self) override {
    if (obj_battle_control* control = battleControl()) return control->despauseOthers(self);
    BattleLink::despauseOthers(self);
  }
  // Asked several times a frame for every fighter: the camera is found by its id.
  combat::ArenaInsets arenaInsets() override {
    const obj_battle_control* control = battleControl();
    // Two things can be lacking, the controller or a live camera under its id, and both lead to
    // the base insets.
    const auto* camera = control ? control->world().get<MultiTrackCamera>(control->camera_system) : nullptr;
    if (!camera) return BattleLink::arenaInsets();
    const MultiTrackCamera::ScreenInsets in = camera->arenaInsets();
    // The fields are matched by position, so this order has to follow the declaration of
    // ArenaInsets.
    return {in.left, in.top, in.right, in.bottom};
  }
  bool hudIsHidden() override {
    const obj_hud* hud = battleHud();
    // With no HUD the answer is false: nothing counts as hidden.
    return hud && (!hud->visibility || hud->switched_off);
  }
  void commentOnSpecial() override {
    // Lacking a controller or a live commentator, the special passes without a remark, and the
    // base class isn't asked.
    const obj_battle_control* control = battleControl();
    if (!control) return;
    if (auto* announcer = control->world().get<obj_commentator_martial>(control->commentator))
      announcer->showRandomSpecialMessage();
  }
  void showMoveName(const std::string& name, int side) override {
    // Without a HUD the name is dropped.
    if (obj_hud* hud = battleHud()) hud->showNamePower(name, 20, side);
  }
  void updatePlayer(combat::PlayerBase& fighter, int id) override {
    if (obj_battle_control* control = battleControl()) return control->updatePlayer(fighter, id);
    BattleLink::updatePlayer(fighter, id);
  }
  void startEnergyClash(combat::PlayerBase& starter, combat::PlayerBase& other, int starter_energy,
                        int other_energy) override {
    // The namespace is needed: the bare name would find this member first and call itself without
    // end. The same holds for restartDamageTrail below.
    battle::startEnergyClash(starter, other, starter_energy, other_energy);
  }
  void restartDamageTrail(const combat::PlayerBase& fighter) override { battle::restartDamageTrail(fighter); }
  void flashBackdrop(platform::World& world) override { createFlashEffect(world); }
};

}  // namespace

// A link that is already installed stays, even if it is of another class, so repeated calls don't
// replace the one in use. The engine's services own the new link.
void installBattleLink(platform::Engine& engine) {
  platform::Services& services = engine.services();
  if (!services.find<combat::BattleLink>()) services.set<combat::BattleLink>(std::make_unique<BattleAnswers>());
  installCameraDirector(engine);
}

}  // namespace battle
