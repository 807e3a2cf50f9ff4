// The survival screens drawn by the software renderer. Set SURVIVAL_SCREENSHOT to a folder to
// keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/survival_fixture.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::SurvivalTest;

TEST_F(SurvivalTest, ScreensCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  const char* keep = std::getenv("SURVIVAL_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();

  g().survival_best_waves = {2, -1, 0};
  enterList();
  engine().input().mouseMove(900, 480);  // over the second card
  steps(2);
  ASSERT_TRUE(sdl->screenshot((dir / "survival_list.png").string()));
  clickCard(0);
  steps(2);
  ASSERT_TRUE(sdl->screenshot((dir / "survival_briefing.png").string()));

  startRun(0, {0, 1, 2});
  steps(2);
  ASSERT_TRUE(sdl->screenshot((dir / "survival_pre_battle.png").string()));
  auto b = continueToBattle();
  b.slots[0][0].hp_actual = 120;
  b.slots[0][1].out_of_battle = true;
  b.actual_index[0] = 2;
  b.player1.hp = 500;
  endBattle(b, true);
  steps(2);
  ASSERT_TRUE(sdl->screenshot((dir / "survival_between.png").string()));
  for (int w = 1; w < 4; ++w) {
    auto next = continueToBattle();
    endBattle(next, true);
  }
  steps(30);
  ASSERT_TRUE(sdl->screenshot((dir / "survival_victory.png").string()));
}

}  // namespace
