// The thousand-missions list and an entry's details drawn by the software renderer. Set
// MISSION_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/mission_fixture.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::MissionTest;

TEST_F(MissionTest, ListAndDetailsCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  g().missions100[0] = {true, 5};
  g().missions100[1] = {true, 2};
  g().missions100[2].unlocked = true;
  enterList();
  key(40);
  steps(2);
  testing_picture::Shots shots(sdl, "MISSION_SCREENSHOT");
  const platform::Image mission_list = shots.take("mission_list.png");
  // The second row is picked (one key down): its band is amber, the rows about it dark.
  using testing_picture::count;
  auto amber = [](testing_picture::Rgb p) { return p.r > 110 && p.g > 60 && p.g < 120 && p.b < 40; };
  EXPECT_GT(count(mission_list, {700, 270, 940, 310}, amber), 1000) << "the picked row";
  EXPECT_EQ(count(mission_list, {700, 180, 940, 220}, amber), 0) << "the first row";
  EXPECT_EQ(count(mission_list, {700, 360, 940, 400}, amber), 0) << "the third row";
  // The first mission's rating, 5, is a gold Z at its row's end.
  EXPECT_GT(count(mission_list, {1790, 170, 1840, 225}, [](testing_picture::Rgb p) { return p.r > 220 && p.g > 180 && p.b < 60; }), 50);
  key(40);
  key(13);
  engine().input().mouseMove(1690, 925);  // over "Iniciar"
  steps(2);
  const platform::Image mission_details = shots.take("mission_details.png");
  // The third entry's details: its band under the panel, and the green start button.
  EXPECT_GT(count(mission_details, {1000, 760, 1600, 800}, amber), 3000) << "the entry's band";
  EXPECT_GT(count(mission_details, {1590, 905, 1790, 945}, [](testing_picture::Rgb p) { return p.g > p.r + 80; }), 500)
      << "the start button";
}

}  // namespace
