// A knock-out dealt by a blow in a battle: the fallen fighter is carried out by its exit timeline,
// passes through further blows, and the next member comes in.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/combo_manager.h"
#include "combat/damage.h"
#include "combat/hit_masks.h"
#include "platform/draw.h"
#include "soak_watch.h"

namespace {

using testing_battle::BattleTest;
namespace S = combat::FighterState;

TEST_F(BattleTest, AKnockedOutFighterWithATeamMateLeftTagsOutUnhittableAndTheNextComesIn) {
  startBattle({0}, {60, 61});
  steps(120);
  combat::PlayerBase* human = player1();
  combat::PlayerBase* cpu = player2();
  cpu->y = 900;
  combat::quitarHp(*cpu, cpu->hp + 10);
  EXPECT_EQ(cpu->state, S::CHANGING_PLAYER);
  EXPECT_FALSE(cpu->vulnerable);
  EXPECT_TRUE(human->is_paused);
  EXPECT_EQ(cpu->timeline_index, 91);
  EXPECT_TRUE(cpu->timeline_running);

  combat::quitarHp(*cpu, 30);
  EXPECT_EQ(cpu->state, S::CHANGING_PLAYER) << "a hit while it tags out is no second knock-out";
  EXPECT_EQ(loggedCount("a DEFEAT"), 1);

  auto* mask = engine().world().create<combat::obj_mask_hit_2>(cpu->x, cpu->y);
  mask->objetivo = cpu->id();
  mask->damage = 50;
  steps(1);
  EXPECT_EQ(cpu->state, S::CHANGING_PLAYER) << "a mask passes through it";
  EXPECT_DOUBLE_EQ(cpu->speed(), 0) << "moment 0";
  steps(10);
  EXPECT_EQ(cpu->sprite_index, platform::spriteIndex("spr_generic_dash")) << "moment 1";
  EXPECT_DOUBLE_EQ(cpu->image_speed, 0.3);

  steps(28);
  EXPECT_EQ(cpu->index, 60);
  steps(1);
  EXPECT_EQ(cpu->index, 61) << "40 frames after the knock-out";
  EXPECT_EQ(cpu->battle_index, 1);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
  EXPECT_EQ(cpu->state, S::VOLANDO);
  EXPECT_TRUE(cpu->vulnerable);
  EXPECT_FALSE(human->is_paused) << "the winner is resumed";
  EXPECT_EQ(human->state, S::VOLANDO);
}

// A knock-out dealt by something else in the middle of a ping-pong hit (its init and its closing
// timeline, run by the attacker's combo manager) ends the exchange for both: the winner, frozen
// for the knock-out, wakes in flight rather than in its ping-pong pose with nothing left to end
// it, and the hit still due lands on nobody, the next member least of all.
TEST_F(BattleTest, AKnockOutInTheMiddleOfAPingPongHitEndsItForBoth) {
  for (int count : {0, 8}) {
    SCOPED_TRACE(count == 0 ? "an init hit" : "the closing hit");
    if (count == 0) {
      startBattle({0}, {60, 61});
    } else {
      g().team = {std::vector<int>{0}, std::vector<int>{60, 61}};
      testing_battle::enterBattleRoom(engine(), false, 1);
    }
    steps(120);
    combat::PlayerBase* human = player1();
    combat::PlayerBase* cpu = player2();
    combat::ComboManager* combo = human->comboManager();
    ASSERT_NE(combo, nullptr);
    cpu->vulnerable_to_pingpong = true;
    combo->actual_pingpong_combo = count;
    combo->add_combo_to_list("P");
    steps(2);
    ASSERT_EQ(human->state, S::PINGPONG_PUNCH);
    combat::quitarHp(*cpu, cpu->hp + 10);
    ASSERT_EQ(cpu->state, S::CHANGING_PLAYER);
    steps(41);
    ASSERT_EQ(cpu->index, 61) << "the next member came in";
    EXPECT_FALSE(human->is_paused);
    EXPECT_EQ(human->state, S::VOLANDO);
    EXPECT_FALSE(combo->timeline_running) << "no ping-pong hit is left to land";
    EXPECT_EQ(loggedCount("de CHANGING_PLAYER a HIPERDAMAGED"), 0) << "the fighter carried out was struck";
    EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);
  }
}

}  // namespace
