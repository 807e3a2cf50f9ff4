// Properties of all 159 chapters taken together: which keys they hold and how many.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "modes/saga_data.h"
#include "roster/roster.h"

namespace {

using shell::MissionRecord;

// Keeps a record together with the saga and the zero-based place it was loaded from, so that a
// failure can name the chapter and a set can be keyed by the pair.
struct Chapter {
  int saga;
  int chapter;
  MissionRecord record;
};

// Walks sagas 0 to 10 in order and flattens their chapters into one list. The loader runs again on
// every call, so each test works on its own copies. The saga bound is fixed here: a further saga
// would go uncounted until the loop is extended.
std::vector<Chapter> allChapters() {
  std::vector<Chapter> all;
  for (int saga = 0; saga <= 10; ++saga) {
    auto missions = modes::loadMissionData(saga);
    for (int c = 0; c < static_cast<int>(missions.size()); ++c) all.push_back({saga, c, missions[c]});
  }
  return all;
}

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, the ones of the form
// 10xxxxxx. "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so the result is
// 1 where size() gives 2.
int codePoints(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

TEST(MissionKeys, OptionalKeysAppearAsOftenAsTheTablesSay) {
  auto all = allChapters();
  // Checked first and fatally, because the totals below mean nothing when a chapter is missing or
  // extra.
  ASSERT_EQ(all.size(), 159u);
  int reward = 0, empty_reward = 0, details = 0, card = 0, soundtrack = 0;
  int initial_position = 0, intro = 0, env = 0, enemy_stats = 0, levels = 0, victory = 0;
  for (const auto& [saga, chapter, m] : all) {
    reward += m.reward.has_value();
    // A reward key that is present but holds no capsule counts here and in `reward` as well, so
    // 135 keys with 42 empty ones leave 93 chapters that hand something out.
    empty_reward += m.reward.has_value() && m.reward->empty();
    details += m.details.has_value();
    card += m.card.has_value();
    soundtrack += m.soundtrack.has_value();
    initial_position += m.initial_position.has_value();
    intro += m.intro_enabled.has_value();
    env += m.env_item.has_value();
    enemy_stats += m.enemy_stats.has_value();
    levels += m.enemy_levels.has_value();
    victory += m.victory_conditions.has_value();
    // An absent key falls back to the expected value and passes, so these three checks bind only
    // the chapters that carry the key. The totals after the loop pin how many do.
    EXPECT_EQ(m.initial_position.value_or(1), 1);
    EXPECT_TRUE(m.intro_enabled.value_or(true));
    EXPECT_EQ(m.env_item.value_or(0), 0);
  }
  EXPECT_EQ(reward, 135);
  EXPECT_EQ(empty_reward, 42);
  EXPECT_EQ(details, 159);
  EXPECT_EQ(card, 159);
  EXPECT_EQ(soundtrack, 159);
  EXPECT_EQ(initial_position, 2);
  EXPECT_EQ(intro, 1);
  EXPECT_EQ(env, 1);
  EXPECT_EQ(enemy_stats, 1);
  EXPECT_EQ(levels, 0);
  EXPECT_EQ(victory, 0);
}

TEST(MissionKeys, FurtherKeysSitOnTheirChapters) {
  std::set<std::tuple<int, int, int>> cinematics;
  std::set<std::pair<int, int>> centred, hazard, intros;
  for (const auto& [saga, chapter, m] : allChapters()) {
    if (m.cinematic) cinematics.insert({saga, chapter, *m.cinematic});
    if (m.initial_position) centred.insert({saga, chapter});
    if (m.env_item) hazard.insert({saga, chapter});
    // Two keys share one set. Since the test above finds one chapter with each, a union of just
    // {7, 3} proves that both sit on the same chapter.
    if (m.intro_enabled || m.enemy_stats) intros.insert({saga, chapter});
  }
  std::set<std::tuple<int, int, int>> expected_cinematics = {
      {0, 0, 352}, {1, 22, 151}, {3, 0, 27}, {3, 34, 28}, {8, 8, 241},
      {10, 0, 57}, {10, 8, 59}, {10, 18, 60}, {10, 19, 58},
  };
  EXPECT_EQ(cinematics, expected_cinematics);
  EXPECT_EQ(centred, (std::set<std::pair<int, int>>{{1, 22}, {8, 8}}));
  EXPECT_EQ(hazard, (std::set<std::pair<int, int>>{{8, 8}}));
  EXPECT_EQ(intros, (std::set<std::pair<int, int>>{{7, 3}}));
}

TEST(MissionKeys, MusicTagCounts) {
  std::map<std::string, int> counts;
  // The default tag is also one of the tags in the map, so a chapter that lost its soundtrack key
  // would raise the count of 5 instead of adding a new entry. The five counts add up to 159.
  for (const auto& c : allChapters()) ++counts[c.record.soundtrackOrDefault()];
  std::map<std::string, int> expected = {
      {"_37__Ostrivan_Ball_WQ_Battle_Theme", 94},
      {"sndtrck_Super_Warrior_Skirmish", 47},
      {"snd_main_menu", 4},
      {"sndtrck_Edge_of_the_Galaxy__vs_Ulgrend", 5},
      {"_42__First_Assault_on_Morkon", 9},
  };
  EXPECT_EQ(counts, expected);
}

TEST(MissionKeys, RequiredValuesStayInRange) {
  // The stage numbers have gaps, so membership in a set is tested and not a range.
  const std::set<int> stages = {0, 1, 2, 4, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 21, 22, 23};
  std::set<int> team_fighters;
  for (const auto& [saga, chapter, m] : allChapters()) {
    SCOPED_TRACE("saga " + std::to_string(saga) + " chapter " + std::to_string(chapter));
    EXPECT_GE(m.players.size(), 1u);
    EXPECT_LE(m.players.size(), 4u);
    EXPECT_GE(m.cpu_rival.size(), 1u);
    EXPECT_LE(m.cpu_rival.size(), 4u);
    for (int id : m.players) EXPECT_TRUE(id >= 0 && id < 130) << id;
    for (int id : m.cpu_rival) EXPECT_TRUE(id >= 0 && id < 130) << id;
    EXPECT_TRUE(stages.count(m.scenary)) << m.scenary;
    EXPECT_TRUE(m.dificult >= 0 && m.dificult <= 2) << m.dificult;
    // Gathers distinct ids over all chapters; a fighter who plays in several of them counts once
    // toward the 48.
    team_fighters.insert(m.players.begin(), m.players.end());
  }
  EXPECT_EQ(team_fighters.size(), 48u);
}

TEST(MissionKeys, TextsKeepTheirForm) {
  int empty = 0, full_stop = 0, accented_titles = 0;
  for (const auto& [saga, chapter, m] : allChapters()) {
    SCOPED_TRACE("saga " + std::to_string(saga) + " chapter " + std::to_string(chapter));
    EXPECT_GE(codePoints(m.title), 10) << m.title;
    // The limits are in characters, so an accented letter costs one although it takes two bytes.
    EXPECT_LE(codePoints(m.title), 38) << m.title;
    // More bytes than characters means the title holds a letter outside ASCII. The final check
    // that some do would catch data whose accents were stripped.
    accented_titles += codePoints(m.title) != static_cast<int>(m.title.size());
    const std::string text = m.detailsText();
    EXPECT_LE(codePoints(text), 425);
    empty += text.empty();
    full_stop += text == ".";
    ASSERT_TRUE(m.card.has_value());
    // With a start position of 0, rfind can match only at the very beginning, which makes it a
    // prefix test.
    EXPECT_EQ(m.card->rfind("spr_", 0), 0u) << *m.card;
  }
  EXPECT_EQ(empty, 9);
  EXPECT_EQ(full_stop, 1);
  EXPECT_GT(accented_titles, 0);
}

TEST(MissionKeys, SagaCapsulesComeFromTheirChapters) {
  // Four of these ids, 5, 7, 8 and 9, are also in the set that no reward may hold, so only the
  // other ten appear in the expected map.
  const std::set<int> saga_capsules = {0, 1, 5, 6, 7, 8, 9, 70, 71, 72, 73, 74, 75, 131};
  // Capsules no reward may hand out: they open only by a secret code or a saved list.
  const std::set<int> never_rewarded = {3, 5, 7, 8, 9, 16, 54, 129, 151, 152, 153, 161, 167};
  std::map<int, std::set<std::pair<int, int>>> found;
  for (const auto& [saga, chapter, m] : allChapters()) {
    for (int id : m.rewardOrEmpty()) {
      // Collecting a set of chapters for each capsule makes a second chapter that hands out the
      // same one show up as a mismatch.
      if (saga_capsules.count(id)) found[id].insert({saga, chapter});
      EXPECT_FALSE(never_rewarded.count(id)) << "capsule " << id << " in saga " << saga << " chapter " << chapter;
      EXPECT_TRUE(id >= 0 && id <= 168) << id;
    }
  }
  std::map<int, std::set<std::pair<int, int>>> expected = {
      {0, {{0, 14}}}, {70, {{1, 20}}}, {72, {{3, 35}}}, {71, {{3, 36}}}, {131, {{3, 36}}},
      {73, {{4, 16}}}, {1, {{5, 1}}}, {75, {{5, 4}}}, {74, {{7, 4}}}, {6, {{9, 7}}},
  };
  EXPECT_EQ(found, expected);
}

TEST(MissionKeys, AbsentKeysReadAsTheirDefaults) {
  MissionRecord bare;
  EXPECT_EQ(bare.detailsText(), "");
  EXPECT_EQ(bare.soundtrackOrDefault(), "sndtrck_Edge_of_the_Galaxy__vs_Ulgrend");
  EXPECT_TRUE(bare.rewardOrEmpty().empty());
  EXPECT_FALSE(bare.hasCinematic());
  EXPECT_EQ(bare.initialPosition(), 0);
  EXPECT_FALSE(bare.introEnabled());
  // Absence reads as -1 because 0 is a value that a chapter really uses, as saga 8 chapter 8 does.
  EXPECT_EQ(bare.envItem(), -1);
  EXPECT_EQ(bare.victoryCondition(), 0);
  EXPECT_EQ(bare.enemyLevelAt(0), 1);
  EXPECT_FALSE(bare.enemyStatsAt(0).has_value());
}

TEST(MissionKeys, LevelsAndOverridesBySlot) {
  MissionRecord m;
  m.enemy_levels = std::vector<int>{4, 2};
  // The list holds two levels for slots 0 and 1. A slot past its end or below zero reads as level
  // 1, the same answer as with no list at all.
  EXPECT_EQ(m.enemyLevelAt(0), 4);
  EXPECT_EQ(m.enemyLevelAt(1), 2);
  EXPECT_EQ(m.enemyLevelAt(2), 1);
  EXPECT_EQ(m.enemyLevelAt(-1), 1);

  m.enemy_stats = shell::EnemyStats{std::vector<shell::StatOverride>{{.hp = 900}, {.attack = 5}}};
  EXPECT_EQ(m.enemyStatsAt(0)->hp, 900);
  EXPECT_EQ(m.enemyStatsAt(1)->attack, 5);
  EXPECT_FALSE(m.enemyStatsAt(2).has_value()) << "slots past the array get no override";
  EXPECT_FALSE(m.enemyStatsAt(-1).has_value());

  // Assigning a single override replaces the array. It then answers for any slot asked here, slot
  // 3 included, where the array form gave nothing past its end.
  m.enemy_stats = shell::EnemyStats{shell::StatOverride{.defense = 20}};
  for (int slot : {0, 1, 3}) EXPECT_EQ(m.enemyStatsAt(slot)->defense, 20) << "one record serves every slot";
}

}  // namespace

namespace {

// A chapter's portrait is one of the roster's cards, so the map shows a fighter the player knows.
TEST(MissionKeys, EveryCardIsARosterCard) {
  std::set<std::string> cards;
  for (const auto& record : roster::buildCharacterTable()) cards.insert(record.marco);
  for (const Chapter& c : allChapters()) {
    // Skipped rather than failed: the presence of a card is already required by the test of the
    // texts.
    if (!c.record.card) continue;
    EXPECT_TRUE(cards.count(*c.record.card)) << "saga " << c.saga << " chapter " << c.chapter << ": " << *c.record.card;
  }
}

}  // namespace
