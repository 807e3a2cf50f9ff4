// A scripted headless fight driven by touch alone: the joystick flies the human's fighter to a
// standing fighter, the punch button lands punches, the ki button pays for two shots, and the
// pause button opens the exit confirmation. Set TOUCH_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_run.h"

namespace {

TEST(TouchRun, TheHumanFliesPunchesFiresAndPausesByTouchAlone) {
  testing_game::ScriptedBattle battle("touch.json", "touch_run.script", 372, "TOUCH_SCREENSHOT");
  const testing_game::GameRun& run = battle.run;
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.state.is_object());
  EXPECT_EQ(run.state["room"], "room0") << "the battle runs on behind the confirmation";
  EXPECT_EQ(run.state["instances"]["ConfirmSubView"], 1);
  EXPECT_EQ(run.state["instances"]["MobileDeviceDrawer"], 1);

  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  const auto& human = fighters[0];
  EXPECT_LT(human["y"].get<double>(), fighters[1]["y"].get<double>() - 100) << "flown up and left at the end";
  EXPECT_EQ(human["ki"].get<double>(), 96) << "two ki shots paid";
  EXPECT_LT(fighters[1]["hp"].get<double>(), fighters[1]["max_hp"].get<double>()) << "the punches landed";
  EXPECT_EQ(testing_game::countLines(battle.log, "El jugador cambia estado de VOLANDO a PUNCH"), 3);

  ASSERT_EQ(battle.pictures.size(), 3u);
  for (const auto& name : battle.pictures) {
    EXPECT_TRUE(std::filesystem::exists(battle.shots / name)) << name;
    EXPECT_GT(std::filesystem::file_size(battle.shots / name), 10000u) << name;
  }
}

}  // namespace
