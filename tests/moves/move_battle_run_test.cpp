// A headless --battle run that plays 63 by its `moves` entry: the human's fighter flies in and
// plays its ultimate, the computer loses 111 hit points, and both are free at the end with the
// move's timeline, flag and last moment in the dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/game_run.h"

namespace {

TEST(MoveBattleRun, AMovesEntryPlaysTheUltimateInABattle) {
  const auto dir = std::filesystem::temp_directory_path() / ("move_run_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  testing_game::GameRun run =
      testing_game::runHeadless(dir, "", 420, "--battle " + std::string(GAME_TEST_DATA) + "/battles/lanzik_ult.json");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["timeline"], 63);
  EXPECT_EQ(fighters[0]["last_moment"], 26);
  EXPECT_EQ(fighters[0]["timeline_running"], false);
  EXPECT_EQ(fighters[0]["state_name"], "VOLANDO");
  EXPECT_EQ(fighters[1]["state_name"], "VOLANDO");
  EXPECT_EQ(fighters[1]["max_hp"].get<double>() - fighters[1]["hp"].get<double>(), 111);
  std::filesystem::remove_all(dir);
}

}  // namespace
