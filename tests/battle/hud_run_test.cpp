// A scripted headless training duel: the player taps the reserve card once its member is ready,
// and the other member stands in the ring. Set HUD_SCREENSHOT to a folder to keep the pictures
// taken before and after the tag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "game/game_run.h"

namespace {

class HudRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("hud_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The script's screenshots are written where the run stands.
    cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir, cwd;
};

TEST_F(HudRun, ATapOnTheReadyCardTagsTheOtherMemberIn) {
  const auto r = testing_game::runHeadless(
      dir, "training_tag.script", 1045, "--battle " + std::string(GAME_TEST_DATA) + "/battles/training_two.json");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto& control = r.state["battle_control"];
  EXPECT_EQ(control["player1"], 1) << "the member of slot 1 is in the ring";
  EXPECT_EQ(control["actual_index"][0], 1);
  const auto& slots = control["players_in_battle"][0];
  EXPECT_EQ(slots[0]["hp_actual"], 460) << "the one who left keeps its hit points";
  EXPECT_LT(slots[1]["waiting_time"].get<double>(), 5) << "readiness starts again";
  const auto& hud = control["hud"];
  EXPECT_EQ(hud["player1"], 1);
  EXPECT_EQ(hud["reserve"][0], 0) << "the card offers the one who left";
  EXPECT_EQ(hud["show_changes"][0], true);
  ASSERT_EQ(r.state["fighters"].size(), 2u);
  EXPECT_EQ(r.state["fighters"][0]["id"], 1);
  EXPECT_EQ(r.state["fighters"][0]["state_name"], "VOLANDO");

  const auto before = dir / "hud_before_tag.png", after = dir / "hud_after_tag.png";
  ASSERT_TRUE(std::filesystem::exists(before));
  ASSERT_TRUE(std::filesystem::exists(after));
  EXPECT_NE(testing_game::fileBytes(before), testing_game::fileBytes(after));
  if (const char* keep = std::getenv("HUD_SCREENSHOT")) {
    std::filesystem::copy_file(before, std::filesystem::path(keep) / before.filename(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(after, std::filesystem::path(keep) / after.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
