// The fighter selection drawn by the software renderer, in a points duel with the picks window
// open. Set SELECT_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "modes/select_fixture.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::SelectTest;

TEST_F(SelectTest, ScreenAndPicksWindowCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  duelRules();
  g().battle_data.selection_mode = 2;
  g().battle_data.max_points = 15;
  enter(shell::BattleType::BY_POINTS);
  pick(0);  // Tarquo: an ability, so the box shows
  clickWindowOk();
  steps(40);
  testing_picture::Shots shots(sdl, "SELECT_SCREENSHOT");
  const platform::Image select_screen = shots.take("select_screen.png");
  using testing_picture::count;
  // The picked fighter's ability box, lower left, in light text.
  EXPECT_GT(count(select_screen, {55, 686, 435, 720}, [](testing_picture::Rgb p) { return p.sum() > 450; }), 50)
      << "the ability box";
  pick(4);
  steps(2);
  const platform::Image select_window = shots.take("select_window.png");
  // The picks window: the two picked fighters' portraits in the first slots, grey marks after.
  const testing_picture::Rect slot[] = {{605, 428, 715, 532},  {755, 428, 865, 532},  {908, 428, 1012, 532},
                                        {1059, 428, 1162, 532}, {1209, 428, 1312, 532}};
  auto vivid = [](testing_picture::Rgb p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
  };
  EXPECT_GT(count(select_window, slot[0], vivid), 200) << "the first pick";
  EXPECT_GT(count(select_window, slot[1], vivid), 200) << "the second pick";
  for (int i = 2; i < 5; ++i) EXPECT_EQ(count(select_window, slot[i], vivid), 0) << "an empty slot " << i;
  clickWindowOk();
  key(38);  // the last row: a locked fighter first
  steps(20);
  const platform::Image select_last_row = shots.take("select_last_row.png");
  key(40);
  key(40);  // row 1: a locked fighter in column 3
  clickCard(3);
  steps(12);
  const platform::Image select_locked = shots.take("select_locked.png");
}

}  // namespace
