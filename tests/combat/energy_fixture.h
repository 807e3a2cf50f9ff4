#pragma once
// The melee pair with the energy objects and the generic move timelines at hand: the human's
// fighter at x 400 and the computer's at 600, both flying at y 800.
#include "combat/ki_big.h"
#include "combat/ki_small.h"
#include "combat/trigger_attacks.h"
#include "melee_fixture.h"
#include "moves/special_timelines.h"
#include "platform/draw.h"
#include "platform/world.h"

namespace testing_combat {

class EnergyTest : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    moves::defineSpecialTimelines(engine.timelines());
    human->hp = human->max_hp = 1000;
  }
  static int ballSprite() { return platform::spriteIndex("spr_bigKi_1"); }
  template <class T>
  T* get(int id) {
    return engine.world().get<T>(id);
  }
  bool alive(int id) { return engine.world().exists(id); }
  // A move timeline of `moments` empty moments 10 steps apart, to be held and resumed.
  int defineHeldMove(int number, int moments = 6) {
    std::vector<moves::MoveMoment> m;
    for (int k = 0; k < moments; ++k) m.push_back({10 * k, {[this, k](combat::PlayerBase&) { reached = k; }}});
    moves::defineMoveTimeline(engine.timelines(), number, "tml_test_" + std::to_string(number), std::move(m));
    return number;
  }
  int reached = -1;
};

}  // namespace testing_combat
