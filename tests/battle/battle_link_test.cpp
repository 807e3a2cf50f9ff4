// The battle hands its answers down to the engine it runs in, and to that engine only: its link
// and camera director as a piece of it is made, its mode hooks and controller queries as they are
// set. A later engine starts from nothing.
#include "battle/battle_link.h"

#include <gtest/gtest.h>

#include "battle/controller_hook.h"
#include "battle/mode_hooks.h"
#include "battle/multi_track_camera.h"
#include "combat/battle_link.h"
#include "combat/camera_helpers.h"
#include "platform/engine.h"
#include "shell/battle_data.h"

namespace {

TEST(BattleLinkTest, AMadeCameraHandsDownADirectorThatFramesWithIt) {
  platform::Engine engine;
  engine.objects().add<battle::MultiTrackCamera>();
  auto* camera = engine.world().create<battle::MultiTrackCamera>(0, 0);
  ASSERT_NE(engine.services().find<combat::CameraDirector>(), nullptr);
  const combat::CameraRect rect = combat::cameraRect();
  EXPECT_EQ(rect.left, camera->x - camera->view_width / 2);
  EXPECT_EQ(rect.width, camera->view_width);
}

TEST(BattleLinkTest, InstallingTwiceKeepsTheFirst) {
  platform::Engine engine;
  battle::installBattleLink(engine);
  const combat::BattleLink* link = engine.services().find<combat::BattleLink>();
  const combat::CameraDirector* director = engine.services().find<combat::CameraDirector>();
  ASSERT_NE(link, nullptr);
  ASSERT_NE(director, nullptr);
  battle::installBattleLink(engine);
  EXPECT_EQ(engine.services().find<combat::BattleLink>(), link);
  EXPECT_EQ(engine.services().find<combat::CameraDirector>(), director);
}

TEST(BattleLinkTest, ModeHooksAndControllerQueriesSetOnOneEngineAreNotTheNextOnes) {
  {
    platform::Engine first;
    battle::setModeHooks(shell::BattleType::SURVIVAL, {.battle_ended = [](battle::obj_battle_control&, bool) {}});
    battle::setControllerQueries({.exists = [] { return true; }, .player = [](int) { return 7; }});
    EXPECT_NE(battle::modeHooks(shell::BattleType::SURVIVAL).battle_ended, nullptr);
    EXPECT_TRUE(battle::battleControllerExists());
    EXPECT_EQ(battle::battleControllerPlayer(0), 7);
  }
  platform::Engine second;
  EXPECT_EQ(battle::modeHooks(shell::BattleType::SURVIVAL).battle_ended, nullptr);
  EXPECT_FALSE(battle::battleControllerExists());
  EXPECT_EQ(battle::battleControllerPlayer(0), platform::noone);
}

}  // namespace
