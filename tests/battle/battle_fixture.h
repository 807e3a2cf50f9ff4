#pragma once
// A battle in-process: the whole game's rooms and objects, the teams and rules written as a mode
// would, and the battle room entered directly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle_control.h"
#include "collection/capsules.h"
#include "combat/player_base.h"
#include "modes/saga_data.h"
#include "shell/character_table.h"
#include "shell/screens_fixture.h"

namespace testing_battle {

class BattleTest : public testing_shell::ScreensTest {
 protected:
  BattleTest() {
    engine().log().setEcho(getenv("BATTLE_ECHO") != nullptr);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    g().capsules = shell::createCapsuleData();
  }

  // Enters room0 with these teams; intros off unless asked.
  void startBattle(std::vector<int> side0, std::vector<int> side1, bool intros = false) {
    g().team[0] = std::move(side0);
    g().team[1] = std::move(side1);
    g().battle_data.intro_enabled = intros;
    engine().start(shell::rooms::kBattle);
  }
  battle::obj_battle_control* control() { return battle::battleControl(); }
  combat::PlayerBase* fighter(int id) { return engine().world().get<combat::PlayerBase>(id); }
  combat::PlayerBase* player1() { return fighter(control()->player1); }
  combat::PlayerBase* player2() { return fighter(control()->player2); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine().step();
  }
  int loggedCount(const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine().log().lines()) n += line.find(fragment) != std::string::npos;
    return n;
  }
  // The fighter's hit points taken to 0 by the other, as a blow does.
  void knockOut(combat::PlayerBase& loser, combat::PlayerBase& winner) {
    loser.hp = 0;
    control()->decideNextPlayerIfNeeded(winner, loser);
  }
};

}  // namespace testing_battle
