// The letterbox and the attack-name banner from move data, with and without a HUD, and the
// battle's start that clears a letterbox a battle cut short left on.
#include <gtest/gtest.h>

#include "../battle/hud_fixture.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_timeline.h"
#include "moves/scene_effects.h"

namespace {

namespace S = combat::FighterState;

class SceneEffectsTest : public testing_battle::HudTest {
 protected:
  // The 130 steps must bring the battle to a point where the HUD exists and is visible, because
  // the tests compare its visibility before, during and after the letterbox.
  void SetUp() override {
    startBattle({0}, {60});
    steps(130);
    ASSERT_TRUE(hud());
    ASSERT_TRUE(hud()->visibility);
  }
  // The timeline started is fixed at 8, so each text passed in has to define move 8. Calling this
  // again defines that number anew.
  void play(const std::string& text) {
    moves::MoveSet set;
    ASSERT_TRUE(moves::loadMoveText("test.txt", text, set)) << set.errors.at(0).message();
    moves::defineMoveData(engine().timelines(), set);
    player1()->changeState(S::SPECIAL);
    ASSERT_TRUE(moves::startMoveTimeline(*player1(), 8));
  }
};

TEST_F(SceneEffectsTest, TheLetterboxShowsItsBarsAndHidesTheHudWithOrWithoutOne) {
  // The pass with a HUD has to come first: the other one destroys it, and nothing in this test
  // brings it back.
  for (const bool with_hud : {true, false}) {
    SCOPED_TRACE(with_hud ? "with a HUD" : "without a HUD");
    if (!with_hud) hud()->destroy();
    play("move 8 tml_test_letterbox\nm0 @0: enableCinematicMode\nm1 @3: disableCinematicMode\nm2 @5: toNormalstate\n");
    steps(1);
    EXPECT_TRUE(g().cinematic_mode);
    EXPECT_DOUBLE_EQ(g().cinematic_bar_height, 120);
    if (with_hud) {
      EXPECT_FALSE(hud()->visibility);
      EXPECT_TRUE(rectAt(platform::c_black, 0, 0));
      // The lower bar's top edge is at 1080 - 120 = 960, so it ends at the bottom of the screen.
      EXPECT_TRUE(rectAt(platform::c_black, 0, 1080 - 120));
    }
    // Together with the first step this makes four, which cover positions 0 to 3 and so reach the
    // call that turns the letterbox off.
    steps(3);
    EXPECT_FALSE(g().cinematic_mode);
    EXPECT_DOUBLE_EQ(g().cinematic_bar_height, 0);
    if (with_hud) {
      EXPECT_TRUE(hud()->visibility);
      EXPECT_FALSE(rectAt(platform::c_black, 0, 0));
    }
    // Seven steps in all pass the moment at 5, so the fighter is back in neutral before the next
    // pass plays the move again.
    steps(3);
  }
  moves::enableCinematicMode(64);
  EXPECT_DOUBLE_EQ(g().cinematic_bar_height, 64);
}

TEST_F(SceneEffectsTest, TheAttackNameShowsFor80Steps) {
  play("move 8 tml_test_name\nm0 @0: mostrarNombreAtaque\nm1 @100: toNormalstate\n");
  steps(1);
  EXPECT_TRUE(hud()->showAtaque1);
  // The banner is still up after 1 + 79 = 80 steps and gone on the 81st. The move's own end waits
  // at 100, so the banner must go by its own count and not with the move.
  steps(79);
  EXPECT_TRUE(hud()->showAtaque1);
  steps(1);
  EXPECT_FALSE(hud()->showAtaque1);
}

TEST_F(SceneEffectsTest, ABattleStartsWithoutTheLetterboxTheLastOneLeftOn) {
  // The mode flag and the bar height are separate values, and the new battle has to reset both.
  moves::enableCinematicMode();
  ASSERT_TRUE(g().cinematic_mode);
  startBattle({0}, {60});
  EXPECT_FALSE(g().cinematic_mode);
  EXPECT_DOUBLE_EQ(g().cinematic_bar_height, 0);
}

}  // namespace
