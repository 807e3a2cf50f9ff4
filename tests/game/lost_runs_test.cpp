// Scripted headless runs of build/game, one per mode: from a new game through the mode's menus into
// its fight, the player holding still until the computer knocks it out, and on to the mode's next
// screen, checked through --dump-state; then a second start continues the save and finds the
// loss counted and whatever the battle paid. The scripts press their way out of the end menu and the
// story's result screen repeatedly from a safe frame on, so a fight that lasts longer or shorter
// needs no change. Set LOST_RUNS_SCREENSHOT to a folder to keep the pictures the scripts take.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game_run.h"
#include "game/run_pictures.h"
#include "platform/ini.h"

namespace {

using nlohmann::json;
using testing_game::GameRun;

struct LostRun {
  const char* name;
  const char* script;
  long frames;
  const char* room;  // the mode's next screen
  testing_picture::Rect text;  // where a line of that screen's text stands in the run's last picture
  int battle_type;
  std::function<void(const json&)> check;  // the mode's records after the loss
};

void PrintTo(const LostRun& r, std::ostream* os) { *os << r.name; }

std::filesystem::path freshDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("ki_lost_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  platform::IniFile ini;
  ini.writeString("Config", "LANG", "ESP");
  EXPECT_TRUE(ini.save((dir / "config.ini").string()));
  return dir;
}

// Runs a checked-in script on a new game, its pictures written under `shots`.
GameRun runScript(const std::filesystem::path& dir, const std::string& script, long frames,
                  const std::filesystem::path& shots, std::vector<std::string>* pictures) {
  *pictures = testing_game::copyScriptWithShotsIn(script, dir / "run.script", shots);
  return testing_game::runHeadless(dir, "", frames, "--seed 3 --script " + (dir / "run.script").string());
}

class LostRuns : public ::testing::TestWithParam<LostRun> {};

TEST_P(LostRuns, AStillPlayerLosesAndTheModeGoesOnToItsNextScreen) {
  const LostRun& c = GetParam();
  const auto dir = freshDir(c.name);
  const char* keep = std::getenv("LOST_RUNS_SCREENSHOT");
  const std::filesystem::path shots = keep ? std::filesystem::path(keep) / c.name : dir;
  std::filesystem::create_directories(shots);

  std::vector<std::string> pictures;
  const GameRun run = runScript(dir, c.script, c.frames, shots, &pictures);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.state.is_object()) << run.output;
  EXPECT_EQ(run.state["room"], c.room);
  EXPECT_EQ(run.state["battle"]["battle_type"], c.battle_type);
  EXPECT_EQ(run.state["missions"]["battle_result"]["result_battle"], 1) << "the computer dealt the last blow";
  EXPECT_TRUE(run.state["fighters"].empty()) << "the battle room has gone";
  c.check(run.state);
  EXPECT_EQ(run.state["profile"]["losses"], 1) << "the loss is counted";
  EXPECT_EQ(run.state["profile"]["wins"], 0);

  // The next start continues the save: the loss and the pay were written.
  const GameRun next = testing_game::runHeadless(dir, "second_run_continue.script", 20);
  ASSERT_EQ(next.status, 0) << next.output;
  ASSERT_TRUE(next.state.is_object()) << next.output;
  EXPECT_EQ(next.state["room"], "sala_menu_principal");
  EXPECT_EQ(next.state["profile"], run.state["profile"]);
  EXPECT_EQ(next.state["gameData"]["gold"], run.state["gameData"]["gold"]);

