// Scripted headless runs of build/game through the mode sub-menus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/game_run.h"
#include "platform/ini.h"

namespace {

// Gives each run a folder of its own, named by process id and test name so that parallel runs do
// not share one, and removes it afterwards.
class ModeMenusRun : public ::testing::Test {
 protected:
  ModeMenusRun()
      : dir(std::filesystem::temp_directory_path() /
            ("ki_menus_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an interrupted run with the same name may have left.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::IniFile ini;
    // The language is written before the game starts, so the run does not depend on a default.
    ini.writeString("Config", "LANG", "ESP");
    EXPECT_TRUE(ini.save((dir / "config.ini").string()));
  }
  ~ModeMenusRun() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(ModeMenusRun, ThePointsDuelReachesTheFighterSelection) {
  testing_game::GameRun r = testing_game::runHeadless(dir, "points_duel.script", 45);
  // Fatal and first: the state is worth reading only after a clean exit, and the output explains a
  // failed one.
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_select_character");
  // The same battle type that the third entry of the duel menu sets in the in-process tests.
  EXPECT_EQ(r.state["shell"]["battle_type"], 1);
}

TEST_F(ModeMenusRun, TheChallengeMenuReopensOnSurvival) {
  testing_game::GameRun r = testing_game::runHeadless(dir, "challenge_reopens.script", 60);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_survival");
  EXPECT_EQ(r.state["shell"]["principal_menu_index"], 1);
  EXPECT_EQ(r.state["shell"]["battle_type"], 0) << "survival sets its own battle type later";
}

}  // namespace
