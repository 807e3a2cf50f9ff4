// The survival screens drawn by the software renderer. Set SURVIVAL_SCREENSHOT to a folder to
// keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/survival_fixture.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::SurvivalTest;

TEST_F(SurvivalTest, ScreensCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  testing_picture::Shots shots(sdl, "SURVIVAL_SCREENSHOT");

  g().survival_best_waves = {2, -1, 0};
  enterList();
  engine().input().mouseMove(900, 480);  // over the second card
  steps(2);
  const platform::Image survival_list = shots.take("survival_list.png");
  using testing_picture::count;
  using testing_picture::mean;
  using testing_picture::Rgb;
  // The card under the pointer stands lighter than the others.
  EXPECT_GT(mean(survival_list, {200, 400, 1200, 560}).sum(), mean(survival_list, {200, 175, 1200, 340}).sum() + 40)
      << "the second card, under the pointer";
  EXPECT_GT(mean(survival_list, {200, 400, 1200, 560}).sum(), mean(survival_list, {200, 630, 1200, 790}).sum() + 40);
  clickCard(0);
  steps(2);
  const platform::Image survival_briefing = shots.take("survival_briefing.png");

  startRun(0, {0, 1, 2});
  steps(2);
  const platform::Image survival_pre_battle = shots.take("survival_pre_battle.png");
  auto b = continueToBattle();
  b.slots[0][0].hp_actual = 120;
  b.slots[0][1].out_of_battle = true;
  b.actual_index[0] = 2;
  b.player1.hp = 500;
  endBattle(b, true);
  steps(2);
  const platform::Image survival_between = shots.take("survival_between.png");
  // The team's cards: the first member's bar short and red (120 hit points), the second out, the
  // third full and green; the first wave's dot is won.
  auto red = [](Rgb p) { return p.r > 180 && p.g < 100 && p.b < 100; };
  auto green = [](Rgb p) { return p.g > 160 && p.r < 120 && p.b < 140; };
  EXPECT_GT(count(survival_between, {690, 563, 720, 574}, red), 20) << "the first member's bar";
  EXPECT_EQ(count(survival_between, {760, 563, 830, 574}, red), 0) << "a bar of 120 stops short";
  EXPECT_GT(count(survival_between, {1090, 563, 1225, 574}, green), 150) << "the third member's full bar";
  EXPECT_GT(count(survival_between, {815, 285, 845, 315}, [](Rgb p) { return p.r > 200 && p.g > 140 && p.b < 80; }), 30)
      << "the first wave's dot";
  for (int w = 1; w < 4; ++w) {
    auto next = continueToBattle();
    endBattle(next, true);
  }
  steps(30);
  const platform::Image survival_victory = shots.take("survival_victory.png");
}

}  // namespace
