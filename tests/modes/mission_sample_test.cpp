// A sample of chapters written down again from the mission tables, column by column,
// to catch a slip in the data files.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modes/saga_data.h"

namespace {

using modes::loadMissionData;
using shell::MissionRecord;

// One line of the tables. The cinematic stays optional, while `initial_position` and `env_item`
// hold what the record's readers answer, so a chapter without those keys is written with 0 and -1.
struct Row {
  int saga;
  int chapter;
  std::vector<int> team;
  std::vector<int> opponents;
  int stage;
  std::string music;
  int diff;
  std::vector<int> reward;  // empty for "–"
  std::optional<int> cinematic;
  int initial_position;
  int env_item;
};

// Short names for the music tags keep the sample's rows readable. They are the same five tags that
// the chapters are counted by in the test of the keys.
const char* const M1 = "_37__Ostrivan_Ball_WQ_Battle_Theme";
const char* const M2 = "sndtrck_Super_Warrior_Skirmish";
const char* const M3 = "snd_main_menu";
const char* const M4 = "sndtrck_Edge_of_the_Galaxy__vs_Ulgrend";
const char* const M5 = "_42__First_Assault_on_Morkon";

// Values go by position, in the order of the fields of Row. The row for saga 8 chapter 8 ends in
// 241, 1, 0: it has a cinematic, a start position and an environment item, where most rows end in
// {}, 0, -1.
const std::vector<Row> kSample = {
    {0, 1, {0}, {1}, 7, M1, 0, {2, 134}, {}, 0, -1},
    {0, 5, {2, 3, 4, 5}, {2, 3, 4, 5}, 9, M1, 1, {}, {}, 0, -1},
    {0, 14, {6, 2, 8}, {15}, 7, M1, 2, {14, 0}, {}, 0, -1},
    {1, 13, {33}, {17}, 8, M1, 2, {21}, {}, 0, -1},
    {1, 22, {20}, {38}, 10, M2, 2, {25, 4}, 151, 1, -1},
    {2, 3, {69}, {73}, 2, M1, 1, {56, 133}, {}, 0, -1},
    {3, 0, {46}, {25}, 7, M2, 0, {15}, 27, 0, -1},
    {3, 31, {45}, {56, 56, 56}, 13, M1, 1, {38}, {}, 0, -1},
    {3, 36, {47}, {52}, 7, M1, 1, {71, 131}, {}, 0, -1},
    {4, 7, {6, 2}, {84, 85, 86}, 1, M1, 2, {}, {}, 0, -1},
    {4, 16, {20}, {88}, 14, M2, 2, {66, 73}, {}, 0, -1},
    {5, 0, {82, 81, 80}, {79, 79}, 17, M1, 0, {62}, {}, 0, -1},
    {6, 5, {0, 1}, {97, 95, 96}, 22, M1, 2, {80}, {}, 0, -1},
    {7, 3, {42, 49, 44, 47}, {77}, 18, M2, 2, {57}, {}, 0, -1},
    {8, 3, {42, 49}, {90}, 8, M3, 2, {}, {}, 0, -1},
    {8, 4, {42, 49}, {90, 90, 90}, 8, M4, 2, {}, {}, 0, -1},
    {8, 8, {42, 49}, {91}, 11, M4, 2, {69, 137}, 241, 1, 0},
    {9, 7, {105}, {53, 52}, 21, M2, 2, {127, 6}, {}, 0, -1},
    {10, 12, {120}, {99}, 22, M5, 1, {147, 158}, {}, 0, -1},
    {10, 19, {121}, {125}, 16, M5, 2, {}, 58, 0, -1},
};

TEST(MissionSample, EveryColumnMatchesTheTables) {
  for (const Row& row : kSample) {
    SCOPED_TRACE("saga " + std::to_string(row.saga) + " chapter " + std::to_string(row.chapter));
    auto missions = loadMissionData(row.saga);
    // Fatal, because the line after it indexes the vector without a check.
    ASSERT_LT(row.chapter, static_cast<int>(missions.size()));
    const MissionRecord& m = missions[row.chapter];
    EXPECT_EQ(m.players, row.team);
    EXPECT_EQ(m.cpu_rival, row.opponents);
    EXPECT_EQ(m.scenary, row.stage);
    // Compares the optional itself with the text, so a missing soundtrack key fails here instead
    // of passing through the default tag.
    EXPECT_EQ(m.soundtrack, row.music);
    EXPECT_EQ(m.dificult, row.diff);
    // An absent reward and an empty one read alike here; the test that counts the keys is what
    // tells them apart.
    EXPECT_EQ(m.rewardOrEmpty(), row.reward);
    EXPECT_EQ(m.cinematic, row.cinematic);
    EXPECT_EQ(m.initialPosition(), row.initial_position);
    EXPECT_EQ(m.envItem(), row.env_item);
  }
}

TEST(MissionSample, TharvakChapterThreeHasIntrosAndOneOverride) {
  // The record is copied out of the temporary vector, so it outlives this statement, and at()
  // throws if the saga has fewer than four chapters.
  auto m = loadMissionData(7).at(3);
  EXPECT_TRUE(m.introEnabled());
  ASSERT_TRUE(m.enemy_stats.has_value());
  // get_if gives a null pointer when the other form, one override for all slots, is held.
  const auto* slots = std::get_if<std::vector<shell::StatOverride>>(&*m.enemy_stats);
  ASSERT_NE(slots, nullptr) << "an array of overrides, not a single one";
  ASSERT_EQ(slots->size(), 1u);
  const auto& o = (*slots)[0];
  EXPECT_EQ(o.hp, 900);
  EXPECT_EQ(o.attack, 3);
  EXPECT_EQ(o.defense, 18);
  // The remaining six fields must stay unset, so that the override touches health, attack and
  // defense alone.
  EXPECT_FALSE(o.ki_attack || o.speed || o.ki_defense || o.ki_charge_speed || o.valoration_point || o.attack_speed);
}

}  // namespace
