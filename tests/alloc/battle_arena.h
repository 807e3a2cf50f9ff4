#pragma once
// A battle room made for counting allocations: the fighters, the stage, the rules, and the
// renderer the frames are drawn on.
#include <vector>

#include "alloc/alloc_counter.h"
#include "battle/battle_control.h"
#include "battle/hud.h"
#include "collection/capsules.h"
#include "combat/combo_manager.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "platform/sdl_renderer.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace alloc_check {

// The go signal comes at about frame 130; by 300 every first-use asset of a standing fight is
// made.
inline constexpr int kWarmUpFrames = 300;
inline constexpr int kCountedFrames = 120;

struct Arena {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  Arena(std::vector<int> side0, std::vector<int> side1, int play_mode, int stage, int max_time = -1) {
    engine.log().setEcho(false);
    game::setup(engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    shell::Globals& g = globals.get();
    g.capsules = shell::createCapsuleData();
    g.team = {std::move(side0), std::move(side1)};
    g.battle_data.intro_enabled = false;
    g.battle_data.play_mode = play_mode;
    g.background_selected = stage;
    g.battle_data.max_time = max_time;
    // Both sides the player's and nobody at the keys: the fighters hover where they took flight.
    g.battle_control_cpu = {false, false};
    engine.start(shell::rooms::kBattle);
  }
  // From here on the frames are composed as the game's pictures, on SDL's software renderer (the
  // warm-up before runs on the null renderer, which is much quicker).
  bool drawPictures() {
    auto pictures = platform::SdlRenderer::createSoftware(engine);
    if (!pictures) return false;
    engine.setRenderer(std::move(pictures));
    return true;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.step();
  }
  // Allocations over the counted frames.
  long countFrames(int frames = kCountedFrames) {
    AllocationCounter counter;
    run(frames);
    return counter.count();
  }
  // Every part of the HUD that draws a long text: both combo counters with their damage, the rage
  // sprite and both move names. False when a fighter has no combo manager.
  bool showEveryHudPart() {
    for (int side : {0, 1}) {
      combat::ComboManager* combo = fighter(side)->comboManager();
      if (!combo) return false;
      combo->total_hits_success = 12;
      combo->total_damage_dealt = 345;
    }
    fighter(0)->volmunMode = true;
    battle::obj_hud* hud = battle::battleHud();
    hud->showNamePower("Rafaga celestial de energia", 1000000, 0);
    hud->showNamePower("Destruccion total de los cielos", 1000000, 1);
    return true;
  }
  combat::PlayerBase* fighter(int side) {
    battle::obj_battle_control* control = battle::battleControl();
    return control ? engine.world().get<combat::PlayerBase>(side == 0 ? control->player1 : control->player2) : nullptr;
  }
  bool fighting() {
    battle::obj_battle_control* control = battle::battleControl();
    return control && control->battle_state == battle::BattleState::FIGHT && fighter(0) && fighter(1);
  }
};

}  // namespace alloc_check
