#pragma once
// The battle room as a run enters it: the tables built, the fighters' looks registered, the team
// chosen, and room0 started under its battle controller.
#include <gtest/gtest.h>

#include <array>

#include "battle/battle_control.h"
#include "combat/player_base.h"
#include "content/art_generator.h"
#include "game/battle_rooms.h"
#include "game/description.h"
#include "game/fighter_art.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace testing_combat {

class ArenaTest : public ::testing::Test {
 protected:
  static constexpr int kGoFrame = 120;  // the controller releases the fighters
  ArenaTest() {
    engine.log().setEcho(false);
    shell::__init_global();
    shell::cargarDatosDeLuchadores();
    game::registerFighterArt(content::artGenerator(engine), shell::global().character);
  }
  // Starts room0 with these first fighters, the player's against the computer's.
  void enter(int player, int rival) {
    scope.get().team[0] = {player, -1, -1, -1, -1};
    scope.get().team[1] = {rival, -1, -1, -1, -1};
    game::setupBattleRooms(engine);
    engine.start(shell::rooms::kBattle);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  combat::PlayerBase* fighter(int side) {
    auto* control = battle::battleControl();
    return control ? engine.world().get<combat::PlayerBase>(side == 0 ? control->player1 : control->player2)
                   : nullptr;
  }

  shell::GlobalsScope scope;
  platform::Engine engine{game::engineConfig()};
};

}  // namespace testing_combat
