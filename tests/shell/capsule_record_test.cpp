// The capsule table, in table order.
#include "shell/capsule_record.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Gathers the count, the price range and the ids in one pass, then compares the totals for the
// whole table.
TEST(CapsuleTable, CountsPricesAndIdsByType) {
  const std::vector<shell::CapsuleRecord> table = shell::createCapsuleData();
  ASSERT_EQ(table.size(), 169u);
  std::map<int, int> count;
  std::map<int, std::pair<int, int>> prices;
  std::set<int> ids;
  for (const auto& c : table) {
    ++count[c.type];
    // The first capsule of a type sets both ends of the range to its price; for later ones
    // try_emplace returns the existing pair, which the next two lines widen.
    auto& [lo, hi] = prices.try_emplace(c.type, c.price, c.price).first->second;
    lo = std::min(lo, c.price);
    hi = std::max(hi, c.price);
    ids.insert(c.id);
    EXPECT_EQ(c.locked, c.type != shell::CapsuleType::AVATAR) << c.id;
    EXPECT_EQ(c.quantity, 0);
    EXPECT_EQ(c.quantity_in_shop, 0);
    if (c.price == 0) {
      EXPECT_TRUE(c.id == 7 || c.id == 8 || c.id == 9) << c.id;
    }
    if (c.type == shell::CapsuleType::AVATAR) {
      // Avatar numbers follow from the id: capsule 75 unlocks picture 0 and is named with the same
      // number.
      EXPECT_EQ(c.resource_to_unlock, c.id - 75);
      EXPECT_EQ(c.name, "Imagen de perfil " + std::to_string(c.id - 75));
    }
  }
  EXPECT_EQ(ids.size(), 169u);
  // 169 different ids with 168 as the highest leave no gap if they start at 0.
  EXPECT_EQ(*ids.rbegin(), 168);
  EXPECT_EQ(count, (std::map<int, int>{{0, 98}, {1, 16}, {2, 14}, {3, 41}}));
  EXPECT_EQ(prices[0], std::make_pair(300, 5000));
  EXPECT_EQ(prices[1], std::make_pair(350, 800));
  EXPECT_EQ(prices[2], std::make_pair(0, 2500));
  EXPECT_EQ(prices[3], std::make_pair(200, 500));
}

TEST(CapsuleTable, TableOrderIsNotIdOrder) {
  const std::vector<shell::CapsuleRecord> table = shell::createCapsuleData();
  for (int pos = 0; pos < 169; ++pos) {
    // Ids 147 to 168 sit in the middle of the table: position 81 holds id 147, position 102 holds
    // 168, position 103 goes back to 81 and position 168 ends at 146.
    int id = pos <= 80 ? pos : pos <= 102 ? pos - 81 + 147 : pos - 103 + 81;
    ASSERT_EQ(table[size_t(pos)].id, id) << "position " << pos;
  }
  // Samples against the published rows.
  EXPECT_EQ(table[15].name, "Tarquo VRK Medio");
  EXPECT_EQ(table[15].resource_to_unlock, 19);
  EXPECT_EQ(table[87].name, "Skarvo");  // id 153
  EXPECT_EQ(table[87].price, 5000);
  // Turns id 137 into its position, 159, by reversing the last branch above.
  EXPECT_EQ(table[137 - 81 + 103].name, "Núcleo de Quarrox");
  EXPECT_EQ(table[137 - 81 + 103].resource_to_unlock, 11);
}

}  // namespace
