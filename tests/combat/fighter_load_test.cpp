// Loading a record onto a fighter: what a reload keeps and what the mapping sets.
#include <gtest/gtest.h>

#include "combat/buffs.h"
#include "combat/hability_base.h"
#include "combat/stats_manager.h"
#include "fighter_fixture.h"
#include "platform/draw.h"
#include "roster/sound_manager.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;

TEST_F(FighterTest, AReloadKeepsTheStatsManagerAndItsBuffsButNotHitPointsOrStateRecords) {
  spawnPair();
  const int manager = human->stats_manager;
  const int first_voices = human->sound_manager;
  auto* stats = engine.world().get<StatsManager>(manager);
  // The buff gives the manager something to lose: if the reload made a new manager or cleared the
  // list, the total of 5 below would be gone.
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK, 5, 300));
  human->hp = 12;
  human->ki = 40;
  human->state_hiper_block_data.hue = 90;
  human->state_dash_impact_data = DashImpactData{};
  // A record without a pre-charge sprite leaves the one the fighter had.
  const int precarga = human->sprite_precarga;
  // An empty name in the record means no replacement, so the mapping must leave the fighter's
  // current sprite alone instead of writing an invalid one.
  g().character[60].sprite_precarga.clear();

  human->loadSprites(60);
  EXPECT_EQ(human->stats_manager, manager);
  ASSERT_EQ(stats->active_buffs.size(), 1u);
  EXPECT_EQ(stats->getStatTotal(BuffStat::ATK), 5);
  EXPECT_EQ(stats->stats->hp, g().character[60].stats.hp);
  // The 12 hit points set above are overwritten with the record's full value, while ki stays at
  // 40, so a reload in mid-fight heals but does not refill.
  EXPECT_EQ(human->hp, g().character[60].stats.hp);
  EXPECT_EQ(human->max_hp, g().character[60].stats.hp);
  EXPECT_EQ(human->ki, 40) << "ki is kept";
  EXPECT_EQ(human->state_hiper_block_data.hue, 0);
  EXPECT_FALSE(human->state_dash_impact_data.has_value());
  EXPECT_EQ(human->sprite_precarga, precarga);
  EXPECT_NE(human->sound_manager, first_voices) << "a new voice bank at every load";
  EXPECT_TRUE(engine.world().exists(first_voices)) << "the old one stays until the room ends";
  EXPECT_EQ(human->name, g().character[60].name);
  EXPECT_EQ(human->index, 60);
}

// One expected row per record, with the values after defaults are applied, so a field the record
// leaves out is checked like one it sets.
struct MappedRecord {
  int id;
  double scale;
  int size;
  bool can_charge, auto_charge;
  int ki_life;
  bool charge_aura;
};

TEST_F(FighterTest, TheMappingTakesEachRecordsKiScaleAndSizeWithDefaults) {
  const MappedRecord cases[] = {
      {15, 2, 1, true, false, -1, false},  {98, 2, 1, true, false, -1, false},
      {91, 1, 1, true, false, -1, false},  {111, 1, 1, true, false, -1, false},
      {54, 1, 0, false, true, -1, false},  {8, 1, 0, true, true, 10, false},
      {10, 1, 0, true, false, -1, true},   {0, 1, 0, true, false, -1, false},
  };
  for (const auto& c : cases) {
    PlayerBase* f = spawn(c.id, 800, 1);
    SCOPED_TRACE("record " + std::to_string(c.id));
    EXPECT_EQ(f->original_x_scale, c.scale);
    // The vertical scale is compared by size only, which leaves its sign out of the check.
    EXPECT_EQ(std::abs(f->image_yscale), c.scale);
    EXPECT_EQ(f->size, c.size);
    EXPECT_EQ(f->ki_config.can_charge, c.can_charge);
    EXPECT_EQ(f->ki_config.auto_charge, c.auto_charge);
    EXPECT_EQ(f->ki_config.ki_life_tpye, c.ki_life);
    EXPECT_EQ(f->ki_config.charge_aura_sprite >= 0, c.charge_aura);
    // The small blast costs 2 for each record in the table, whatever its other ki settings.
    EXPECT_EQ(f->ki_small_cost, 2);
    EXPECT_EQ(f->ki_blast_mode, g().character[c.id].ki_config.ki_blast_mode);
    EXPECT_EQ(f->attack_speed, g().character[c.id].stats.attackSpeedOrDefault());
  }
}

TEST_F(FighterTest, ATransformationIsAvailableOnlyOnceItsTargetIsUnlockedAndFromTheNextLoad) {
  // The test means nothing if 15 starts unlocked, so it stops here in that case.
  ASSERT_TRUE(g().character[15].locked);
  PlayerBase* f = spawn(14, 800, 1);
  EXPECT_FALSE(f->can_transform);
  EXPECT_FALSE(f->transformation_data.has_value());
  // Unlocking changes only the roster. The fighter keeps the answer it worked out at its load, so
  // code that unlocks a form during a fight must load the fighter again for it to count.
  g().character[15].locked = false;
  EXPECT_FALSE(f->can_transform) << "decided at the load only";
  f->loadSprites(14);
  EXPECT_TRUE(f->can_transform);
  EXPECT_EQ(f->transformation_data->index_to_transform, 15);

  // A form that transforms into itself can as soon as it is unlocked itself.
  g().character[122].locked = false;
  EXPECT_TRUE(spawn(122, 900, 1)->can_transform);
}

TEST_F(FighterTest, TheMappingCarriesTheTechniqueTheStrongHitSoundAndMakesTheAbility) {
  PlayerBase* tech = spawn(1, 800, 1);
  ASSERT_TRUE(g().character[1].tech_data_1.has_value());
  ASSERT_TRUE(tech->tech_data_1.has_value());
  EXPECT_EQ(tech->tech_data_1->timeline_tech, g().character[1].tech_data_1->timeline_tech);
  EXPECT_EQ(tech->tech_data_1->name, g().character[1].tech_data_1->name);

  PlayerBase* able = spawn(0, 900, 1);
  auto* ability = engine.world().get<HabilityBase>(able->hability);
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->hability_id, *g().character[0].hability);
  // The ability refers back to its fighter by id, so both links have to be set during the load.
  EXPECT_EQ(ability->user, able->id());
  EXPECT_FALSE(ability->active) << "started by the battle, not by the load";

  // Searches the roster for a record with neither an ability nor a technique, so the test does not
  // depend on a fixed number. The loop stops at the first match, and -1 means there is none.
  int without = -1;
  for (int id = 0; id < static_cast<int>(g().character.size()) && without < 0; ++id)
    if (!g().character[id].hability && !g().character[id].tech_data_1) without = id;
  ASSERT_GE(without, 0);
  PlayerBase* plain = spawn(without, 1000, 1);
  EXPECT_EQ(plain->hability, platform::noone);
  EXPECT_FALSE(plain->tech_data_1.has_value());

  EXPECT_EQ(spawn(115, 1100, 1)->sound_config.on_strong_hit, "snd_kbrenalt_hit_high");
  EXPECT_EQ(plain->sound_config.on_strong_hit, "") << "no sound for the others";
}

}  // namespace
