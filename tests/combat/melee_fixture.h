#pragma once
// The pair of the fighter fixture in flight at one height, with the melee timelines defined, the
// human's keys pressed and released through the engine's input and its combo manager at hand.
#include "combat/combo_manager.h"
#include "combat/control.h"
#include "fighter_fixture.h"
#include "moves/move_timeline.h"
#include "platform/input.h"

namespace testing_combat {

class MeleeTest : public FighterTest {
 protected:
  void SetUp() override {
    moves::defineCombatTimelines(engine.timelines());
    spawnPair();
    human->changeState(combat::FighterState::VOLANDO);
    cpu->changeState(combat::FighterState::VOLANDO);
    human->y = cpu->y = 800;
    human->attack_speed = 8;  // D = 8
    human->ki = cpu->ki = 50;
    cpu->hp = cpu->max_hp = 1000;
  }
  combat::ComboManager& combo() { return *human->comboManager(); }
  combat::ComboManager& cpuCombo() { return *cpu->comboManager(); }
  void key(int vk, bool down) { engine.input().keyEvent(vk, down); }
  // Down in one step, up in the next (the release is read in that second step).
  void tap(int vk) {
    key(vk, true);
    steps(1);
    key(vk, false);
    steps(1);
  }
  // Steps until the condition holds, at most `limit`; the count taken, or -1.
  template <class F>
  int stepsUntil(F&& done, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      steps(1);
      if (done()) return n;
    }
    return -1;
  }
};

}  // namespace testing_combat
