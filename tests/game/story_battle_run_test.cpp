// Scripted headless runs of build/game through a story chapter's battle. The checked-in scripts
// walk from the title to the chapter. The chapter with fixed enemy stats is fought to its end with
// inputs appended here (a pad punch every 5 frames, the arrows in turn to leave the corners, Space
// now and then for the result screen) and comes back to the map; the hazard chapter plays its
// cinematic into room0, where the core fires at the player, who does nothing. Set STORY_SCREENSHOT to a
// folder to keep the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/game_run.h"
#include "game/run_pictures.h"
#include "game/story_save.h"

namespace {

using testing_game::GameRun;

struct RunDir {
  std::filesystem::path dir, shots;
  bool keep = false;
  explicit RunDir(const std::string& name) {
    dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const char* keep_in = std::getenv("STORY_SCREENSHOT");
    keep = keep_in != nullptr;
    shots = keep ? std::filesystem::path(keep_in) : dir;
    std::filesystem::create_directories(shots);
  }
  ~RunDir() {
    if (!keep) std::filesystem::remove_all(dir);
  }
};

// The checked-in road to the battle, then the fight's inputs from `from` to `to`, then `extra`
// lines; pictures are written under `shots`.
std::filesystem::path scriptWithFight(const RunDir& run, const std::string& road, long from, long to,
                                      const std::vector<std::string>& extra = {}) {
  const auto path = run.dir / "run.script";
  testing_game::copyScriptWithShotsIn(road, path, run.shots);
  std::vector<std::pair<long, std::string>> events;
  events.push_back({from - 30, "pad connect"});
  for (long f = from; f < to; f += 5) {
    events.push_back({f, "pad down 32771"});  // the punch button
    events.push_back({f + 2, "pad up 32771"});
  }
  for (long f = from + 1; f < to; f += 30) events.push_back({f, "key press 32"});
  const int arrows[] = {39, 40, 37, 38};
  int turn = 0;
  for (long f = from + 70; f < to; f += 400, ++turn) {
    events.push_back({f, "key down " + std::to_string(arrows[turn % 4])});
    events.push_back({f + 20, "key up " + std::to_string(arrows[turn % 4])});
  }
  for (const std::string& line : extra) {
    const auto space = line.find(' ');
    std::string rest = line.substr(space + 1);
    if (rest.rfind("screenshot ", 0) == 0) rest = "screenshot " + (run.shots / rest.substr(11)).string();
    events.push_back({std::stol(line.substr(0, space)), rest});
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::ofstream out(path, std::ios::app);
  for (const auto& [frame, what] : events) out << frame << " " << what << "\n";
  return path;
}

GameRun runScript(const RunDir& run, const std::filesystem::path& script, long frames) {
  return testing_game::runHeadless(run.dir, "", frames, "--script " + script.string());
}

const nlohmann::json* fighterOf(const nlohmann::json& state, int team) {
  for (const auto& f : state["fighters"])
    if (f["team"] == team) return &f;
  return nullptr;
}

// A picture of the battle: the HUD's clock is drawn.
platform::Image expectBattlePicture(const RunDir& run, const std::string& name) {
  platform::Image im = testing_game::runPicture(run.shots / name);
  EXPECT_GT(testing_game::clockDigits(im), 50) << name << ": the HUD";
  return im;
}

TEST(StoryBattleRun, TheChapterWithFixedEnemyStatsIsFoughtInTheStoryRoomAndEndsBackOnTheMap) {
  RunDir run("story_override_run");
  testing_game::writeStoryProgress(run.dir, {.saga = 7, .open_chapter = 3, .capsules = {72, 74}});  // Tharvak and Metal Quarrox owned
  const std::filesystem::path clean = run.dir / "clean";
  std::filesystem::create_directories(clean);
  for (const char* file : {"version3.sav", "config.ini"}) std::filesystem::copy_file(run.dir / file, clean / file);

  // In the fight: the story controller, and the boss at its chapter's 900 hit points.
  GameRun fight = runScript(run, scriptWithFight(run, "story_override_chapter.script", 330, 800,
                                                 {"700 screenshot story_override_battle.png"}),
                            720);
  ASSERT_EQ(fight.status, 0) << fight.output;
  ASSERT_TRUE(fight.state.is_object()) << fight.output;
  EXPECT_EQ(fight.state["room"], "battle_scenary_history");
  EXPECT_EQ(fight.state["story"]["history_data_selection"], nlohmann::json::parse(R"({"id": 7, "chapter": 3})"));
  const auto& control = fight.state["battle_control"];
  EXPECT_EQ(control["controller"], "HistoryBattleControl");
  EXPECT_EQ(control["battle_state"], 2) << "the fight is on";
  EXPECT_EQ(control["player2"], 77);
  const nlohmann::json* boss = fighterOf(fight.state, 1);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ((*boss)["id"], 77);
  EXPECT_EQ((*boss)["max_hp"], 900);
  // The fight is a few exchanges old: a ping-pong chain or two has landed (822 of 900 left as
  // the fighters play it now), still above the record's own 650 hit points.
  EXPECT_GT((*boss)["hp"].get<double>(), 800) << "no more than a few blows yet";
  expectBattlePicture(run, "story_override_battle.png");

  // The whole road: the fight ends, the result screen pays and leads back to the map.
  for (const char* file : {"version3.sav", "config.ini"})
    std::filesystem::copy_file(clean / file, run.dir / file, std::filesystem::copy_options::overwrite_existing);
  GameRun whole = runScript(run, scriptWithFight(run, "story_override_chapter.script", 330, 70000), 70000);
  ASSERT_EQ(whole.status, 0) << whole.output;
  ASSERT_TRUE(whole.state.is_object()) << whole.output;
  EXPECT_EQ(whole.state["room"], "sala_saga_map") << "the fight ended and the result screen led back";
  EXPECT_TRUE(whole.state["battle_control"].is_null());
  const std::string log = testing_game::fileBytes(run.dir / "run.log");
  const auto& row = whole.state["gameData"]["history_chapters"][7];
  // Won, the chapter has its stars and the next one opens; lost, it stays open and unwon. The
  // screen saves what it paid either way.
  EXPECT_NE(log.find("Saving data: "), std::string::npos) << "the result screen saved";
  if (row[3].get<int>() == 0) {
    EXPECT_EQ(row[4], 99) << "a loss opens nothing";
  } else {
    EXPECT_GE(row[3].get<int>(), 1);
    EXPECT_EQ(row[4], 0) << "the first win opens the next chapter";
  }
}

TEST(StoryBattleRun, TheHazardChapterPlaysItsCinematicThenFightsInRoom0UnderTheCoresRays) {
  RunDir run("story_hazard_run");
  testing_game::writeStoryProgress(run.dir, {.saga = 8, .open_chapter = 8, .capsules = {72, 74}});
  const std::filesystem::path clean = run.dir / "clean";
  std::filesystem::create_directories(clean);
  for (const char* file : {"version3.sav", "config.ini"}) std::filesystem::copy_file(run.dir / file, clean / file);
  const auto script = run.dir / "run.script";
  testing_game::copyScriptWithShotsIn("story_hazard_chapter.script", script, run.shots);
  {
    std::ofstream out(script, std::ios::app);
    out << "700 screenshot " << (run.shots / "story_hazard_cinematic.png").string() << "\n";
    out << "1600 screenshot " << (run.shots / "story_hazard_battle.png").string() << "\n";
  }

  GameRun cinematic = runScript(run, script, 700);
  ASSERT_EQ(cinematic.status, 0) << cinematic.output;
  ASSERT_TRUE(cinematic.state.is_object()) << cinematic.output;
  EXPECT_EQ(cinematic.state["room"], "sala_cinematic");
  EXPECT_EQ(cinematic.state["cinematic"]["timeline"], 241);
  EXPECT_EQ(cinematic.state["battle"]["battle_data"]["env_item"], 0);

  for (const char* file : {"version3.sav", "config.ini"})
    std::filesystem::copy_file(clean / file, run.dir / file, std::filesystem::copy_options::overwrite_existing);
  GameRun fight = runScript(run, script, 1610);
  ASSERT_EQ(fight.status, 0) << fight.output;
  ASSERT_TRUE(fight.state.is_object()) << fight.output;
  EXPECT_EQ(fight.state["room"], "room0");
  EXPECT_EQ(fight.state["story"]["history_data_selection"], nlohmann::json::parse(R"({"id": 8, "chapter": 8})"));
  EXPECT_EQ(fight.state["battle_control"]["controller"], "obj_battle_control") << "a chapter with a cinematic";
  EXPECT_EQ(fight.state["battle_control"]["battle_state"], 2);
  const auto& instances = fight.state["instances"];
  EXPECT_EQ(instances.value("QuarroxCoreBoss", 0), 1);
  EXPECT_GE(instances.value("CoreQuarroxRay", 0), 1) << "the core fires";
  const nlohmann::json* player = fighterOf(fight.state, 0);
  ASSERT_NE(player, nullptr);
  EXPECT_NE((*player)["state_name"], "DEFEAT") << "the fight is on (flying, or hurt by a ray or a punch)";
  EXPECT_GT((*player)["hp"].get<double>(), 0);
  testing_game::runPicture(run.shots / "story_hazard_cinematic.png");
  // The core's warning sign, red, stands in the top left corner while it fires.
  const platform::Image battle = expectBattlePicture(run, "story_hazard_battle.png");
  const auto red = [](testing_picture::Rgb p) { return p.r > 180 && p.g < 60 && p.b < 60; };
  EXPECT_GT(testing_picture::count(battle, {0, 0, 70, 70}, red), 100) << "the hazard's warning";
}

}  // namespace
