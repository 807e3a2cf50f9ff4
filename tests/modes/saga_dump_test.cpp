/*
 * Checks the saga table in its JSON form, as text returned by a call and as output of the game's
 * command line. Two tests parse a dump and pin its size, sample values and the keys a mission may
 * carry. Another changes the live table first, to show that dumping neither reads nor resets it.
 * The last runs the game binary and compares its output with the direct call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "modes/saga_json.h"
#include "shell/globals.h"

namespace {

using nlohmann::json;

TEST(SagaDump, ListsEverySagaWithItsMissions) {
  json table = json::parse(modes::dumpSagaTable());
  ASSERT_TRUE(table.is_array());
  ASSERT_EQ(table.size(), 14u);
  size_t missions = 0;
  for (size_t id = 0; id < table.size(); ++id) {
    const json& saga = table[id];
    // The position in the array is also the saga's id, which the lookups by index below rely on.
    EXPECT_EQ(saga["id"], id);
    EXPECT_EQ(saga["load_script"], "loadMissionData");
    for (const char* key : {"name", "frame", "locked", "optional_scale", "missions"}) {
      EXPECT_TRUE(saga.contains(key)) << key;
    }
    missions += saga["missions"].size();
  }
  EXPECT_EQ(missions, 159u);
  EXPECT_EQ(table[5]["name"], "El Padre de Tarquo");
  EXPECT_EQ(table[1]["locked"], true);
  EXPECT_EQ(table[6]["optional_scale"], 4.0);
  EXPECT_TRUE(table[13]["missions"].empty());
}

TEST(SagaDump, AMissionShowsOnlyTheKeysItHas) {
  json table = json::parse(modes::dumpSagaTable());
  const json& no_reward = table[4]["missions"][0];
  EXPECT_FALSE(no_reward.contains("reward"));
  EXPECT_FALSE(no_reward.contains("cinematic"));
  // An unset reward leaves the key out, as in the mission above, while an empty list is still
  // written as [].
  EXPECT_EQ(table[0]["missions"][3]["reward"], json::array());

  const json& first = table[0]["missions"][0];
  EXPECT_EQ(first["cinematic"], 352);
  EXPECT_EQ(first["title"], "La llegada de Ulgrend");

  const json& core = table[8]["missions"][8];
  EXPECT_EQ(core["env_item"], 0);
  EXPECT_EQ(core["initial_position"], 1);

  const json& tharvak = table[7]["missions"][3];
  EXPECT_EQ(tharvak["intro_enabled"], true);
  EXPECT_EQ(tharvak["enemy_stats"], json::parse(R"([{"hp": 900, "attack": 3, "defense": 18}])"));

  for (const json& saga : table) {
    for (const json& m : saga["missions"]) {
      EXPECT_FALSE(m.contains("enemy_levels"));
      EXPECT_FALSE(m.contains("victory_conditions"));
      for (const char* key : {"title", "details", "card", "players", "cpu_rival", "scenary", "soundtrack", "dificult"}) {
        EXPECT_TRUE(m.contains(key)) << key;
      }
    }
  }
}

TEST(SagaDump, LeavesTheRunningGamesTableAlone) {
  shell::GlobalsScope scope;
  modes::createSagaData();
  // Differs from the built-in table on purpose: the dump must still say locked, and the live entry
  // must stay open afterwards.
  scope.get().sagas_data[1].locked = false;
  json table = json::parse(modes::dumpSagaTable());
  EXPECT_EQ(table[1]["locked"], true);
  EXPECT_FALSE(shell::global().sagas_data[1].locked);
}

TEST(SagaDump, CommandLinePrintsTheTable) {
  std::string command = std::string(GAME_BINARY) + " --dump-table sagas";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // The pipe is read to its end before closing, so the child cannot block on a full pipe. pclose
  // then waits for it and returns its exit status.
  ASSERT_EQ(pclose(pipe), 0);
  EXPECT_EQ(json::parse(out), json::parse(modes::dumpSagaTable()));
}

}  // namespace
