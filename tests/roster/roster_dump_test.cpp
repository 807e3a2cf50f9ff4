// The roster table as `--dump-table roster` prints it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/tables.h"
#include "platform/tables.h"
#include "roster/roster.h"

namespace {

using nlohmann::json;

// Built on the first call and then shared. dumped() is made from this same table, so an id picks
// out the same fighter in both.
const std::vector<roster::CharacterRecord>& table() {
  static const std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  return records;
}

// parse throws on malformed text, so a test that calls this fails here and not at some later field
// check.
const json& dumped() {
  static const json j = json::parse(roster::characterTableJson(table()));
  return j;
}

TEST(RosterDump, RequiredFieldsUnderTheirRecordNames) {
  // Asserts, because the loop and the fixed ids further down index the array by position.
  ASSERT_TRUE(dumped().is_array());
  ASSERT_EQ(dumped().size(), 130u);
  const std::vector<std::string> required = {
      "name", "detalle", "indice", "locked", "timeline_intro", "sprite_dash", "sprite_caida", "sprite_salto",
      "sprite_idle", "sprite_delante", "sprite_atras", "sprite_carga", "sprite_ki_small", "sprite_hurt",
      "sprite_punch_1", "sprite_punch_2", "sprite_punch_3", "sprite_punch_4", "sprite_hiper_damaged",
      "sprite_punch_air", "sprite_defeat", "sprite_block", "sprite_ki", "special_1", "special_2", "ultimate",
      "sound_config_key", "sprite_win", "sprite_precarga", "aura_color", "stats", "ki_config", "marco"};
  const std::vector<std::string> stats = {"hp",    "attack",     "defense",         "ki_attack",
                                          "speed", "ki_defense", "ki_charge_speed", "valoration_point"};
  for (std::size_t id = 0; id < dumped().size(); ++id) {
    SCOPED_TRACE("fighter id " + std::to_string(id));
    const json& r = dumped()[id];
    for (const auto& key : required) EXPECT_TRUE(r.contains(key)) << key;
    for (const auto& key : stats) EXPECT_TRUE(r["stats"].contains(key)) << key;
    for (const char* move : {"special_1", "special_2", "ultimate"}) {
      // With the three keys checked below, a size of 3 also rules out any extra key in a move.
      EXPECT_EQ(r[move].size(), 3u);
      EXPECT_TRUE(r[move]["time_line"].is_number_integer());
      EXPECT_TRUE(r[move]["name"].is_string());
      EXPECT_TRUE(r[move]["cost_ki"].is_number_integer());
    }
    EXPECT_TRUE(r["ki_config"]["ki_blast_mode"].is_number_integer());
  }
  // The ñ shows that a name outside ASCII survives being written and parsed again.
  EXPECT_EQ(dumped()[6]["name"], "Pelloq niño");
  // Comparing whole objects ignores the order of keys but fails on a missing, extra or changed
  // one.
  EXPECT_EQ(dumped()[56]["ultimate"], (json{{"time_line", 86}, {"name", "Super Zoltaro"}, {"cost_ki", 4}}));
}

TEST(RosterDump, OptionalFieldsOnlyWhereTheRecordHasThem) {
  for (std::size_t id = 0; id < table().size(); ++id) {
    SCOPED_TRACE("fighter id " + std::to_string(id));
    const auto& r = table()[id];
    const json& j = dumped()[id];
    // An empty optional must be left out and not written as null, since contains is true for a key
    // that holds null. Comparing with has_value checks both directions: no set field dropped, no
    // unset one added.
    EXPECT_EQ(j.contains("role"), r.role.has_value());
    EXPECT_EQ(j.contains("sprite_intro"), r.sprite_intro.has_value());
    EXPECT_EQ(j.contains("sound_config"), r.sound_config.has_value());
    EXPECT_EQ(j.contains("tech_1"), r.tech_1.has_value());
    EXPECT_EQ(j.contains("addons"), r.addons.has_value());
    EXPECT_EQ(j.contains("tech_data_1"), r.tech_data_1.has_value());
    EXPECT_EQ(j.contains("tech_data_2"), r.tech_data_2.has_value());
    EXPECT_EQ(j.contains("transformation_data"), r.transformation_data.has_value());
    EXPECT_EQ(j.contains("hability"), r.hability.has_value());
    EXPECT_EQ(j["stats"].contains("attack_speed"), r.stats.attack_speed.has_value());
    EXPECT_EQ(j["stats"].contains("size"), r.stats.size.has_value());
    EXPECT_EQ(j["stats"].contains("scale"), r.stats.scale.has_value());
    EXPECT_EQ(j["ki_config"].contains("life_time"), r.ki_config.life_time.has_value());
    EXPECT_EQ(j["ki_config"].contains("auto_charge"), r.ki_config.auto_charge.has_value());
    EXPECT_EQ(j["ki_config"].contains("can_charge"), r.ki_config.can_charge.has_value());
    EXPECT_EQ(j["ki_config"].contains("charge_aura_sprite"), r.ki_config.charge_aura_sprite.has_value());
    // This key must be missing from each entry, whatever the record holds.
    EXPECT_FALSE(j["ki_config"].contains("ki_cost"));
  }
}

TEST(RosterDump, NestedRecordsAndTheNumericWinSprite) {
  const json& r = dumped();
  EXPECT_EQ(r[0]["role"], 1);
  EXPECT_EQ(r[15]["stats"]["attack_speed"], 11);
  EXPECT_EQ(r[15]["stats"]["size"], 1);
  EXPECT_EQ(r[15]["stats"]["scale"], 2);
  // Equality with the whole object covers absence too: fighter 8 has no can_charge, and fighter 54
  // below has no life_time.
  EXPECT_EQ(r[8]["ki_config"], (json{{"ki_blast_mode", 0}, {"life_time", 10}, {"auto_charge", true}}));
  EXPECT_EQ(r[54]["ki_config"], (json{{"ki_blast_mode", 0}, {"auto_charge", true}, {"can_charge", false}}));
  EXPECT_EQ(r[10]["ki_config"]["charge_aura_sprite"], "spr_aura_2");
  // addons stays a list even with a single entry, so the expected value is an array holding 0 and
  // not the number 0.
  EXPECT_EQ(r[45]["addons"], json::array({0}));
  EXPECT_EQ(r[56]["tech_1"], (json{{"timeline", 178}, {"name", "Teletransportacion"}, {"cost_tech", 2}}));
  EXPECT_EQ(r[14]["tech_data_1"], (json{{"timeline_tech", 136}, {"cost", 2}, {"name", "Confianza"}}));
  EXPECT_EQ(r[14]["transformation_data"],
            (json{{"index_to_transform", 15}, {"timeline_transform", 137}, {"cost", 0}}));
  EXPECT_EQ(r[129]["sound_config"], (json{{"on_strong_hit", "snd_kbrenalt_hit_high"}}));
  EXPECT_EQ(r[125]["hability"], 1);
  // sprite_win is a number for 99 and 105 but a string for 98 and 106 beside them, so the dump
  // must keep the type each record uses.
  EXPECT_EQ(r[99]["sprite_win"], 215);
  EXPECT_EQ(r[105]["sprite_win"], 215);
  EXPECT_TRUE(r[98]["sprite_win"].is_string());
  EXPECT_TRUE(r[106]["sprite_win"].is_string());
}

TEST(RosterDump, RegisteredUnderRoster) {
  const platform::TableRegistry tables = game::gameTables();
  // find gives a pointer to a callable, so it is checked for null before it is called. Both sides
  // are compared as parsed values, which leaves spacing and layout out of the result.
  const auto* dumper = tables.find("roster");
  ASSERT_NE(dumper, nullptr);
  EXPECT_EQ(json::parse((*dumper)()), dumped());
}

TEST(RosterDump, GameBinaryPrintsTheTable) {
  // popen hands the command to a shell, and the quotes keep a path with spaces in one piece.
  const std::string command = std::string("\"") + GAME_BINARY + "\" --dump-table roster";
  // With pclose as its deleter, the pipe is closed on every way out, a failed assert or a throwing
  // parse included. The null check catches only popen itself failing: if the shell cannot run the
  // binary, the output is empty and parse throws.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  // Reads until fread returns 0, since the table can be longer than one buffer. The length goes to
  // append because buf has no terminating zero.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0;) out.append(buf, n);
  EXPECT_EQ(json::parse(out), dumped());
}

}  // namespace
