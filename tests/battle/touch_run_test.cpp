// A scripted headless fight driven by touch alone: the joystick flies the human's fighter to a
// standing fighter, the punch button lands punches, the ki button fires two ki blasts, and the
// pause button opens the exit confirmation. Set TOUCH_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_run.h"
#include "game/run_pictures.h"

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
  using testing_picture::count;
  using testing_picture::Rgb;
  const platform::Image punch = testing_game::runPicture(battle.shots / "touch_punch.png");
  EXPECT_GT(testing_game::clockDigits(punch), 50) << "the HUD over the fight";
  const auto red = [](Rgb p) { return p.r > p.g + 60 && p.r > p.b + 60; };
  EXPECT_GT(count(punch, {1530, 760, 1680, 910}, red), 60) << "the punch button at its place";
  testing_game::runPicture(battle.shots / "touch_joystick.png");
  const platform::Image pause = testing_game::runPicture(battle.shots / "touch_pause.png");
  EXPECT_GT(count(pause, {780, 470, 1140, 530}, testing_game::white), 150) << "the confirmation's question";
  EXPECT_EQ(testing_game::clockDigits(pause), 0) << "the fight darkened behind it";
}

}  // namespace
