// The two prototype rooms drawn by the software renderer, reached by name. Set
// PROTOTYPE_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/prototype_boss.h"
#include "modes/prototype_rooms.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"
#include "shell/screens_fixture.h"

namespace {

class PrototypePictureTest : public testing_shell::ScreensTest {
 protected:
  // The size checks read the picture back from this folder, so it must be the one Shots writes to
  // for the same variable.
  std::filesystem::path pictureDir() {
    const char* keep = std::getenv("PROTOTYPE_SCREENSHOT");
    return keep ? keep : std::filesystem::temp_directory_path();
  }
  // The raw pointer is taken before the move, because the engine owns the renderer afterwards. The
  // result is null when no software renderer can be made, which the tests assert on first.
  platform::SdlRenderer* pictures() {
    auto made = platform::SdlRenderer::createSoftware(engine());
    if (!made) return nullptr;
    platform::SdlRenderer* sdl = made.get();
    engine().setRenderer(std::move(made));
    return sdl;
  }
};

TEST_F(PrototypePictureTest, TheBossRoomComposesWithAShotInFlight) {
  platform::SdlRenderer* sdl = pictures();
  ASSERT_NE(sdl, nullptr);
  engine().random().seed(1);
  engine().start(modes::kRoomBossBattle);
  // The first shot leaves on frame 20, so after 24 it has flown about 60 px of the roughly 125 to
  // the player.
  steps(24);
  ASSERT_EQ(engine().world().count<modes::DamageObject>(), 1);
  const auto path = pictureDir() / "prototype_boss.png";
  testing_picture::Shots(sdl, "PROTOTYPE_SCREENSHOT").take("prototype_boss.png");  // no placeholder, many colours
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST_F(PrototypePictureTest, TheRunnerRoomComposesWithAnObstacleComing) {
  platform::SdlRenderer* sdl = pictures();
  ASSERT_NE(sdl, nullptr);
  engine().random().seed(1);
  engine().start(modes::kRoomSnakeWay);
  steps(40);
  // One frame with the key down starts the jump; six frames after the release the runner is still
  // in the air.
  engine().input().keyEvent(platform::vk::up, true);
  steps(1);
  engine().input().keyEvent(platform::vk::up, false);
  steps(6);
  const auto path = pictureDir() / "prototype_snake_way.png";
  testing_picture::Shots(sdl, "PROTOTYPE_SCREENSHOT").take("prototype_snake_way.png");  // no placeholder, many colours
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}  // namespace