  ASSERT_FALSE(pictures.empty());
  platform::Image last;
  for (const auto& name : pictures) last = testing_game::runPicture(shots / name);
  // The last is taken on the next screen: its text stands where that screen writes it.
  EXPECT_GT(testing_picture::count(last, c.text, [](testing_picture::Rgb p) { return p.sum() > 600; }), 100)
      << pictures.back();
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, LostRuns,
    ::testing::Values(
        LostRun{"duel", "duel_lost.script", 14000, "sala_menu_principal", {105, 885, 855, 930}, 0,
                [](const json& s) { EXPECT_EQ(s["profile"]["exp"], 25) << "a lost duel still pays its experience"; }},
        LostRun{"points_duel", "points_duel_lost.script", 14000, "sala_menu_principal", {105, 885, 855, 930}, 1,
                [](const json& s) { EXPECT_EQ(s["profile"]["exp"], 0) << "the points duel pays nothing"; }},
        LostRun{"tower", "tower_lost.script", 16000, "sala_challenge_selvu_menu", {545, 275, 1375, 330}, 5,
                [](const json& s) {
                  EXPECT_EQ(s["tower"]["next_round"], 1);
                  EXPECT_EQ(s["tower"]["actual_result"], 1);
                }},
        LostRun{"missions", "missions_lost.script", 14000, "sala_challenge_mision1000", {96, 272, 172, 488}, 5,
                [](const json& s) {
                  const auto& m = s["missions"];
                  EXPECT_EQ(m["current_missions100_index"], 0);
                  EXPECT_EQ(m["missions100"][0]["rating"], 0) << "a loss rates nothing";
                  EXPECT_EQ(m["missions100"][1]["unlocked"], false);
                }},
        LostRun{"survival", "survival_lost.script", 17000, "sala_survival", {725, 665, 1192, 712}, 6,
                [](const json& s) {
                  const auto& run = s["survival"]["survival_data"];
                  EXPECT_EQ(run["result"], 1);
                  EXPECT_EQ(run["current_wave"], 0);
                  EXPECT_TRUE(run["team_hp_remaining"].is_null()) << "a loss carries no hit points";
                }},
        LostRun{"martial", "martial_lost.script", 20000, "sala_tournament_general_view", {717, 140, 1195, 203}, 2,
                [](const json& s) {
                  const auto& t = s["shell"]["tournament_data"];
                  EXPECT_EQ(t["actual_result"], 1);
                  EXPECT_EQ(t["actual_round"], 4) << "a lost battle still halves the round";
                  EXPECT_EQ(s["profile"]["exp"], 0);
                }},
        LostRun{"nexol", "nexol_lost.script", 22000, "sala_nexol_tournament_view", {795, 186, 1137, 243}, 7,
                [](const json& s) {
                  const auto& n = s["nexol"]["data"];
                  EXPECT_EQ(n["actual_result"], 1);
                  EXPECT_EQ(n["actual_round"], 8) << "a lost battle leaves the round";
                  EXPECT_EQ(s["gameData"]["gold"], 0);
                }},
        LostRun{"story", "story_lost.script", 15000, "sala_saga_map", {378, 278, 582, 372}, 4,
                [](const json& s) {
                  EXPECT_EQ(s["story"]["history_data_selection"]["chapter"], 0);
                  EXPECT_EQ(s["gameData"]["gold"], 150) << "a lost chapter still pays";
                  EXPECT_EQ(s["profile"]["exp"], 25);
                  EXPECT_EQ(s["gameData"]["history_chapters"][0][0], 0) << "the chapter stays open, unwon";
                }}),
    [](const ::testing::TestParamInfo<LostRun>& info) { return std::string(info.param.name); });

// Training cannot be lost by holding still: the computer makes no decisions there, and the clock
// running out ends nothing, so the fight is still on with both fighters untouched.
TEST(LostRunsTraining, AStillPlayerIsNeverKnockedOutAndTheFightOutlastsTheClock) {
  const auto dir = freshDir("training");
  const GameRun run = testing_game::runHeadless(dir, "training_held.script", 9000, "--seed 3");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.state.is_object()) << run.output;
  EXPECT_EQ(run.state["room"], "room0");
  EXPECT_EQ(run.state["battle"]["battle_type"], 3);
  const auto& control = run.state["battle_control"];
  EXPECT_EQ(control["battle_state"], 2) << "still fighting";
  EXPECT_EQ(control["time"], 0);
  ASSERT_EQ(run.state["fighters"].size(), 2u);
  for (const auto& f : run.state["fighters"]) {
    EXPECT_EQ(f["hp"], f["max_hp"]) << f["object"];
    EXPECT_EQ(f["state_name"], "VOLANDO") << f["object"];
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
