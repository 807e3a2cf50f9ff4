// A scripted headless melee fight driven by the keys: the human's fighter flies to a standing
// fighter, throws a full combo of eight punches, blocks a light punch, throws the charged punch
// and a ping-pong chain, is flown to the fighter again and knocks it out with a second charged
// punch and chain. Set MELEE_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_run.h"
#include "game/run_pictures.h"

namespace {

int countOf(const std::string& log, const std::string& line) {
  std::istringstream in(log);
  int n = 0;
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

TEST(MeleeRun, TheHumanCombosBlocksAndKnocksOutAStandingFighterByTheKeys) {
  const auto dir = std::filesystem::temp_directory_path() / ("melee_run_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const char* keep = std::getenv("MELEE_SCREENSHOT");
  const std::filesystem::path shots = keep ? std::filesystem::path(keep) : dir;

  const std::vector<std::string> pictures =
      testing_game::copyScriptWithShotsIn("melee_run.script", dir / "run.script", shots);

  testing_game::GameRun run = testing_game::runHeadless(
      dir, "", 845,
      "--battle " + std::string(GAME_TEST_DATA) + "/battles/melee.json --script " + (dir / "run.script").string());
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.state.is_object());

  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["state_name"], "WINNER");
  EXPECT_EQ(fighters[0]["hp"], fighters[0]["max_hp"]) << "the one punch it met was blocked";
  EXPECT_EQ(fighters[1]["state_name"], "DEFEAT");
  EXPECT_EQ(fighters[1]["hp"], 0);

  const std::string log = testing_game::fileBytes(dir / "run.log");
  EXPECT_EQ(countOf(log, "El jugador cambia estado de VOLANDO a PUNCH"), 8) << "the full combo";
  EXPECT_EQ(countOf(log, "El jugador cambia estado de VOLANDO a BLOCK"), 1);
  EXPECT_EQ(countOf(log, "El jugador cambia estado de BLOCK a VOLANDO"), 1) << "released, not hurt";
  EXPECT_EQ(countOf(log, "El jugador cambia estado de VOLANDO a HIPER_PUNCH"), 2);
  EXPECT_GE(countOf(log, "El jugador cambia estado de VOLANDO a PINGPONG_PUNCH"), 10) << "a chain of nine and more";
  EXPECT_EQ(countOf(log, "La maquina cambia estado de HIPERDAMAGED a DEFEAT"), 1);

  ASSERT_EQ(pictures.size(), 4u);
  for (const char* fighting : {"combo.png", "block.png", "ping_pong.png"})
    EXPECT_GT(testing_game::clockDigits(testing_game::runPicture(shots / fighting)), 50) << fighting << ": the HUD";
  // After the knock-out the end menu stands where the HUD was: its orange entries on the left.
  const platform::Image out = testing_game::runPicture(shots / "knocked_out.png");
  EXPECT_EQ(testing_game::clockDigits(out), 0) << "the HUD has gone";
  const auto orange = [](testing_picture::Rgb p) { return p.r > 200 && p.g > 90 && p.g < 200 && p.b < 110; };
  EXPECT_GT(testing_picture::count(out, {0, 610, 640, 930}, orange), 100) << "the end menu's entries";
  if (!keep) std::filesystem::remove_all(dir);
}

}  // namespace

// Fighters do not push apart, so flying onto a standing fighter is an ordinary position: a string
// thrown from there lands whole, as one thrown from 25 px short does. Fighter 0 hits for 2.
TEST(MeleeRun, AStringThrownFromPointBlankLandsEveryBlow) {
  for (const char* script : {"point_blank.script", "point_blank_short.script"}) {
    const auto dir = std::filesystem::temp_directory_path() / ("point_blank_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const testing_game::GameRun run = testing_game::runHeadless(
        dir, script, 300, "--battle " + std::string(GAME_TEST_DATA) + "/battles/point_blank.json");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto& fighters = run.state["fighters"];
    ASSERT_EQ(fighters.size(), 2u);
    const std::string log = testing_game::fileBytes(dir / "run.log");
    EXPECT_EQ(countOf(log, "El jugador cambia estado de VOLANDO a PUNCH"), 8) << script;
    EXPECT_EQ(fighters[1]["hp"], 500 - 8 * 2) << script;
    std::filesystem::remove_all(dir);
  }
}

// The easy computer against a player who does nothing (seed 1) flies onto the player and, from
// frame 248 on, punches it from 7 px: those punches land.
TEST(MeleeRun, TheComputersPunchesFromPointBlankLand) {
  const auto dir = std::filesystem::temp_directory_path() / ("duel_point_blank_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const testing_game::GameRun run = testing_game::runHeadless(
      dir, "", 352, "--seed 1 --battle " + std::string(GAME_TEST_DATA) + "/battles/duel_point_blank.json");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto& fighters = run.state["fighters"];
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_LT(fighters[0]["hp"].get<double>(), 448) << "the hit points the player had at frame 248";
  std::filesystem::remove_all(dir);
}
