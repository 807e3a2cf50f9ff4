// Scripted headless runs of build/game through the first screens: language, title, new game or
// continue, profile creation and the main menu. The scripts live in tests/data/scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "collection/capsules.h"
#include "game/description.h"
#include "game/game_run.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "platform/ini.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/save_data.h"

namespace {

using testing_game::fileBytes;
using testing_game::runHeadless;

// The process id keeps test processes that run at the same time apart, and `name` keeps the
// directories of one process apart. Emptying the directory first matters because a leftover save
// or config.ini would change which screen a run starts on.
std::filesystem::path freshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("ki_run_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The game's state in this process, on the data directory `dir`, with the start-up tables.
struct LocalGame {
  // Declared before `scope`, so it is built first and destroyed last. The constructor below
  // initialises it itself, so this default is not used there.
  platform::Engine engine{game::engineConfig()};
  shell::GlobalsScope scope;
  explicit LocalGame(const std::filesystem::path& dir)
      : engine(game::engineConfig(platform::EngineConfig{.headless = true, .data_dir = dir.string()})) {
    engine.log().setEcho(false);
    shell::__init_global();
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    scope.get().capsules = shell::createCapsuleData();
  }
};

// What a new game writes.
std::string newGameBytes() {
  const auto dir = freshDir("reference");
  {
    // The inner block destroys this game before the file is read back.
    LocalGame local(dir);
    // EXPECT, not ASSERT: a failing ASSERT returns without a value, which a function returning a
    // string does not allow.
    EXPECT_TRUE(shell::createNewSaveData());
  }
  std::string bytes = fileBytes(dir / shell::kSaveFileName);
  std::filesystem::remove_all(dir);
  return bytes;
}

// A played game: gold and a named profile, so a load shows in the dump and a new game differs.
void writePlayedSave(const std::filesystem::path& dir) {
  LocalGame local(dir);
  // A failing ASSERT leaves only this helper; the calling test carries on. The file is written
  // twice: here with a new game's values, then by saveData with the changed gold and name.
  ASSERT_TRUE(shell::createNewSaveData());
  local.scope.get().gameData->gold = 4321;
  local.scope.get().profile.name = "Ana";
  ASSERT_TRUE(shell::saveData());
}

// With a language stored, a run goes to the title screen without asking for one, so the scripts of
// the tests that call this can begin there.
void writeLanguage(const std::filesystem::path& dir) {
  platform::IniFile ini;
  ini.writeString("Config", "LANG", "ESP");
  ASSERT_TRUE(ini.save((dir / "config.ini").string()));
}

// GoogleTest builds a new fixture for each test, so each gets its own directory, named after the
// running test, and no save passes from one test to the next.
class FirstScreensRun : public ::testing::Test {
 protected:
  FirstScreensRun() : dir(freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
  ~FirstScreensRun() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// The runs share one directory and their order matters: the first leaves the config.ini that the
// second must find, and the played save replaces the new game's before the last run continues from
// it.
TEST_F(FirstScreensRun, FirstStartPicksSpanishAndANewGameThenTheNextStartContinues) {
  testing_game::GameRun first = runHeadless(dir, "first_run.script", 45);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.state["room"], "sala_menu_principal");
  EXPECT_EQ(first.state["shell"]["LANG"], "ESP");
  EXPECT_EQ(first.state["profile"]["name"], "User");
  // The child's file is compared with one made in this process, so a new save must hold nothing
  // that varies from run to run.
  EXPECT_EQ(fileBytes(dir / shell::kSaveFileName), newGameBytes());
  auto ini = platform::IniFile::load((dir / "config.ini").string());
  ASSERT_TRUE(ini);
  EXPECT_EQ(ini->readString("Config", "LANG", ""), "ESP");

  // The next start finds the language: the title screen follows the first frame, no input.
  const std::string config = fileBytes(dir / "config.ini");
  // An empty script name leaves `--script` off the command line.
  testing_game::GameRun peek = runHeadless(dir, "", 1);
  ASSERT_EQ(peek.status, 0) << peek.output;
  EXPECT_EQ(peek.state["room"], "sala_pantalla_inicio");
  EXPECT_EQ(fileBytes(dir / "config.ini"), config) << "nothing written";

  writePlayedSave(dir);
  testing_game::GameRun second = runHeadless(dir, "second_run_continue.script", 20);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(second.state["room"], "sala_menu_principal");
  EXPECT_EQ(second.state["gameData"]["gold"], 4321);
  EXPECT_EQ(second.state["profile"]["name"], "Ana");
}

TEST_F(FirstScreensRun, NewGameOverASaveAsksAndNoKeepsTheFile) {
  writeLanguage(dir);
  writePlayedSave(dir);
  // Read before the run, since the child works on this same file.
  const std::string before = fileBytes(dir / shell::kSaveFileName);
  testing_game::GameRun r = runHeadless(dir, "new_game_over_save_no.script", 25);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_pantalla_inicio");
  // A missing key counts as 0 instances, so the check holds whether the dump leaves the class out
  // or lists it with 0.
  EXPECT_EQ(r.state["instances"].value("ConfirmSubView", 0), 0) << "the question closed";
  EXPECT_EQ(fileBytes(dir / shell::kSaveFileName), before) << "byte for byte";
  EXPECT_TRUE(r.state["gameData"].is_null()) << "no game started or loaded";
}

TEST_F(FirstScreensRun, NewGameOverASaveByPointerYesRewritesItAndOpensProfileCreation) {
  writeLanguage(dir);
  writePlayedSave(dir);
  testing_game::GameRun r = runHeadless(dir, "new_game_over_save_yes.script", 20);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_create_profile");
  // Gold 4321 and the name "Ana" must be gone already, while the profile screen is still open.
  EXPECT_EQ(fileBytes(dir / shell::kSaveFileName), newGameBytes());
}

TEST_F(FirstScreensRun, AProfileTypedOnTheCreationScreenIsSaved) {
  writeLanguage(dir);
  testing_game::GameRun r = runHeadless(dir, "create_profile_typed.script", 160);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_menu_principal");
  EXPECT_EQ(r.state["profile"]["name"], "Kaelo");
  const std::string saved = fileBytes(dir / shell::kSaveFileName);
  // The closing zero byte makes the match end with the name, so "Kaelos" would not pass. The
  // std::string is needed: adding '\0' to a bare literal would only offset a pointer by 0.
  EXPECT_NE(saved.find(std::string("Kaelo") + '\0'), std::string::npos);
}

// The end position proves both wraps. If Up stopped at 0, the two Downs would end on 2; if Down
// stopped at 11, the index would stay 11.
TEST_F(FirstScreensRun, TheMainMenuWrapsBothWays) {
  writeLanguage(dir);
  testing_game::GameRun r = runHeadless(dir, "main_menu_wrap.script", 65);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_challenge") << "Up from entry 0 is 11, Down from 11 is 0, then 1";
  EXPECT_EQ(r.state["shell"]["principal_menu_index"], 1);
}

TEST_F(FirstScreensRun, ExitFromTheMainMenuEndsTheRunAtOnce) {
  writeLanguage(dir);
  // The limit of 300 lies far beyond the expected end, so frame 17 can only come from the exit
  // entry, number 11.
  testing_game::GameRun r = runHeadless(dir, "main_menu_exit.script", 300);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["frame"], 17) << "the frame that pressed Enter was the last";
  EXPECT_EQ(r.state["shell"]["principal_menu_index"], 11);
}

}  // namespace
