// The capsule and achievement tables as `--dump-table` prints them.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "collection/achievements.h"
#include "collection/capsules.h"

namespace {

// Runs the game binary, reads its output until `fread` returns 0 and parses the whole text. A
// failed `popen` gives a null value, which the callers' `is_array` assertions stop. Output that is
// not JSON makes `parse` throw and fails the test.
nlohmann::json dumpOf(const std::string& table) {
  std::string cmd = std::string(GAME_BINARY) + " --dump-table " + table;
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0);
  return nlohmann::json::parse(out);
}

TEST(CollectionDump, CapsulesInTableOrderUnderTheirFieldNames) {
  const nlohmann::json j = dumpOf("capsules");
  const auto table = shell::createCapsuleData();
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& c = table[i];
    // Objects compare by key and value, so a missing, extra or renamed field fails. Both
    // quantities are expected to be 0.
    EXPECT_EQ(j[i], (nlohmann::json{{"id", c.id}, {"name", c.name}, {"type", c.type}, {"locked", c.locked},
                                    {"quantity", 0}, {"quantity_in_shop", 0}, {"price", c.price},
                                    {"resource_to_unlock", c.resource_to_unlock}}))
        << "position " << i;
  }
  // Ids are not positions: the capsule at 81 has id 147.
  EXPECT_EQ(j[81]["id"], 147);
  // The ñ must come through the pipe as UTF-8.
  EXPECT_EQ(j[50]["name"], "Nexol Perfecto Dañado");
}

TEST(CollectionDump, AchievementsInIdOrder) {
  const nlohmann::json j = dumpOf("achievements");
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 8u);
  EXPECT_EQ(j[7], (nlohmann::json{{"id", 7}, {"title", "Millonario WQ"}, {"description", "Acumula 5000 de oro."},
                                  {"sprite", "spr_icon_menu"}, {"sprite_index", 1}, {"unlocked", false}}));
}

}  // namespace
