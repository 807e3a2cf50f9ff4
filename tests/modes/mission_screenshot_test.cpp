// The thousand-missions list and an entry's details drawn by the software renderer. Set
// MISSION_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/mission_fixture.h"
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
  const char* keep = std::getenv("MISSION_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  ASSERT_TRUE(sdl->screenshot((dir / "mission_list.png").string()));
  key(40);
  key(13);
  engine().input().mouseMove(1690, 925);  // over "Iniciar"
  steps(2);
  ASSERT_TRUE(sdl->screenshot((dir / "mission_details.png").string()));
}

}  // namespace
