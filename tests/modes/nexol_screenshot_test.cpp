// The Nexol tournament's screens drawn by the software renderer. Set NEXOL_SCREENSHOT to a
// folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/nexol_fixture.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::NexolTest;

TEST_F(NexolTest, ScreensCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  testing_picture::Shots shots(sdl, "NEXOL_SCREENSHOT");
  auto shot = [&](const char* name) { return shots.take(name); };
  using testing_picture::changed;
  using testing_picture::count;
  auto gold = [](testing_picture::Rgb p) { return p.r > 230 && p.g > 190 && p.b < 100; };

  toOptions();
  clickIn(Options::kDifficultyButton);
  clickIn(Options::kDifficultyButton);
  steps(1);
  shot("nexol_options.png");
  clickIn(Options::kOk);
  steps(2);
  pick(0);
  clickWindowOk();
  steps(2);
  const platform::Image sixteen = shot("nexol_bracket_16.png");
  // Sixteen portraits along the bottom row, the player's first and framed in gold.
  EXPECT_GT(testing_picture::colours(sixteen, {0, 705, 1920, 815}), 80) << "the first round's portraits";
  EXPECT_GT(count(sixteen, {0, 690, 130, 830}, gold), 60) << "the player's frame";
  fightByEnter();
  endBattle(true, 400);
  const platform::Image eight = shot("nexol_bracket_8.png");
  // The winners stand in the quarter-finals' row, empty before, the player's framed.
  EXPECT_GT(changed(sixteen, eight, {40, 534, 1880, 653}), 0.3) << "the quarter-finals";
  EXPECT_GT(count(eight, {50, 525, 190, 660}, gold), 60) << "the player's frame";
  key(13);
  steps(1);
  const platform::Image versus = shot("nexol_versus.png");
  EXPECT_GT(changed(eight, versus, {}), 0.5) << "the versus screen replaces the bracket";
  for (int i = 0; i < 3; ++i) {
    if (match()->step == Match::BRACKET) key(13);
    key(13);
    steps(1);
    endBattle(true, 400);
  }
  shot("nexol_boss.png");
  fightByEnter();
  endBattle(true, 100);
  const platform::Image champion = shot("nexol_champion.png");
  data().actual_result = 1;
  engine().gotoRoom(shell::rooms::kNexolTournamentView);
  steps(2);
  const platform::Image defeat = shot("nexol_defeat.png");
  // Both show the player's portrait lit over the dimmed arena, under a banner of their own.
  for (const platform::Image* im : {&champion, &defeat}) {
    EXPECT_GT(testing_picture::mean(*im, {820, 420, 1100, 700}).sum(), 300) << "the portrait";
    EXPECT_LT(testing_picture::mean(*im, {0, 700, 600, 1000}).sum(), 100) << "the arena dimmed";
  }
  EXPECT_GT(changed(champion, defeat, {700, 170, 1220, 260}), 0.2) << "a defeat's banner is not the title's";
}

}  // namespace
