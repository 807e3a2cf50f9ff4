// Headless drawing composed only for screenshots: the picture is the last finished frame's.
#include "platform/ondemand_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"

using namespace platform;

namespace {

// A red square that moves 100 px right every frame.
struct Mover : Instance {
  GAME_OBJECT(Mover, Instance)
  int frames = 0;
  void onDrawGui() override {
    drawRectangleColour(100 + frames * 100, 500, 150 + frames * 100, 550, c_red, 1, false);
    ++frames;
  }
};

int redAt(const Image& im, int x, int y) { return im.rgba[(static_cast<size_t>(y) * im.width + x) * 4]; }

TEST(OnDemandRenderer, AScreenshotShowsTheLastFrameAndFollowsF3) {
  auto dir = std::filesystem::temp_directory_path() / ("ondemand_" + std::to_string(::getpid()));
  EngineConfig config;
  config.data_dir = (dir / "data").string();
  Engine eng(config);
  eng.log().setEcho(false);
  auto pictures = SdlRenderer::createSoftware(eng);
  ASSERT_TRUE(pictures);
  auto on_demand = std::make_unique<OnDemandRenderer>(eng, std::move(pictures));
  OnDemandRenderer* r = on_demand.get();
  eng.setRenderer(std::move(on_demand));
  eng.rooms().add({.name = "sala_mover", .creation_code = [] { engine().world().create<Mover>(0, 0); }});
  eng.start("sala_mover");

  eng.step();
  eng.input().keyEvent(vk::f3, true);  // pressed during a frame nobody looks at
  eng.step();
  eng.input().keyEvent(vk::f3, false);
  eng.step();
  EXPECT_EQ(r->drawCalls(), 1);
  EXPECT_TRUE(r->overlay());

  std::string shot = (dir / "shot.png").string();
  ASSERT_TRUE(r->screenshot(shot));
  auto im = readPng(shot);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(im);
  EXPECT_EQ(redAt(*im, 325, 525), 255);  // the third frame's square
  EXPECT_EQ(redAt(*im, 225, 525), 0);    // not the second's
  int overlay_ink = 0;
  for (int x = 0; x < 300; ++x) overlay_ink += redAt(*im, x, 14) > 100;
  EXPECT_GT(overlay_ink, 0);
}

}  // namespace
