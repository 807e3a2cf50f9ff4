// The story battle's controller: the chapter's fixed stats for each opponent as it enters the ring,
// and the hazard's first attack re-timed to the start of the fight.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/env_item.h"
#include "battle/history_battle_control.h"
#include "battle_fixture.h"
#include "combat/stats_manager.h"
#include "shell/battle_data.h"
#include "shell/rooms.h"

namespace {

using testing_battle::BattleTest;
using namespace battle;

// Each field is checked with a non-fatal EXPECT, so one call reports all the fields that differ,
// and `what` tells which case and slot they belong to. A field added to CharacterStats needs a
// line here too, or a difference in it goes unnoticed.
void expectStats(const roster::CharacterStats& got, const roster::CharacterStats& want, const std::string& what) {
  EXPECT_EQ(got.hp, want.hp) << what;
  EXPECT_EQ(got.attack, want.attack) << what;
  EXPECT_EQ(got.defense, want.defense) << what;
  EXPECT_EQ(got.ki_attack, want.ki_attack) << what;
  EXPECT_EQ(got.speed, want.speed) << what;
  EXPECT_EQ(got.ki_defense, want.ki_defense) << what;
  EXPECT_EQ(got.ki_charge_speed, want.ki_charge_speed) << what;
  EXPECT_EQ(got.valoration_point, want.valoration_point) << what;
  EXPECT_EQ(got.attack_speed, want.attack_speed) << what;
  EXPECT_EQ(got.size, want.size) << what;
  EXPECT_EQ(got.scale, want.scale) << what;
}

class HistoryBattleTest : public BattleTest {
 protected:
  // Set before any room starts, so a test can still change the battle type ahead of startStory, as
  // the override table does for its VS_CPU case.
  HistoryBattleTest() {
    g().battle_type = shell::BattleType::STORY;
    g().battle_data.intro_enabled = false;
  }

