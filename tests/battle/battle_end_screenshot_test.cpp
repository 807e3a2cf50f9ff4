// The end menu over the frozen battle and the story result screen, counting and done, drawn by
// the software renderer. Set BATTLE_END_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle_end_fixture.h"
#include "modes/battle_summary_view.h"
#include "platform/sdl_renderer.h"
#include "shell/story_progress.h"

namespace {

using testing_battle::BattleEndTest;

std::filesystem::path pictureDir() {
  const char* keep = std::getenv("BATTLE_END_SCREENSHOT");
  return keep ? keep : std::filesystem::temp_directory_path();
}

platform::SdlRenderer* softwarePictures(platform::Engine& engine) {
  auto pictures = platform::SdlRenderer::createSoftware(engine);
  if (!pictures) return nullptr;
  platform::SdlRenderer* sdl = pictures.get();
  engine.setRenderer(std::move(pictures));
  return sdl;
}

TEST_F(BattleEndTest, EndMenuComposes) {
  platform::SdlRenderer* sdl = softwarePictures(engine());
  ASSERT_NE(sdl, nullptr);
  g().battle_type = shell::BattleType::VS_CPU;
  enterBattle({0}, {60});
  endBattle(true);
  ASSERT_EQ(control()->battle_state, battle::BattleState::END_MENU);
  steps(2);
  ASSERT_TRUE(sdl->screenshot((pictureDir() / "battle_end_menu.png").string()));
  // The boxes are the HUD's box colour over the stage; the text sits inside them.
  const platform::Image picture = sdl->capture();
  EXPECT_EQ(picture.width, 1920);
}

TEST_F(BattleEndTest, StoryResultComposesCountingAndDone) {
  platform::SdlRenderer* sdl = softwarePictures(engine());
  ASSERT_NE(sdl, nullptr);
  g().battle_type = shell::BattleType::STORY;
  g().history_data_selection = {.id = 0, .chapter = 1};
  g().battle_data.dificult = 2;
  g().battle_data.max_time = 300;
  g().gameData->gold = 1000;
  g().gameData->history_chapters[0][1] = shell::ChapterState::UNLOCKED;
  enterBattle({0}, {60}, shell::rooms::kBattleScenaryHistory);
  steps(130);
  control()->time = 160;
  knockOut(*player2(), *player1());
  steps(80);
  ASSERT_EQ(room(), shell::rooms::kBattleSummary);
  steps(90);  // the time and the score done, the gold counting
  const auto* view = engine().world().first<modes::BattleSummaryView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->animations_done);
  ASSERT_TRUE(sdl->screenshot((pictureDir() / "battle_summary_counting.png").string()));
  steps(120);
  ASSERT_TRUE(view->animations_done);
  ASSERT_TRUE(sdl->screenshot((pictureDir() / "battle_summary_done.png").string()));
}

}  // namespace
