// The backdrop inside a real battle: its cover darkens the stage and not the fighters.
#include "backdrop_fixture.h"
#include "battle/background.h"
#include "battle/battle_fixture.h"
#include "battle/stage_drawer.h"
#include "combat/effects.h"

namespace {

// Drives the backdrop inside a running battle: a darkening is queued for the next step, that step
// is run, and the recorded draw calls are then compared by their place in the list, where a later
// call paints over an earlier one.
class BackdropBattleTest : public testing_battle::BattleTest {
 protected:
  // As the darkening helpers run: inside a move's timeline.
  void asAMove(std::function<void()> action) {
    // Clearing the moments keeps an action from an earlier call from running again beside the new
    // one.
    platform::Timeline& t = engine().timelines().define(901, "test_darkening");
    t.moments.clear();
    // The action is captured by value because it runs in a later step, after this helper has
    // returned; destroying the mover makes it run once.
    t.at(0, [action](platform::Instance& self) {
      action();
      self.destroy();
    });
    auto* mover = engine().world().create<testing_battle::Caller>(0, 0);
    mover->timeline_index = 901;
    mover->timeline_running = true;
  }
  // Index of the first whole-room black rectangle in the frame, or -1.
  int coverIndex() const {
    // The match is exact, from 0, 0 to 3840, 1720, so a black rectangle over part of the room does
    // not count.
    const auto& c = recorder->commands();
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i].kind == platform::DrawKind::Rectangle && c[i].colour == platform::c_black && c[i].x == 0 &&
          c[i].y == 0 && c[i].x2 == 3840 && c[i].y2 == 1720)
        return static_cast<int>(i);
    return -1;
  }
  int lastIndexOf(int sprite) const {
    // A signed index lets the backward scan stop below 0; with no commands it starts at -1 and
    // returns -1 at once.
    const auto& c = recorder->commands();
    for (int i = static_cast<int>(c.size()) - 1; i >= 0; --i)
      if (c[i].sprite == sprite) return i;
    return -1;
  }
};

TEST_F(BackdropBattleTest, BlackCoverHidesTheStageFor40FramesWithTheFightersStillDrawn) {
  g().background_selected = 1;
  startBattle({0}, {60});
  // By frame 130 the go signal is over.
  steps(130);
  auto* backdrop = engine().world().get<battle::obj_background>(control()->background);
  ASSERT_NE(backdrop, nullptr);
  const int sky = platform::spriteIndex("bgnd_grass_sky");
  // The action runs in the next step before its drawing, so the loop's first frame is already
  // black: steps 1 to 40 are covered and step 41 is the first clear one.
  asAMove([backdrop] { backdrop->blackFor(40); });
  for (int frame = 0; frame < 40; ++frame) {
    steps(1);
    const int cover = coverIndex();
    ASSERT_GE(cover, 0) << "black at frame " << frame;
    EXPECT_LT(lastIndexOf(sky), cover) << "the stage lies under the cover";
    EXPECT_GT(lastIndexOf(player1()->sprite_index), cover) << "the fighters over it";
    EXPECT_GT(lastIndexOf(player2()->sprite_index), cover);
  }
  steps(1);
  EXPECT_EQ(coverIndex(), -1) << "the stage comes back";
  EXPECT_FALSE(backdrop->blackmode);
}

TEST_F(BackdropBattleTest, TheFlashKindOfImpactFlashesTheStage) {
  startBattle({0}, {60});
  steps(130);
  auto* backdrop = engine().world().get<battle::obj_background>(control()->background);
  // Called between steps, so the flash is read before a frame can fade it and its alpha is still
  // the full 1.
  combat::createGFXImpact(*player1(), *player2(), combat::ImpactKind::FLASH);
  EXPECT_TRUE(backdrop->flashEffect);
  EXPECT_EQ(backdrop->flash_alpha, 1);
  // The battle's drawer is the stage's, behind the backdrop controller.
  auto* drawer = engine().world().get<battle::StageDrawer>(backdrop->background_drawer);
  ASSERT_NE(drawer, nullptr);
  // A greater depth is drawn earlier, so the two checks together give the order stage, backdrop,
  // fighter.
  EXPECT_GT(drawer->depth, backdrop->depth);
  EXPECT_GT(backdrop->depth, player1()->depth);
}

}  // namespace
