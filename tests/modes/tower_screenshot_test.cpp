// The tower's screens drawn by the software renderer: the options, the climb, the versus panel
// and the end panel. Set TOWER_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/tower_fixture.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::TowerTest;

TEST_F(TowerTest, ScreensCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  testing_picture::Shots shots(sdl, "TOWER_SCREENSHOT");
  enterOptions();
  clickCentre(Options::kModeRow);
  steps(1);
  const platform::Image tower_options = shots.take("tower_options.png");
  clickCentre(Options::kOk);
  steps(1);
  run()->players = {0, 1};
  enterTower();
  climb();
  endBattle(true);
  steps(60);
  const platform::Image tower_climb = shots.take("tower_climb.png");
  using testing_picture::count;
  using testing_picture::mean;
  auto light = [](testing_picture::Rgb p) { return p.sum() > 600; };
  EXPECT_GT(count(tower_climb, {40, 1000, 440, 1050}, light), 100) << "the count of wins, lower left";
  climb();
  steps(1);
  const platform::Image tower_versus = shots.take("tower_versus.png");
  endBattle(false);
  steps(1);
  const platform::Image tower_end = shots.take("tower_end.png");
  // A lost challenge dims the tower under its banner.
  EXPECT_GT(count(tower_end, {550, 270, 1370, 330}, light), 300) << "the banner";
  EXPECT_LT(mean(tower_end, {0, 100, 500, 700}).sum() * 2, mean(tower_climb, {0, 100, 500, 700}).sum()) << "dimmed";
  EXPECT_LT(count(tower_end, {40, 1000, 440, 1050}, light), 10) << "the count of wins under the veil";
}

}  // namespace
