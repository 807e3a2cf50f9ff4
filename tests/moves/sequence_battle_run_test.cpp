// A headless battle whose two intros both play sequences and hand the battle on while they play:
// each ends once, and nothing of either is left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/game_run.h"

namespace {

TEST(SequenceBattleRun, TwoIntroSequencesEachEndOnceAndLeaveNothing) {
  const auto dir = std::filesystem::temp_directory_path() / ("sequence_run_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string battle = "--battle " + std::string(GAME_TEST_DATA) + "/battles/sequence_intros.json";
  // Record 77's intro plays sequence 10 and record 61's sequence 24.
  testing_game::GameRun run = testing_game::runHeadless(dir, "", 400, battle);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* object : {"SequenceManager", "SequenceElement", "SequenceTarget", "SequencePlayerReset",
                             "SequenceTrackCamera"})
    EXPECT_EQ(run.state["instances"].value(object, 0), 0) << object;
  for (const auto& fighter : run.state["fighters"]) EXPECT_EQ(fighter["state_name"], "VOLANDO");
  std::ifstream log(dir / "run.log");
  std::stringstream text;
  text << log.rdbuf();
  const std::string end = "¡La secuencia terminó!";
  int ends = 0;
  for (size_t at = text.str().find(end); at != std::string::npos; at = text.str().find(end, at + 1)) ++ends;
  EXPECT_EQ(ends, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
