// The "missions" section of --dump-state: what a scripted run reads of the thousand missions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "modes/mission_fixture.h"
#include "modes/mission_rooms.h"

namespace {

using nlohmann::json;
using testing_modes::MissionTest;

// Parsing throws on malformed text, so this also checks that the dump is valid JSON. Whole objects
// are compared, so an extra or missing key in a mission fails as well.
TEST_F(MissionTest, DumpShowsNothingRunningOnANewGame) {
  const json j = json::parse(modes::missionsStateJson());
  EXPECT_TRUE(j["current_missions100_index"].is_null());
  EXPECT_TRUE(j["battle_result"].is_null());
  EXPECT_TRUE(j["running"].is_null());
  ASSERT_EQ(j["missions100"].size(), 5u);  // the four shown and the one they open
  EXPECT_EQ(j["missions100"][0], (json{{"unlocked", true}, {"rating", 0}}));
  EXPECT_EQ(j["missions100"][4], (json{{"unlocked", false}, {"rating", 0}}));
}

// Only entry 1 is unlocked by hand; entry 2 is expected open after the win. The running mission is
// still reported after the battle has ended, next to a result where 0 means won.
TEST_F(MissionTest, DumpShowsTheStartedMissionAndTheResult) {
  g().missions100[1].unlocked = true;
  enterList();
  openDetails(1);
  key(13);
  steps(1);
  battleEnds(true, 20);
  const json j = json::parse(modes::missionsStateJson());
  EXPECT_EQ(j["current_missions100_index"], 1);
  EXPECT_EQ(j["battle_result"], (json{{"time_left", 20}, {"result_battle", 0}}));
  EXPECT_EQ(j["running"], (json{{"titulo", "Invasion de Zorrith"}, {"selected_stage", 4}}));
  EXPECT_EQ(j["missions100"][1], (json{{"unlocked", true}, {"rating", 1}}));
  EXPECT_EQ(j["missions100"][2]["unlocked"], true);
}

}  // namespace
