// The stage selection drawn by the software renderer, on a free stage and on a locked one. Set
// STAGE_SCREENSHOT to a path prefix to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/background_selector_view.h"
#include "modes/stage_data.h"
#include "modes/stage_rooms.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"
#include "shell/screens_fixture.h"

namespace {

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};
Rgb at(const platform::Image& im, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * im.width + x) * 4;
  return {im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]};
}

class StageSelectionScreenshot : public testing_shell::ScreensTest {};

TEST_F(StageSelectionScreenshot, AFreeStageAndALockedOne) {
  toMainMenu();
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  recorder = nullptr;
  engine().setRenderer(std::move(pictures));
  engine().gotoRoom(modes::rooms::kBackgroundSelector);
  steps(2);
  const platform::Image open = sdl->capture();
  auto* view = engine().world().first<modes::BackgroundSelectorView>();
  while (view->current().id != modes::StageId::VESHAR) view->rightIndex();
  steps(1);
  const platform::Image locked = sdl->capture();

  if (const char* keep = std::getenv("STAGE_SCREENSHOT")) {
    platform::writePng(std::string(keep) + "_open.png", open);
    platform::writePng(std::string(keep) + "_locked.png", locked);
  }
  // The preview's sky is lit on a free stage and in shadow on a locked one.
  EXPECT_GT(at(open, 700, 250).sum(), 3 * at(locked, 700, 250).sum());
  // The band along the bottom darkens the banner; the intro box shows green while on.
  const Rgb intro = at(open, 100, 1000);
  EXPECT_GT(intro.g, intro.r);
  EXPECT_LT(at(open, 1600, 1060).sum(), at(open, 1600, 400).sum());
}

}  // namespace
