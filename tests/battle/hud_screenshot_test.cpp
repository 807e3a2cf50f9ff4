// The HUD through the software renderer in the middle of a combo: counters on both sides, a
// trail draining behind the opponent's bar, a move name, rage mode and the reserve cards. Nobody
// punches yet, so the streak and the hit are set as the combo manager and the damage routine
// would leave them. Set HUD_SCREENSHOT to a folder to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "combat/damage.h"
#include "hud_fixture.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_battle::HudTest;

struct Rgb {
  int r, g, b;
};

Rgb pixel(const platform::Image& im, int x, int y) {
  const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
  return {p[0], p[1], p[2]};
}

TEST_F(HudTest, MidComboOnScreen) {
  const char* keep = std::getenv("HUD_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();

  g().battle_data.max_time = 99;
  startBattle({0, 1, 2}, {60, 61});
  steps(400);
  streak(*player1(), 12, 345);
  streak(*player2(), 3, 40);
  combat::quitarHp(*player2(), 75);  // 600 to 525: the trail drains from 600
  player1()->ki = 70;
  player2()->ki = 35;
  player1()->tech_level = 2.6;
  player1()->volmunMode = true;
  hud()->showNamePower(player1()->special_1.name.empty() ? "Onda" : player1()->special_1.name);
  steps(9);
  // Only the last frame is composed: the software renderer is slow.
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  platform::SdlRenderer* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  steps(1);
  ASSERT_TRUE(sdl->screenshot((dir / "hud_mid_combo.png").string()));
  const platform::Image im = sdl->capture();

  // The right trail (590 hit points) stands white past the bar (525) and stops at its width.
  const double bar_end = 1257 + 4.5 * 25, trail_end = 1257 + 4.5 * 90;
  const Rgb trail = pixel(im, static_cast<int>((bar_end + trail_end) / 2), 146);
  EXPECT_GT(trail.r + trail.g + trail.b, 740) << "white trail";
  const Rgb bar = pixel(im, 1290, 146);
  EXPECT_LT(bar.r + bar.g + bar.b, 700) << "the bar's colour over the trail";
  const Rgb empty = pixel(im, static_cast<int>(trail_end) + 20, 146);
  EXPECT_LT(empty.r + empty.g + empty.b, 120) << "the dark slot past the trail";
  // The left bar's rim stands over the slot's end.
  const Rgb rim = pixel(im, 206, 146);
  EXPECT_EQ(rim.b, 230);
}

}  // namespace
