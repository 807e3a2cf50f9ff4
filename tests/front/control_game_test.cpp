// Start-up: the global initialisation, the start-up controller and its challenge methods.
#include <gtest/gtest.h>

#include "front/control_game.h"
#include "game/game.h"
#include "shell/game_fixture.h"

namespace {

using namespace testing_shell;

// Each test gets fresh globals and an engine that is already set up and started, so the controller
// exists before the test body runs. Members are destroyed in reverse order, so the engine goes
// first, while the globals it uses still stand.
class StartUp : public ::testing::Test {
 protected:
  StartUp() : run("startup") {
    game::setup(run.engine);
    run.engine.start();
  }
  shell::Globals& g() { return scope.get(); }
  front::obj_control_game& controller() { return *front::controlGame(); }

  shell::GlobalsScope scope;  // before the engine: the controller's events use the globals
  EngineInTempDir run;
};

// The sizes are exact, so a record added to or removed from one of these tables must be matched
// here.
TEST_F(StartUp, BuildsTheTablesAndTheStartUpGlobals) {
  ASSERT_NE(front::controlGame(), nullptr);
  EXPECT_EQ(controller().depth, -100);
  EXPECT_EQ(g().character.size(), 130u);
  EXPECT_EQ(g().sagas_data.size(), 14u);
  EXPECT_EQ(g().capsules.size(), 169u);
  EXPECT_EQ(g().profile, shell::createProfile("", 0));
  EXPECT_TRUE(g().DEBUG_MODE);
  EXPECT_TRUE(g().show_battle_dialogues);
  EXPECT_EQ(g().principal_menu_index, 0);
  EXPECT_EQ(g().battle_type, 0);
  EXPECT_EQ(g().ostrivan_balls, std::vector<int>(7, 0));
  EXPECT_EQ(g().battle_data.dificult, 1);
  EXPECT_EQ(g().battle_data.max_player_to_select, 5);
  EXPECT_TRUE(g().battle_data.intro_enabled);
  EXPECT_EQ(g().battle_data.env_item, -1);
  EXPECT_EQ(g().battle_data.max_time, 200);
  EXPECT_EQ(g().history_data_selection.id, 0);
  EXPECT_EQ(g().history_data_selection.chapter, 0);
  for (const auto& side : g().team) EXPECT_EQ(side, std::vector<int>(5, shell::kNoFighter));
  EXPECT_FALSE(controller().challenge_mode);
  EXPECT_FALSE(controller().challenge_data);
  EXPECT_FALSE(g().gameData) << "no game exists before the title screen";
  EXPECT_EQ(g().mobile_device_config, shell::createMobileDeviceConfig());
  EXPECT_EQ(g().preferences, shell::createPreferences());
}

// A controller created again would have another id, and start-up run again would reset the profile
// name, so the test compares the one and plants a marker in the other.
TEST_F(StartUp, OneControllerForTheWholeRun) {
  run.engine.rooms().add({.name = "elsewhere"});
  run.engine.gotoRoom("elsewhere");
  run.engine.step();
  ASSERT_NE(front::controlGame(), nullptr) << "it survives a room change";
  const int id = controller().id();
  g().profile.name = "kept";
  run.engine.gotoRoom("sala_language");
  run.engine.step();
  EXPECT_EQ(run.engine.world().count<front::obj_control_game>(), 1);
  EXPECT_EQ(controller().id(), id);
  EXPECT_EQ(g().profile.name, "kept") << "re-entering the first room builds nothing again";
}

// Key 104 adds one and key 103 takes one away, so the four presses count 1, 2, 1, 2. The wheel
// then takes two and gives one back, which ends at 1.
TEST_F(StartUp, DebugCounterFollowsTheWheelAndNumpadSevenAndEight) {
  platform::Input& input = run.engine.input();
  for (int vk : {104, 104, 103, 104}) {
    // Press and release each get their own step, so the second 104 in a row arrives as a new press
    // and not as a key still held.
    input.keyEvent(vk, true);
    run.engine.step();
    input.keyEvent(vk, false);
    run.engine.step();
  }
  EXPECT_EQ(g().variableDebugg, 2);
  input.mouseWheel(-1);
  run.engine.step();
  input.mouseWheel(-1);
  run.engine.step();
  input.mouseWheel(+1);
  run.engine.step();
  EXPECT_EQ(g().variableDebugg, 1);
}

// The second argument decides the team size: 1 gives 2, 5 gives 3 and -3 gives 1, so values far
// out of range still end between 1 and 3. The third picks the length of the tower: 0, 1 and 2 give
// 5, 7 and 10 rounds.
TEST_F(StartUp, TowerChallengeDealsTheFightersIntoRounds) {
  controller().createSelvuChallengeData({10, 11, 12, 13}, 1, 0);
  ASSERT_EQ(controller().challenge_mode, shell::ChallengeMode::TOWER);
  const auto& tower = std::get<shell::SelvuChallengeData>(*controller().challenge_data);
  EXPECT_EQ(tower.player_in_team, 2);
  EXPECT_EQ(tower.enemies_per_round, 2);
  EXPECT_EQ(tower.max_rounds, 5);
  // Fighters are dealt in order, two to a round here. Rounds left without fighters stay in the
  // list as empty ones, so the list is as long as max_rounds.
  EXPECT_EQ(tower.enemies, (std::vector<std::vector<int>>{{10, 11}, {12, 13}, {}, {}, {}}));
  EXPECT_TRUE(tower.players.empty());
  EXPECT_EQ(tower.next_round, 0);
  EXPECT_EQ(tower.actual_result, 2);
  EXPECT_EQ(g().battle_data.dificult, 0);
  EXPECT_EQ(g().battle_data.max_player_to_select, 2);

  controller().createSelvuChallengeData({1, 2, 3, 4, 5, 6, 7}, 5, 2);
  const auto& hard = std::get<shell::SelvuChallengeData>(*controller().challenge_data);
  EXPECT_EQ(hard.player_in_team, 3);
  EXPECT_EQ(hard.max_rounds, 10);
  // Seven fighters dealt by three make {1, 2, 3}, {4, 5, 6} and then {7}.
  EXPECT_EQ(hard.enemies[2], (std::vector<int>{7})) << "a round may be short";
  controller().createSelvuChallengeData({1}, -3, 1);
  EXPECT_EQ(std::get<shell::SelvuChallengeData>(*controller().challenge_data).max_rounds, 7);
  EXPECT_EQ(std::get<shell::SelvuChallengeData>(*controller().challenge_data).player_in_team, 1);
}

TEST_F(StartUp, MissionChallengeSharesTheScreensRecord) {
  auto record = std::make_shared<shell::Mission1000Record>();
  record->titulo = "Mision 1";
  controller().createMision1000ChallengeData(record);
  ASSERT_EQ(controller().challenge_mode, shell::ChallengeMode::MISSION_1000);
  record->selected_stage = 4;  // added by the screen after the call
  // The stage is read through the pointer the controller holds; a copy taken at the call would not
  // show the later change.
  EXPECT_EQ(std::get<std::shared_ptr<shell::Mission1000Record>>(*controller().challenge_data)->selected_stage, 4);
}

// Only ratings 1 to 5 have a letter; 0, 6 and -1, just outside that range, give a dash.
TEST_F(StartUp, MissionRatingLetters) {
  const char* letters[] = {"-", "D", "C", "B", "A", "Z", "-"};
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(controller().missionRatingToString(r), letters[r]) << r;
  EXPECT_EQ(controller().missionRatingToString(-1), "-");
}

}  // namespace

namespace {

// Each section is a function that builds its text when called, so the name set after the section
// was looked up still appears in the dump.
TEST_F(StartUp, StateDumpShowsTheProfileAndNoGameYet) {
  const auto& sections = run.engine.stateSections();
  ASSERT_TRUE(sections.count("profile"));
  ASSERT_TRUE(sections.count("gameData"));
  EXPECT_EQ(sections.at("gameData")(), "null");
  g().profile.name = "Ana";
  EXPECT_NE(sections.at("profile")().find("\"name\":\"Ana\""), std::string::npos);
}

}  // namespace
