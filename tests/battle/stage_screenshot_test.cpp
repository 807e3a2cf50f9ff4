// Every stage behind two fighters through the software renderer, and the core boss with a ray and
// an off-screen marker. Set STAGE_SCREENSHOT to a folder to keep the pictures and look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/env_item.h"
#include "combat/camera_helpers.h"
#include "platform/mathutil.h"
#include "platform/ondemand_renderer.h"
#include "platform/sdl_renderer.h"

namespace {

class StageScreenshotTest : public testing_battle::BattleTest {
 protected:
  StageScreenshotTest() {
    const char* keep = std::getenv("STAGE_SCREENSHOT");
    dir = keep ? keep : std::filesystem::temp_directory_path();
    auto pictures = platform::SdlRenderer::createSoftware(engine());
    sdl = pictures.get();
    if (pictures) engine().setRenderer(std::make_unique<platform::OnDemandRenderer>(engine(), std::move(pictures)));
  }
  // Saves the last frame and checks it is a picture: no placeholder art, many colours.
  void shoot(const std::string& name) {
    ASSERT_TRUE(engine().renderer().screenshot((dir / (name + ".png")).string())) << name;
    const platform::Image im = sdl->capture();
    long magenta = 0;
    std::set<int> colours;
    for (size_t i = 0; i + 3 < im.rgba.size(); i += 4 * 7) {
      const int r = im.rgba[i], g = im.rgba[i + 1], b = im.rgba[i + 2];
      magenta += r > 240 && g < 16 && b > 240;
      colours.insert((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    }
    EXPECT_EQ(magenta, 0) << name << ": placeholder art";
    EXPECT_GT(colours.size(), 60u) << name << ": a flat picture";
  }
  std::filesystem::path dir;
  platform::SdlRenderer* sdl = nullptr;
};

TEST_F(StageScreenshotTest, EveryStageBehindTwoFighters) {
  ASSERT_NE(sdl, nullptr);
  g().battle_type = 3;
  for (int stage = 0; stage < 25; ++stage) {
    g().background_selected = stage;
    startBattle({0}, {60});
    steps(160);
    shoot("stage_" + std::to_string(stage));
  }
}

TEST_F(StageScreenshotTest, CoreBossWithARayAndAMarker) {
  ASSERT_NE(sdl, nullptr);
  g().battle_type = 3;
  g().background_selected = 11;
  g().battle_data.env_item = 0;
  g().battle_data.initial_position = 1;
  startBattle({0}, {60});
  steps(160);
  auto& world = engine().world();
  world.each<battle::CoreQuarroxRay>([](battle::CoreQuarroxRay& r) { r.destroy(); });
  battle::QuarroxCoreBoss* core = world.get<battle::QuarroxCoreBoss>(control()->env_item);
  ASSERT_NE(core, nullptr);
  core->alarm[0] = core->alarm[1] = -1;
  // The fighters beside the core, so the camera frames it.
  player1()->x = 1150;
  player1()->y = 1000;
  player2()->x = 1450;
  player2()->y = 1000;
  player1()->is_paused = true;  // the rays hang where they are put
  player2()->is_paused = true;
  steps(90);
  const combat::CameraRect v = combat::cameraRect();
  const battle::Point muzzle = battle::QuarroxCoreBoss::kEye2;
  const double toward = platform::point_direction(muzzle.x, muzzle.y, player1()->x, player1()->y);
  auto* near = world.create<battle::CoreQuarroxRay>(muzzle.x + platform::lengthdir_x(260, toward),
                                                    muzzle.y + platform::lengthdir_y(260, toward));
  near->launch(control()->player1, toward);
  auto* far = world.create<battle::CoreQuarroxRay>(v.left + v.width * 0.6, v.top - 150);
  far->launch(control()->player1, 250);
  steps(2);
  shoot("core_boss");
}

}  // namespace
