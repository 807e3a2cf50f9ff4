// A scripted headless battle in the arena: the human's fighter flies to the other with a boost,
// charges, boosts again, and hit masks placed by the script knock the other out twice: the first
// tags out through its exit timeline and its team mate comes in, the second lies on the floor and
// the human's fighter wins. Set KNOCKOUT_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_run.h"
#include "game/run_pictures.h"

namespace {

using testing_game::GameRun;

std::vector<std::string> stateChanges(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("cambia estado de") != std::string::npos) lines.push_back(line);
  return lines;
}

TEST(KnockOutRun, TheHumanFliesChargesBoostsAndKnocksOutBothOfTheOtherSide) {
  const auto dir = std::filesystem::temp_directory_path() / ("knockout_run_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const char* keep = std::getenv("KNOCKOUT_SCREENSHOT");
  const std::filesystem::path shots = keep ? std::filesystem::path(keep) : dir;

  // The checked-in script names its pictures; they are written under `shots`.
  const std::vector<std::string> pictures =
      testing_game::copyScriptWithShotsIn("knockout_run.script", dir / "run.script", shots);

  GameRun run = testing_game::runHeadless(dir, "", 575,
                                          "--battle " + std::string(GAME_TEST_DATA) + "/battles/knockout.json --script " +
                                              (dir / "run.script").string());
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.state.is_object());

  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["state_name"], "WINNER");
  EXPECT_EQ(fighters[0]["paused"], true) << "the winner is held from the last knock-out";
  EXPECT_EQ(fighters[1]["id"], 61) << "the team mate came in";
  EXPECT_EQ(fighters[1]["slot"], 1);
  EXPECT_EQ(fighters[1]["state_name"], "DEFEAT");
  EXPECT_EQ(fighters[1]["hp"], 0);
  EXPECT_EQ(fighters[1]["y"], 1482) << "lying on the floor, whose top is at 1530";

  const std::vector<std::string> expected = {
      "El jugador cambia estado de INTRO a VOLANDO",
      "La maquina cambia estado de INTRO a VOLANDO",
      "El jugador cambia estado de VOLANDO a CARGA",
      "El jugador cambia estado de CARGA a VOLANDO",
      "La maquina cambia estado de VOLANDO a HIPERDAMAGED",
      "La maquina cambia estado de HIPERDAMAGED a VOLANDO",
      "La maquina cambia estado de VOLANDO a HIPERDAMAGED",
      "La maquina cambia estado de HIPERDAMAGED a DEFEAT",
      "La maquina cambia estado de DEFEAT a CHANGING_PLAYER",
      "La maquina cambia estado de CHANGING_PLAYER a VOLANDO",
      "La maquina cambia estado de VOLANDO a HIPERDAMAGED",
      "La maquina cambia estado de HIPERDAMAGED a DEFEAT",
      "El jugador cambia estado de STOPPED a WINNER",
  };
  EXPECT_EQ(stateChanges(testing_game::fileBytes(dir / "run.log")), expected);

  ASSERT_EQ(pictures.size(), 6u);
  // The HUD stands through the fight and goes with the last knock-out.
  for (const auto& name : pictures) {
    const long digits = testing_game::clockDigits(testing_game::runPicture(shots / name));
    if (name == "end.png") {
      EXPECT_EQ(digits, 0) << name;
    } else {
      EXPECT_GT(digits, 50) << name;
    }
  }
  if (!keep) std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A story battle in which the computer's ping-pong hit knocks out the player's first member, 94,
// between frames 2,500 and 3,000 of seed 6 (the computer in PINGPONG_PUNCH as it falls): the
// computer flies and fights on rather than standing in its ping-pong pose for good, and a hit
// still due does not strike the fallen fighter a second time, which knocked it out again and
// carried off the next member with it.
TEST(KnockOutRun, AKnockOutDuringAPingPongHitLeavesTheWinnerFreeAndTheNextMemberIn) {
  const auto dir = std::filesystem::temp_directory_path() / ("pingpong_knockout_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const GameRun run = testing_game::runHeadless(
      dir, "", 3000,
      "--seed 6 --battle " + std::string(GAME_TEST_DATA) + "/battles/story_pingpong_knockout.json");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["id"], 59) << "the member after 94";
  EXPECT_NE(fighters[1]["state_name"], "PINGPONG_PUNCH");
  const std::string log = testing_game::fileBytes(dir / "run.log");
  EXPECT_EQ(log.find("El jugador cambia estado de CHANGING_PLAYER a HIPERDAMAGED"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
