// The tower's screens drawn by the software renderer: the options, the climb, the versus panel
// and the end panel. Set TOWER_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/tower_fixture.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::TowerTest;

TEST_F(TowerTest, ScreensCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine().setRenderer(std::move(pictures));
  const char* keep = std::getenv("TOWER_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  enterOptions();
  clickCentre(Options::kModeRow);
  steps(1);
  ASSERT_TRUE(sdl->screenshot((dir / "tower_options.png").string()));
  clickCentre(Options::kOk);
  steps(1);
  run()->players = {0, 1};
  enterTower();
  climb();
  endBattle(true);
  steps(60);
  ASSERT_TRUE(sdl->screenshot((dir / "tower_climb.png").string()));
  climb();
  steps(1);
  ASSERT_TRUE(sdl->screenshot((dir / "tower_versus.png").string()));
  endBattle(false);
  steps(1);
  ASSERT_TRUE(sdl->screenshot((dir / "tower_end.png").string()));
}

}  // namespace
