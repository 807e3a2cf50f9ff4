// A test room drawn by the software renderer with a confirmation window and a notification strip
// open. Set OVERLAY_SCREENSHOT to a path to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/draw.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"
#include "shell/overlay_fixture.h"

namespace testing_shell {
namespace {

// A bright, busy screen, so the dimming shows.
struct Backdrop : platform::Instance {
  GAME_OBJECT(Backdrop, platform::Instance)
  void onDrawGui() override {
    for (int i = 0; i < 12; ++i)
      platform::drawRectangleColour(i * 160, 0, i * 160 + 160, 1080, platform::makeColourHsv(i * 21, 180, 230), 1,
                                    false);
    platform::drawSprite(platform::spriteIndex("spr_item_gold"), 0, 80, 80);
  }
};

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};
Rgb at(const platform::Image& im, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * im.width + x) * 4;
  return {im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]};
}

using OverlayScreenshot = OverlayTest;

TEST_F(OverlayScreenshot, ConfirmationWindowAndStripOverATestRoom) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  engine().rooms().add({.name = "sala_overlay_test", .creation_code = [] {
                          platform::engine().world().create<Backdrop>(0, 0);
                          platform::engine().world().create<TestScreen>(0, 0);
                        }});
  engine().start("sala_overlay_test");
  steps(1);
  const platform::Image before = sdl->capture();

  auto* screen = engine().world().first<TestScreen>();
  screen->confirm_open = true;
  shell::showConfirmView(*screen, [] {});
  shell::createNotificationView({{shell::NotificationType::GOLD, 1500}, {shell::NotificationType::EXP, 320}});
  steps(37 + 120);  // the strip at rest, its first line fully shown

  const auto dir = freshTempDir("overlay_shot");
  const std::string shot = (dir / "overlays.png").string();
  ASSERT_TRUE(sdl->screenshot(shot));
  if (const char* keep = std::getenv("OVERLAY_SCREENSHOT"))
    std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
  auto im = platform::readPng(shot);
  ASSERT_TRUE(im);
  ASSERT_EQ(im->width, 1920);
  ASSERT_EQ(im->height, 1080);

  // Black at 0.9 over the room: a tenth of its light is left.
  const Rgb room = at(before, 300, 200), dimmed = at(*im, 300, 200);
  EXPECT_GT(room.sum(), 300);
  EXPECT_NEAR(dimmed.sum(), room.sum() / 10, 12);

  // The window and both buttons stand out of the dimmed screen.
  EXPECT_GT(at(*im, 960, 440).sum(), dimmed.sum() + 30);
  EXPECT_GT(at(*im, 730, 640).sum(), dimmed.sum() + 30);
  EXPECT_GT(at(*im, 1130, 640).sum(), dimmed.sum() + 30);

  // The strip: darker still, with a white line and the gold icon at its left end.
  const Rgb strip = at(*im, 1250, 975);
  EXPECT_LT(strip.sum(), dimmed.sum());
  int white = 0, gold = 0;
  for (int y = 960; y < 1060; ++y)
    for (int x = 620; x < 1300; ++x) {
      const Rgb p = at(*im, x, y);
      white += p.r > 200 && p.g > 200 && p.b > 200;
      gold += x < 700 && p.r > 150 && p.g > 100 && p.b < 90;
    }
  EXPECT_GT(white, 100);
  EXPECT_GT(gold, 20);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace testing_shell
