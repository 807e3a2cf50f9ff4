// What the fighters' layer asks of the battle, the camera and the moves above it: a fresh engine
// holds none of their answers, and the fighters then get those of a fight with no battle.
#include "combat/battle_link.h"

#include <gtest/gtest.h>

#include "combat/camera_helpers.h"
#include "combat/move_starter.h"
#include "platform/engine.h"

namespace {

TEST(BattleLinkTest, AFreshEngineHoldsNoneAndAnswersAsAFightWithNoBattle) {
  platform::Engine engine;
  EXPECT_EQ(engine.services().find<combat::BattleLink>(), nullptr);
  EXPECT_EQ(engine.services().find<combat::CameraDirector>(), nullptr);
  EXPECT_EQ(engine.services().find<combat::MoveStarter>(), nullptr);
  // The border the camera keeps outside a battle, on every side.
  const combat::ArenaInsets in = combat::arenaInsets();
  EXPECT_EQ(in.left, 60);
  EXPECT_EQ(in.top, 60);
  EXPECT_EQ(in.right, 60);
  EXPECT_EQ(in.bottom, 60);
  EXPECT_FALSE(combat::hudIsHidden());
  // No camera: the engine's view.
  engine.view() = {.x = 10, .y = 20, .width = 300, .height = 200};
  const combat::CameraRect rect = combat::cameraRect();
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.width, 300);
  EXPECT_EQ(rect.height, 200);
}

}  // namespace
