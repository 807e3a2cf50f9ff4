// The battle camera seen through the software renderer: two figures on a floor at rest, then
// fixed on one at zoom 0.3. Set CAMERA_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/camera_fixture.h"
#include "platform/sdl_renderer.h"

namespace {

// Sky, a floor and a mark every 100 room pixels along it, to read the scale by.
struct Ground : platform::Instance {
  GAME_OBJECT(Ground, platform::Instance)
  static constexpr double kFloor = 1300;
  void onDraw() override {
    const double w = platform::engine().roomWidth(), h = platform::engine().roomHeight();
    platform::drawRectangleColour(0, 0, w, kFloor, platform::makeColourRgb(150, 190, 230), 1, false);
    platform::drawRectangleColour(0, kFloor, w, h, platform::makeColourRgb(90, 80, 70), 1, false);
    for (double x = 0; x < w; x += 100)
      platform::drawRectangleColour(x, kFloor, x + 4, kFloor + 30, platform::c_white, 1, false);
  }
};

struct Counts {
  long red = 0, blue = 0;
};

Counts count(const platform::Image& im) {
  Counts c;
  for (size_t i = 0; i + 3 < im.rgba.size(); i += 4) {
    const int r = im.rgba[i], g = im.rgba[i + 1], b = im.rgba[i + 2];
    c.red += r > 200 && g < 60 && b < 60;
    c.blue += b > 200 && r < 60 && g < 60;
  }
  return c;
}

TEST(CameraScreenshot, AtRestAndFixedAtZoomPointThree) {
  testing_battle::CameraStage stage;
  auto pictures = platform::SdlRenderer::createSoftware(stage.engine);
  ASSERT_TRUE(pictures);
  platform::SdlRenderer* sdl = pictures.get();
  stage.engine.setRenderer(std::move(pictures));
  const char* keep = std::getenv("CAMERA_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();

  stage.enter(3000, 1500, 1500, 750);
  stage.engine.world().createDepth<Ground>(0, 0, 100);
  testing_battle::Figure* red = stage.figure(1300, Ground::kFloor, platform::c_red);
  testing_battle::Figure* blue = stage.figure(2000, Ground::kFloor, platform::c_blue);
  stage.camera->init({red->id(), blue->id()});
  stage.steps(2);  // the first update jumps to the fighters
  ASSERT_TRUE(sdl->screenshot((dir / "camera_at_rest.png").string()));
  const Counts rest = count(sdl->capture());
  // The resting view is 960 x 540 room pixels on a 1920 x 1080 picture: each room pixel is
  // drawn 2 x 2.
  EXPECT_NEAR(rest.red, 100 * 200 * 4, 1600) << "twice as large";
  EXPECT_NEAR(rest.blue, 100 * 200 * 4, 1600);

  combat::fijarCamara(red->id(), -1, 0.3, true);
  stage.steps(2);  // instant: zoom and position at once
  ASSERT_TRUE(sdl->screenshot((dir / "camera_fixed_zoom_0_3.png").string()));
  const Counts fixed = count(sdl->capture());
  const double scale = 1920 / (1920 * 0.3);
  EXPECT_NEAR(fixed.red, 100 * 200 * scale * scale, 3000) << "closer";
  EXPECT_EQ(fixed.blue, 0) << "the other one is out of the view";
}

}  // namespace
