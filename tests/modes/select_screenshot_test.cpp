// The fighter selection drawn by the software renderer, in a points duel with the picks window
// open. Set SELECT_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/select_fixture.h"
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
  enter(battle::BattleType::BY_POINTS);
  pick(0);  // Tarquo: an ability, so the box shows
  clickWindowOk();
  steps(40);
  const char* keep = std::getenv("SELECT_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  ASSERT_TRUE(sdl->screenshot((dir / "select_screen.png").string()));
  pick(4);
  steps(2);
  ASSERT_TRUE(sdl->screenshot((dir / "select_window.png").string()));
  clickWindowOk();
  key(38);  // the last row: a locked fighter first
  steps(20);
  ASSERT_TRUE(sdl->screenshot((dir / "select_last_row.png").string()));
  key(40);
  key(40);  // row 1: a locked fighter in column 3
  clickCard(3);
  steps(12);
  ASSERT_TRUE(sdl->screenshot((dir / "select_locked.png").string()));
}

}  // namespace
