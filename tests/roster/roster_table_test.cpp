// Facts that hold across the whole fighter table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "roster/roster.h"
#include "shell/character_table.h"
#include "shell/globals.h"

namespace {

using roster::CharacterRecord;
using Records = std::vector<CharacterRecord>;

// Built once and shared by the tests through a const reference. It is separate from the list that
// the loader puts in the shell globals, so edits made there do not reach it.
const Records& table() {
  static const Records records = roster::buildCharacterTable();
  return records;
}

// Ids are positions in table(). Returning an ordered set lets a test compare the exact group of
// fighters with a literal, so both a missing and an extra fighter fail.
std::set<int> idsWhere(const std::function<bool(const CharacterRecord&)>& pred) {
  std::set<int> ids;
  for (int id = 0; id < static_cast<int>(table().size()); ++id)
    if (pred(table()[id])) ids.insert(id);
  return ids;
}

// Values that no record has get no entry, so a lookup must allow for a missing key. T cannot be
// deduced from a lambda passed as std::function, which is why callers write histogram<int>(...).
template <typename T>
std::map<T, int> histogram(const std::function<T(const CharacterRecord&)>& field) {
  std::map<T, int> counts;
  for (const auto& r : table()) ++counts[field(r)];
  return counts;
}

// Both ends are included: idRange(115, 129) gives fifteen ids. A first above last gives an empty
// set.
std::set<int> idRange(int first, int last) {
  std::set<int> ids;
  for (int id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

// Loads, spoils the loaded data, then loads again. The second load has to replace the whole list,
// since leftovers from the first would show in the size, the lock or the hp.
TEST(RosterTable, EveryCallBuildsOneHundredThirtyFreshRecords) {
  shell::GlobalsScope scope;
  shell::cargarDatosDeLuchadores();
  ASSERT_EQ(scope.get().character.size(), 130u);

  // Bought fighters unlocked at run time are locked again by a rebuild.
  for (auto& r : scope.get().character) r.locked = false;
  // Record 15 is built with 800 hp and locked, so after this edit and the unlocking above, both
  // values can only come back through a real rebuild.
  scope.get().character[15].stats.hp = 1;
  shell::cargarDatosDeLuchadores();
  // A loader that appended instead of replacing would give 260 here.
  ASSERT_EQ(scope.get().character.size(), 130u);
  EXPECT_TRUE(scope.get().character[15].locked);
  EXPECT_EQ(scope.get().character[15].stats.hp, 800);
  EXPECT_EQ(idsWhere([](const auto& r) { return !r.locked; }).size(), 34u);
  EXPECT_EQ(scope.get().character[0].name, "Tarquo");
  EXPECT_EQ(scope.get().character[129].name, "Gran Vintrel 2");
}

TEST(RosterTable, OnlyTheListedFightersAreOpenAtBuildTime) {
  const std::set<int> open = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  16, 17, 18, 23, 24, 25, 26,
                              34, 41, 43, 46, 48, 56, 62, 65, 66, 67, 68, 69, 75, 78, 83, 100, 118};
  // Guards the literal above: an id typed twice would collapse in the set and leave fewer than 34.
  ASSERT_EQ(open.size(), 34u);
  EXPECT_EQ(idsWhere([](const auto& r) { return !r.locked; }), open);
}

TEST(RosterTable, OptionalStatsAppearOnlyWhereTheTableGivesThem) {
  const std::map<int, int> attack_speed = {{3, 8},   {6, 8},   {7, 8},   {11, 11},  {13, 11},
                                           {15, 11}, {16, 11}, {31, 4},  {62, 8},   {63, 8},
                                           {71, 11}, {73, 11}, {78, 11}, {83, 8},   {98, 11},
                                           {109, 8}, {111, 11}, {112, 8}, {113, 8}};
  // Collects id and value together, so a single comparison catches a stat on the wrong fighter, a
  // missing one and a wrong number.
  std::map<int, int> actual;
  for (int id : idsWhere([](const auto& r) { return r.stats.attack_speed.has_value(); }))
    actual[id] = *table()[id].stats.attack_speed;
  EXPECT_EQ(actual, attack_speed);

  EXPECT_EQ(idsWhere([](const auto& r) { return r.stats.size.has_value(); }), (std::set<int>{15, 91, 98, 111}));
  // An empty optional never equals 1, so this set matching the one above means that each stored
  // size is 1. The scale checks below do the same for 2.
  EXPECT_EQ(idsWhere([](const auto& r) { return r.stats.size == 1; }), (std::set<int>{15, 91, 98, 111}));
  EXPECT_EQ(idsWhere([](const auto& r) { return r.stats.scale.has_value(); }), (std::set<int>{15, 98}));
  EXPECT_EQ(idsWhere([](const auto& r) { return r.stats.scale == 2; }), (std::set<int>{15, 98}));
}

TEST(RosterTable, AbsentOptionalStatsReadAsTheirDefaults) {
  struct Case {
    int id, attack_speed, size, scale;
  };
  // The cases mix stored and absent stats to show that each one falls back by itself. Id 0 stores
  // none of the three and reads 8, 0 and 1; id 91 stores only a size and reads 8, 1 and 1; id 111
  // lacks just the scale and reads 11, 1 and 1.
  for (const Case& c : {Case{0, 8, 0, 1}, Case{11, 11, 0, 1}, Case{31, 4, 0, 1}, Case{15, 11, 1, 2},
                        Case{98, 11, 1, 2}, Case{91, 8, 1, 1}, Case{111, 11, 1, 1}}) {
    SCOPED_TRACE(c.id);
    const auto& s = table()[c.id].stats;
    EXPECT_EQ(s.attackSpeedOrDefault(), c.attack_speed);
    EXPECT_EQ(s.sizeOrDefault(), c.size);
    EXPECT_EQ(s.scaleOrDefault(), c.scale);
  }
}

TEST(RosterTable, VoiceKeysAreTheFiftyTwoOfTheTable) {
  const std::set<std::string> keys = {
      "bortho",   "brask",      "brenaltb", "brukka",    "dwimmel",  "efendrikog", "ekestrum",  "emorvash",
      "enexold",  "epannik",    "eruvvel",  "evelkor",   "fcalvex",  "fcalvex1",   "fendrik",   "fpelloq1",
      "fwobbin",  "grivvin",    "jusko",    "kcalvex",   "kollup",   "kpelloq",    "krottlin",  "lanzik",
      "mabrog",   "mmorvash",   "moxilmid", "nessira",   "nexolfp",  "nexoljr",    "nosmirmid", "ommet",
      "orvik",    "osgrim",     "pelkin",   "pelkin2",   "pimbo",    "quessa",     "stavren",   "tarquomid",
      "tessik",   "tharvakleg", "tpelloq",  "ulgrend",   "vankro",   "vennith",    "venzor",    "vintrel1",
      "ypelloq",  "zimbrel",    "zorrith2", "zorrith4"};
  // Guards the literal, where a key listed twice would vanish without notice. The comparison below
  // is between whole sets, so a key that no fighter uses fails as well as an unlisted one.
  ASSERT_EQ(keys.size(), 52u);
  std::set<std::string> actual;
  for (const auto& r : table()) actual.insert(r.sound_config_key);
  EXPECT_EQ(actual, keys);
}

TEST(RosterTable, AbilitiesSitOnTheTwentyFourRecordsOfTheTable) {
  const std::map<int, int> abilities = {{0, 18},  {1, 0},   {2, 11},   {3, 14},   {4, 12},   {5, 13},
                                        {12, 17}, {16, 19}, {52, 15},  {53, 15},  {62, 20},  {63, 20},
                                        {64, 16}, {70, 13}, {108, 7},  {109, 6},  {110, 5},  {114, 9},
                                        {116, 3}, {121, 10}, {125, 1}, {126, 2},  {127, 4},  {128, 5}};
  std::map<int, int> actual;
  // Selects by has_value and not by a non-zero code, because id 1 carries ability 0. Codes may
  // repeat: 13 sits on both 5 and 70.
  for (int id : idsWhere([](const auto& r) { return r.hability.has_value(); })) actual[id] = *table()[id].hability;
  EXPECT_EQ(actual, abilities);
}

TEST(RosterTable, AddonsAndStrongHitSoundsSitOnTheirRecordsOnly) {
  EXPECT_EQ(idsWhere([](const auto& r) { return r.addons.has_value(); }), (std::set<int>{45, 61, 120, 121, 126}));
  // The expected list has one element, 0, so an addons field that is present but empty fails.
  for (int id : {45, 61, 120, 121, 126}) EXPECT_EQ(*table()[id].addons, std::vector<int>{0}) << id;

  EXPECT_EQ(idsWhere([](const auto& r) { return r.sound_config.has_value(); }), idRange(115, 129));
  for (int id : idRange(115, 129)) EXPECT_EQ(table()[id].sound_config->on_strong_hit, "snd_kbrenalt_hit_high");
}

TEST(RosterTable, TechniqueCounts) {
  const auto has = [](const auto& r) { return r.tech_data_1.has_value(); };
  // Each of the three histograms below must add up to this 40: the timelines do so as 19 + 12 + 2
  // + 2 + 2 + 2 + 1, and the costs as 26 + 14.
  ASSERT_EQ(idsWhere(has).size(), 40u);
  std::map<int, int> timelines, costs;
  std::map<std::string, int> names;
  for (const auto& r : table()) {
    if (!r.tech_data_1) continue;
    ++timelines[r.tech_data_1->timeline_tech];
    ++costs[r.tech_data_1->cost];
    ++names[r.tech_data_1->name];
  }
  // Whole maps are compared, so a new timeline, cost or name fails even if the listed counts still
  // hold.
  EXPECT_EQ(timelines, (std::map<int, int>{{260, 19}, {136, 12}, {124, 2}, {164, 2}, {323, 2}, {414, 2}, {302, 1}}));
  EXPECT_EQ(costs, (std::map<int, int>{{0, 26}, {2, 14}}));
  EXPECT_EQ(names, (std::map<std::string, int>{
                       {"Palo Stun", 19}, {"Confianza", 18}, {"Foco de energia", 2}, {"Expulsion", 1}}));
}

TEST(RosterTable, TransformationsStayInsideTheTable) {
  std::map<int, int> targets;
  std::map<int, int> timelines, costs;
  for (int id : idsWhere([](const auto& r) { return r.transformation_data.has_value(); })) {
    const auto& t = *table()[id].transformation_data;
    targets[id] = t.index_to_transform;
    ++timelines[t.timeline_transform];
    ++costs[t.cost];
  }
  // Fatal because the at() calls further down throw on a missing id. The histograms agree with it:
  // 22 + 2 transformations make 24.
  ASSERT_EQ(targets.size(), 24u);
  EXPECT_EQ(timelines, (std::map<int, int>{{180, 22}, {137, 2}}));
  EXPECT_EQ(costs, (std::map<int, int>{{1, 22}, {0, 2}}));
  for (const auto& [from, into] : targets) {
    // The bounds are the lowest and highest targets allowed, 15 and 128, which is tighter than the
    // valid indexes 0 to 129. A transformation into a fighter outside them needs these limits
    // changed.
    EXPECT_GE(into, 15) << from;
    EXPECT_LE(into, 128) << from;
  }
  EXPECT_EQ(targets.at(122), 122);  // reloads the same form
  EXPECT_EQ(targets.at(59), 61);    // skips the damaged form 60
  EXPECT_EQ(targets.at(14), 15);
  EXPECT_EQ(targets.at(108), 122);
  EXPECT_EQ(targets.at(123), 126);
  // The two costless ones are the timeline-137 transformations.
  EXPECT_EQ(idsWhere([](const auto& r) { return r.transformation_data && r.transformation_data->cost == 0; }),
            (std::set<int>{14, 109}));
}

TEST(RosterTable, KiConfigurationOddities) {
  EXPECT_EQ(idsWhere([](const auto& r) { return r.ki_config.charge_aura_sprite.has_value(); }), std::set<int>{10});
  EXPECT_EQ(*table()[10].ki_config.charge_aura_sprite, "spr_aura_2");
  EXPECT_EQ(idsWhere([](const auto& r) { return r.ki_config.auto_charge.has_value(); }), (std::set<int>{8, 54}));
  // Matching the set above shows two things: both stored values are true, and an absent one reads
  // as false, or the other 128 fighters would appear here.
  EXPECT_EQ(idsWhere([](const auto& r) { return r.ki_config.autoChargeOrDefault(); }), (std::set<int>{8, 54}));
  EXPECT_EQ(idsWhere([](const auto& r) { return r.ki_config.can_charge.has_value(); }), std::set<int>{54});
  // The reverse of auto_charge: an absent can_charge reads as true, so only the stored false on 54
  // is left.
  EXPECT_EQ(idsWhere([](const auto& r) { return !r.ki_config.canChargeOrDefault(); }), std::set<int>{54});
  EXPECT_EQ(idsWhere([](const auto& r) { return r.ki_config.life_time.has_value(); }), std::set<int>{8});
  EXPECT_EQ(table()[8].ki_config.lifeTimeOrDefault(), 10);
  // Id 0 stores no life time, so -1 is the default, while id 8 above returns its stored 10.
  EXPECT_EQ(table()[0].ki_config.lifeTimeOrDefault(), -1);
  EXPECT_TRUE(idsWhere([](const auto& r) { return r.ki_config.ki_cost.has_value(); }).empty());
  // No record stores a cost, so the 2 read from all 130 is the default itself. Changing that
  // default changes every fighter.
  EXPECT_EQ(idsWhere([](const auto& r) { return r.ki_config.kiCostOrDefault() == 2; }).size(), 130u);
  // 67 + 63 covers the 130 records, so no third mode exists.
  EXPECT_EQ(histogram<int>([](const auto& r) { return r.ki_config.ki_blast_mode; }),
            (std::map<int, int>{{0, 67}, {1, 63}}));
}

TEST(RosterTable, MoveOddities) {
  EXPECT_EQ(idsWhere([](const auto& r) { return r.special_2.name.empty(); }), (std::set<int>{69, 72}));
  EXPECT_TRUE(idsWhere([](const auto& r) { return r.special_1.name.empty() || r.ultimate.name.empty(); }).empty());
  // Two comparisons are enough for three equal timelines. Id 72 shows the limit: its first two
  // moves share 296, but its ultimate uses 298, so it is not in the set.
  EXPECT_EQ(idsWhere([](const auto& r) {
              return r.special_1.time_line == r.special_2.time_line && r.special_2.time_line == r.ultimate.time_line;
            }),
            (std::set<int>{24, 70, 86, 92, 99, 100, 104, 105}));
  // These two costs, 4 and 0, are the single outliers that the cost columns in ColumnValueCounts
  // list with a count of 1.
  EXPECT_EQ(table()[56].ultimate.cost_ki, 4);
  EXPECT_EQ(table()[55].special_1.cost_ki, 0);
}

// How often single values occur in one column.
TEST(RosterTable, ColumnValueCounts) {
  using Hist = std::map<int, int>;
  struct Case {
    const char* column;
    std::function<int(const CharacterRecord&)> field;
    Hist expected;  // only the values listed are checked
  };
  // Where the counts add up to 130 the column is fully fixed, as with speed: 9 + 108 + 13. Other
  // columns list only their common values: hp names 35 + 22 = 57 records and leaves the remaining
  // 73 unchecked here.
  const std::vector<Case> cases = {
      {"aura_color", [](const auto& r) { return r.aura_color; },
       {{16777215, 73}, {8388736, 23}, {65535, 21}, {255, 3}, {16711680, 3}, {32768, 2}, {16776960, 2},
        {65280, 1}, {4235519, 1}, {0, 1}}},
      // 2 is the one small code that two records share (84 and 86).
      {"indice", [](const auto& r) { return r.indice; },
       {{1, 109}, {35, 9}, {2, 2}, {3, 1}, {6, 1}, {7, 1}, {13, 1}, {15, 1}, {110, 1}, {127, 1}, {128, 1},
        {129, 1}, {161, 1}}},
      {"timeline_intro", [](const auto& r) { return r.timeline_intro; }, {{179, 81}}},
      {"hp", [](const auto& r) { return r.stats.hp; }, {{500, 35}, {460, 22}}},
      {"attack", [](const auto& r) { return r.stats.attack; }, {{2, 63}, {3, 35}}},
      {"defense", [](const auto& r) { return r.stats.defense; }, {{15, 92}}},
      {"ki_attack", [](const auto& r) { return r.stats.ki_attack; }, {{3, 55}, {4, 40}}},
      {"speed", [](const auto& r) { return r.stats.speed; }, {{0, 9}, {1, 108}, {2, 13}}},
      {"ki_defense", [](const auto& r) { return r.stats.ki_defense; }, {{150, 94}}},
      {"ki_charge_speed", [](const auto& r) { return r.stats.ki_charge_speed; }, {{0, 7}, {1, 118}, {2, 5}}},
      {"special_1 cost_ki", [](const auto& r) { return r.special_1.cost_ki; }, {{35, 122}, {30, 4}, {25, 3}, {0, 1}}},
      {"special_2 cost_ki", [](const auto& r) { return r.special_2.cost_ki; }, {{35, 95}, {40, 32}, {30, 3}}},
      {"ultimate cost_ki", [](const auto& r) { return r.ultimate.cost_ki; },
       {{40, 112}, {35, 7}, {50, 5}, {45, 2}, {65, 2}, {60, 1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const Hist actual = histogram<int>(c.field);
    int listed = 0;
    for (const auto& [value, count] : c.expected) {
      // A listed value that no record has counts as 0 and is reported as a mismatch. The lookup
      // uses count and at because operator[] is not available on a const map.
      EXPECT_EQ(actual.count(value) ? actual.at(value) : 0, count) << "value " << value;
      listed += count;
    }
    // Checks the expected numbers themselves: each record adds one value per column, so a list
    // summing to more than 130 cannot be right.
    EXPECT_LE(listed, 130);
  }
  // The 49 records that do not use 179 spread over the 39 other timelines.
  EXPECT_EQ(histogram<int>([](const auto& r) { return r.timeline_intro; }).size(), 40u);  // 179 and 39 others
}

TEST(RosterTable, ColumnValueRanges) {
  struct Case {
    const char* column;
    std::function<int(const CharacterRecord&)> field;
    int min, max;
  };
  const std::vector<Case> cases = {
      {"hp", [](const auto& r) { return r.stats.hp; }, 200, 900},
      {"attack", [](const auto& r) { return r.stats.attack; }, 1, 9},
      {"defense", [](const auto& r) { return r.stats.defense; }, 8, 20},
      {"ki_attack", [](const auto& r) { return r.stats.ki_attack; }, 1, 9},
      {"ki_defense", [](const auto& r) { return r.stats.ki_defense; }, 80, 200},
      {"valoration_point", [](const auto& r) { return r.stats.valoration_point; }, 1, 29},
  };
  for (const Case& c : cases) {
    const auto h = histogram<int>(c.field);
    // The map is sorted by key, so its first and last keys are the smallest and largest values.
    // Equality means that the limits must be reached, not just respected: hp needs the 200 of id
    // 56 and the 900 of id 125.
    EXPECT_EQ(h.begin()->first, c.min) << c.column;
    EXPECT_EQ(h.rbegin()->first, c.max) << c.column;
  }
}

TEST(RosterTable, NamesAndSubtitles) {
  std::set<std::string> names;
  for (const auto& r : table()) names.insert(r.name);
  // 130 records share 104 names, so a name cannot identify a fighter; 59 and 61 are both "Nexol
  // Perfecto". Lookups have to go by id.
  EXPECT_EQ(names.size(), 104u);
  EXPECT_EQ(idsWhere([](const auto& r) { return r.detalle.empty(); }).size(), 81u);
  // Accents stay as the game shows them.
  EXPECT_EQ(table()[6].name, "Pelloq niño");
  // Strings compare byte by byte, so this source and the table must be saved in the same encoding,
  // with accented letters composed the same way.
  EXPECT_EQ(table()[60].detalle, "Dañado");
  EXPECT_EQ(table()[84].detalle, "Escuadrón Blindado");
  EXPECT_EQ(table()[55].special_1.name, "Absorción de Energía");
}

TEST(RosterTable, FieldsNothingReads) {
  EXPECT_EQ(idsWhere([](const auto& r) { return r.role.has_value(); }), (std::set<int>{0, 1, 2}));
  // Together with the line above, this shows that a role, where present, is 1.
  EXPECT_EQ(idsWhere([](const auto& r) { return r.role == 1; }), (std::set<int>{0, 1, 2}));

  // Fatal because the next line dereferences tech_1 of record 56.
  ASSERT_EQ(idsWhere([](const auto& r) { return r.tech_1.has_value(); }), std::set<int>{56});
  const auto& tech_1 = *table()[56].tech_1;
  EXPECT_EQ(tech_1.timeline, 178);
  EXPECT_EQ(tech_1.name, "Teletransportacion");
  EXPECT_EQ(tech_1.cost_tech, 2);

  EXPECT_EQ(idsWhere([](const auto& r) { return r.tech_data_2.has_value(); }).size(), 36u);
  // Testing tech_data_2 first keeps the lambda from reading an empty optional. 33 of the 36 second
  // techniques are identical, so three differ in name, timeline or cost.
  EXPECT_EQ(idsWhere([](const auto& r) {
              return r.tech_data_2 && r.tech_data_2->name == "Confianza" && r.tech_data_2->timeline_tech == 136 &&
                     r.tech_data_2->cost == 2;
            }).size(),
            33u);

  // Thirteen fighters have no intro sprite, so code reading this field must handle its absence.
  EXPECT_EQ(idsWhere([](const auto& r) { return r.sprite_intro.has_value(); }).size(), 117u);
  // The win field is a variant holding a sprite name or a number. These seven records hold the
  // number, and std::get<int> on a record holding a name would throw.
  EXPECT_EQ(idsWhere([](const auto& r) { return std::holds_alternative<int>(r.sprite_win); }), idRange(99, 105));
  for (int id : idRange(99, 105)) EXPECT_EQ(std::get<int>(table()[id].sprite_win), 215);
}

}  // namespace
