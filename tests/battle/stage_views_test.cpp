// Every stage drawer fills every view the battle camera can give it: from the closest zoom the
// moves ask for (0.2: 384 x 216 room pixels) in each corner of the room, through the resting view
// against the ceiling, to the largest the camera allows (the room's whole height, 3058 x 1720) at
// either end. Drawn through the software renderer over a magenta underlay: any magenta left is a
// hole in the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/background.h"
#include "battle/stage_drawers.h"
#include "game/description.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/sdl_renderer.h"

namespace {

// Behind every drawer (depth 100): the view painted magenta.
struct Underlay : platform::Instance {
  GAME_OBJECT(Underlay, platform::Instance)
  void onDraw() override {
    const platform::View& v = platform::engine().view();
    platform::drawRectangleColour(v.x, v.y, v.x + v.width, v.y + v.height, platform::makeColourRgb(255, 0, 255), 1,
                                  false);
  }
};

long magentaPixels(const platform::Image& im) {
  long n = 0;
  for (size_t i = 0; i + 3 < im.rgba.size(); i += 4 * 3) n += im.rgba[i] > 240 && im.rgba[i + 1] < 16 && im.rgba[i + 2] > 240;
  return n;
}

TEST(StageViews, EveryDrawerFillsEveryViewTheCameraCanGive) {
  constexpr double kRoomW = 3840, kRoomH = 1720;
  const double small_w = 1920 * 0.2, small_h = 1080 * 0.2;
  const double large_h = kRoomH, large_w = kRoomH * 16 / 9;
  struct View {
    const char* name;
    double left, top, width, height;
  };
  const View views[] = {
      {"closest, top left", 0, 0, small_w, small_h},
      {"closest, top right", kRoomW - small_w, 0, small_w, small_h},
      {"closest, bottom left", 0, kRoomH - small_h, small_w, small_h},
      {"closest, bottom right", kRoomW - small_w, kRoomH - small_h, small_w, small_h},
      {"resting, at the ceiling", 1440, 0, 960, 540},
      {"largest, left", 0, 0, large_w, large_h},
      {"largest, right", kRoomW - large_w, 0, large_w, large_h},
  };
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  auto pictures = platform::SdlRenderer::createSoftware(engine);
  ASSERT_TRUE(pictures);
  platform::SdlRenderer* sdl = pictures.get();
  engine.setRenderer(std::move(pictures));
  engine.rooms().add({.name = "arena", .width = static_cast<int>(kRoomW), .height = static_cast<int>(kRoomH)});
  engine.start("arena");
  engine.world().createDepth<Underlay>(0, 0, 1000);
  for (int stage = -1; stage < 25; ++stage) {
    // -1 stands for the city, the drawer no stage chooses.
    platform::Instance* drawer = stage < 0 ? engine.world().createDepth<battle::CityStageDrawer>(0, 0, 100)
                                           : battle::createStageDrawer(engine.world(), stage);
    ASSERT_NE(drawer, nullptr);
    const std::string name = drawer->objectName();
    for (const View& v : views) {
      SCOPED_TRACE(name + ", " + v.name);
      engine.view() = {v.left, v.top, v.width, v.height};
      engine.step();
      EXPECT_EQ(magentaPixels(sdl->capture()), 0);
    }
    drawer->destroy();
    engine.step();
  }
}

}  // namespace
