// Sprite names of the fighter table: "spr_" + stem + "_" + suffix, one stem a form.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "roster/roster.h"

namespace {

using roster::CharacterRecord;

// One build serves the tests of this file. They only read it, so none can affect another.
const std::vector<CharacterRecord>& table() {
  static const std::vector<CharacterRecord> records = roster::buildCharacterTable();
  return records;
}

// Pairs each suffix with the address of its field, so nothing is copied and r must outlive the
// result. The intro, win and dash sprites are left out because they may be absent, numeric or
// shared.
std::vector<std::pair<const char*, const std::string*>> patternedFields(const CharacterRecord& r) {
  return {{"fall", &r.sprite_caida},     {"jump", &r.sprite_salto},
          {"stand", &r.sprite_idle},     {"front", &r.sprite_delante},
          {"back", &r.sprite_atras},     {"carga", &r.sprite_carga},
          {"ki_blast", &r.sprite_ki_small}, {"hurt", &r.sprite_hurt},
          {"p1", &r.sprite_punch_1},     {"p2", &r.sprite_punch_2},
          {"p3", &r.sprite_punch_3},     {"p4", &r.sprite_punch_4},
          {"defeat_air", &r.sprite_hiper_damaged}, {"pair", &r.sprite_punch_air},
          {"defeat", &r.sprite_defeat},  {"block", &r.sprite_block},
          {"pre_carga", &r.sprite_precarga}, {"card", &r.marco}};
}

TEST(RosterSprites, EveryAnimationFollowsTheRecordsStem) {
  for (int id = 0; id < static_cast<int>(table().size()); ++id) {
    SCOPED_TRACE("fighter id " + std::to_string(id));
    const auto& r = table()[id];
    const std::string stem = roster::spriteStem(r);
    // An empty stem would turn the expected names into ones like "spr__fall", so the test stops
    // here.
    ASSERT_FALSE(stem.empty()) << r.sprite_idle;
    for (const auto& [suffix, value] : patternedFields(r)) EXPECT_EQ(*value, "spr_" + stem + "_" + suffix);
    if (r.sprite_intro) {
      EXPECT_EQ(*r.sprite_intro, "spr_" + stem + "_intro");
    }
    // The field is a variant. Ids 99 to 105 hold an int, for which get_if returns null and the
    // name check is skipped.
    if (const auto* win = std::get_if<std::string>(&r.sprite_win)) {
      EXPECT_EQ(*win, "spr_" + stem + "_win");
    }
    if (r.sprite_dash != "spr_generic_dash") {
      EXPECT_EQ(r.sprite_dash, "spr_" + stem + "_dash");
    }
  }
}

TEST(RosterSprites, EachFormHasItsOwnStem) {
  std::map<std::string, std::set<int>> by_stem;
  for (int id = 0; id < static_cast<int>(table().size()); ++id) by_stem[roster::spriteStem(table()[id])].insert(id);
  // 130 records with one shared stem leave 129 distinct ones.
  EXPECT_EQ(by_stem.size(), 129u);
  // Morvash's great-ape form and the stand-alone Mauvrek are one form.
  for (const auto& [stem, ids] : by_stem) {
    if (ids.size() > 1) {
      EXPECT_EQ(ids, (std::set<int>{15, 98})) << stem;
    }
  }

  std::set<std::string> cards;
  for (const auto& r : table()) cards.insert(r.marco);
  EXPECT_EQ(cards.size(), 129u);
  EXPECT_EQ(table()[15].marco, table()[98].marco);
  EXPECT_NE(table()[59].marco, table()[61].marco);  // same name, different forms
}

TEST(RosterSprites, SharedDashAndProjectileSprites) {
  int generic_dash = 0;
  std::map<std::string, int> projectiles;
  for (const auto& r : table()) {
    generic_dash += r.sprite_dash == "spr_generic_dash";
    ++projectiles[r.sprite_ki];
  }
  EXPECT_EQ(generic_dash, 101);
  // Must come before the lookups below, because operator[] adds a missing key and would change the
  // size.
  EXPECT_EQ(projectiles.size(), 16u);
  EXPECT_EQ(projectiles["spr_ki_tarquo_ini"], 60);
  EXPECT_EQ(projectiles["spr_ki_1"], 17);
  EXPECT_EQ(projectiles["spr_ki_dark"], 14);
  // With a start position of 0, rfind can match only at the front, so this is a prefix test.
  for (const auto& [sprite, count] : projectiles) EXPECT_EQ(sprite.rfind("spr_ki_", 0), 0u) << sprite;
}

}  // namespace