  // The teams go into the globals before the engine starts the room, because the battle is set up
  // from them. Tests call this several times, so the controller and fighters must be looked up
  // again after each call.
  void startStory(std::vector<int> side1, const char* room = shell::rooms::kBattleScenaryHistory) {
    g().team[0] = {0};
    g().team[1] = std::move(side1);
    engine().start(room);
  }
  // Knocks the opponent in the ring out and lets its team mate come in.
  void bringInNextOpponent() {
    // The first argument is the fighter that falls. The 40 frames leave time for the replacement;
    // the caller checks by index that it really came in.
    knockOut(*player2(), *player1());
    steps(40);
  }
};

// The battle type stays STORY for both starts, so it is the room alone that decides which
// controller runs. The second half first asserts that a controller exists, since otherwise an
// empty room would pass as the plain one.
TEST_F(HistoryBattleTest, TheStoryRoomRunsTheStoryChildAndRoom0ThePlainController) {
  startStory({60});
  EXPECT_NE(engine().world().first<HistoryBattleControl>(), nullptr);
  startStory({60}, shell::rooms::kBattle);
  ASSERT_NE(control(), nullptr);
  EXPECT_EQ(engine().world().first<HistoryBattleControl>(), nullptr);
}

TEST_F(HistoryBattleTest, EachOpponentGetsItsSlotsOverrideOnACopyOfItsStats) {
  const shell::StatOverride tharvak{.hp = 900, .attack = 3, .defense = 18};
  const shell::StatOverride every{.hp = 500, .attack_speed = 5, .scale = 2};
  struct Case {
    const char* name;
    int battle_type;
    std::optional<shell::EnemyStats> enemy_stats;
    std::optional<std::vector<int>> enemy_levels;
    std::optional<shell::StatOverride> slot0, slot1;  // what each opponent gets; none: its record's stats
  };
  // In the first case slot 0 has 900 hit points, 3 attack and 18 defense with the rest from its
  // record, while slot 1 lies past the end of the array and keeps its record whole.
  const Case cases[] = {
      {"an array of one touches slot 0 only", shell::BattleType::STORY, shell::EnemyStats{std::vector<shell::StatOverride>{tharvak}},
       std::nullopt, tharvak, std::nullopt},
      {"one record serves every slot, a later one too", shell::BattleType::STORY, shell::EnemyStats{every}, std::nullopt, every,
       every},
      {"no enemy_stats: the records' stats, levels unread", shell::BattleType::STORY, std::nullopt,
       std::vector<int>{3, 3}, std::nullopt, std::nullopt},
      {"only a story battle", shell::BattleType::VS_CPU, shell::EnemyStats{every}, std::nullopt, std::nullopt, std::nullopt},
  };
  const int ids[] = {60, 61};
  for (const Case& c : cases) {
    g().battle_type = c.battle_type;
    g().battle_data.enemy_stats = c.enemy_stats;
    g().battle_data.enemy_levels = c.enemy_levels;
    // Copied by value before the battle starts, so the last check in the loop can show that the
    // shared table was not written to. A reference would compare the table with itself.
    const roster::CharacterStats records[] = {g().character[60].stats, g().character[61].stats};
    startStory({60, 61});
    const std::optional<shell::StatOverride> expected[] = {c.slot0, c.slot1};
    for (int slot = 0; slot < 2; ++slot) {
      // Slot 1's fighter enters only once slot 0's is out, which is why player2() is fetched
      // afresh on each pass.
      if (slot == 1) bringInNextOpponent();
      combat::PlayerBase* enemy = player2();
      ASSERT_EQ(enemy->index, ids[slot]) << c.name;
      const roster::CharacterStats want =
          expected[slot] ? overriddenStats(records[slot], *expected[slot]) : records[slot];
      const std::string what = std::string(c.name) + ", slot " + std::to_string(slot);
      expectStats(enemy->stats, want, what);
      // The opponent must enter at full health by the overridden figure: 500 of 500 for `every`,
      // not the record's hit points under a new maximum.
      EXPECT_EQ(enemy->max_hp, want.hp) << what;
      EXPECT_EQ(enemy->hp, want.hp) << what;
      // Attack speed is optional; when neither the record nor the override sets it, there is no
      // value to compare.
      if (want.attack_speed) {
        EXPECT_EQ(enemy->attack_speed, *want.attack_speed) << what;
      }
      // The stats manager reaches the stats through its own member, so it is checked separately
      // from the fighter.
      const auto* manager = engine().world().get<combat::StatsManager>(enemy->stats_manager);
      ASSERT_TRUE(manager && manager->stats) << what;
      expectStats(*manager->stats, want, what + " (stats manager)");
      expectStats(g().character[ids[slot]].stats, records[slot], what + " (the table's record)");
    }
  }
}

TEST_F(HistoryBattleTest, TheOverrideWritesOnlyTheFieldsItSets) {
  const roster::CharacterStats record{.hp = 400, .attack = 7, .defense = 5, .ki_attack = 9, .speed = 4,
                                      .ki_defense = 2, .ki_charge_speed = 3, .valoration_point = 10};
  const roster::CharacterStats out = overriddenStats(record, {.hp = 900, .attack = 3, .defense = 18});
  expectStats(out, {.hp = 900, .attack = 3, .defense = 18, .ki_attack = 9, .speed = 4, .ki_defense = 2,
                    .ki_charge_speed = 3, .valoration_point = 10},
              "three fields");
  EXPECT_EQ(overriddenStats(record, {.attack_speed = 6}).attack_speed, 6) << "added when the record lacks it";

  // With a single entry only index 0 is valid; -1 and 1 fall on either side of it and must give no
  // value.
  g().battle_data.enemy_stats = shell::EnemyStats{std::vector<shell::StatOverride>{{.hp = 1}}};
  startStory({60});
  auto* story = engine().world().first<HistoryBattleControl>();
  EXPECT_FALSE(story->_getHistoryEnemyStats(-1).has_value());
  EXPECT_FALSE(story->_getHistoryEnemyStats(1).has_value());
  EXPECT_EQ(story->_getHistoryEnemyStats(0)->hp, 1);
}

TEST_F(HistoryBattleTest, TheHazardsFirstAttackComesTenFramesIntoTheStoryFight) {
  startStory({60});
  auto* story = engine().world().first<HistoryBattleControl>();
  EXPECT_EQ(story->boss(), platform::noone);
  story->initBattleBase();  // nothing to re-time, nothing happens

  // Intros off: the fight starts during set-up, right after the core's own 22-frame start.
  g().battle_data.env_item = EnvItem::QUARROX_CORE_BOSS;
  // Each room is paired with the bloom alarm expected right after its start. No frame is stepped
  // before the alarm is read, so it has not begun to count down.
  const std::pair<const char*, int> rooms[] = {{shell::rooms::kBattleScenaryHistory, HistoryBattleControl::kBossFirstAttack},
                                               {shell::rooms::kBattle, 22}};
  for (const auto& [room, first_attack] : rooms) {
    startStory({60}, room);
    ASSERT_EQ(control()->battle_state, BattleState::FIGHT) << room;
    auto* core = engine().world().get<QuarroxCoreBoss>(control()->env_item);
    ASSERT_NE(core, nullptr) << room;
    EXPECT_EQ(core->target, control()->player1) << room;
    EXPECT_EQ(core->alarm[QuarroxCoreBoss::kAlarmBloom], first_attack) << room;
  }
}

}  // namespace
