// The Nexol tournament's screens drawn by the software renderer. Set NEXOL_SCREENSHOT to a
// folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/nexol_fixture.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::NexolTest;

TEST_F(NexolTest, ScreensCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  const char* keep = std::getenv("NEXOL_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  auto shot = [&](const char* name) { ASSERT_TRUE(sdl->screenshot((dir / name).string())); };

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
  shot("nexol_bracket_16.png");
  fightByEnter();
  endBattle(true, 400);
  shot("nexol_bracket_8.png");
  key(13);
  steps(1);
  shot("nexol_versus.png");
  for (int i = 0; i < 3; ++i) {
    if (match()->step == Match::BRACKET) key(13);
    key(13);
    steps(1);
    endBattle(true, 400);
  }
  shot("nexol_boss.png");
  fightByEnter();
  endBattle(true, 100);
  shot("nexol_champion.png");
  data().actual_result = 1;
  engine().gotoRoom(shell::rooms::kNexolTournamentView);
  steps(2);
  shot("nexol_defeat.png");
}

}  // namespace
