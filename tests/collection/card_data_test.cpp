/*
 * Checks the card table that `initCardData` puts into the globals and the unlock lookup over the
 * saved game. Each test opens its own `GlobalsScope` before calling into the collection code,
 * which reads and writes the globals of that scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "collection/cards.h"
#include "shell/globals.h"

namespace {

TEST(CardData, TwentyCardsNumberedFromOneWithOneLayout) {
  shell::GlobalsScope scope;
  collection::initCardData();
  const auto& cards = *scope.get().cards;
  // Fatal, because the loop below indexes the table up to `kCardCount`.
  ASSERT_EQ(cards.size(), static_cast<size_t>(shell::kCardCount));
  for (int i = 0; i < shell::kCardCount; ++i) {
    SCOPED_TRACE(i);
    const auto& c = cards[i];
    EXPECT_EQ(c.id, i);
    EXPECT_EQ(c.card_number, i + 1);
    EXPECT_EQ(c.card_index, 0);
    EXPECT_EQ(c.image_xscale, 4);
    EXPECT_EQ(c.image_yscale, 4);
    EXPECT_EQ(c.angle, 0);
    EXPECT_EQ(c.x_offset, 0);
    EXPECT_EQ(c.y_offset, -10);
  }
  // The first, a middle and the last row; the one picture that is a stand pose, not a card.
  EXPECT_EQ(cards[0].name, "Tarquo");
  EXPECT_EQ(cards[0].sprite_card, "spr_tarquofin2_stand");
  EXPECT_EQ(cards[0].bg_color, 7874580u);
  EXPECT_EQ(cards[12].name, "Brask");
  EXPECT_EQ(cards[12].sprite_card, "spr_brask_card");
  EXPECT_EQ(cards[12].bg_color, 665710u);
  EXPECT_EQ(cards[19].name, "Orvik");
  EXPECT_EQ(cards[19].sprite_card, "spr_orvik_card");
  EXPECT_EQ(cards[19].bg_color, 675920u);
}

TEST(CardData, InitReplacesAnEarlierTable) {
  shell::GlobalsScope scope;
  scope.get().cards = std::vector<shell::CardRecord>(3);
  collection::initCardData();
  // 20 and not 23: the three old rows are gone, not added to.
  EXPECT_EQ(scope.get().cards->size(), 20u);
}

TEST(CardData, UnlockedMeansListedInTheSavedGame) {
  shell::GlobalsScope scope;
  EXPECT_TRUE(collection::isCardUnlocked(4)) << "no saved game: the five a missing list starts with";
  EXPECT_FALSE(collection::isCardUnlocked(5));
  // A fresh saved game lists 0 to 2, so card 4, unlocked without a save, is locked here.
  scope.get().gameData.emplace();
  EXPECT_EQ(scope.get().gameData->unlocked_cards, (std::vector<int>{0, 1, 2}));
  // 300 lies past the 20-card table and still counts: the lookup asks the list alone.
  scope.get().gameData->unlocked_cards = {7, 19, 300};
  for (int id : {7, 19, 300}) EXPECT_TRUE(collection::isCardUnlocked(id)) << id;
  for (int id : {0, 4, 18, -1}) EXPECT_FALSE(collection::isCardUnlocked(id)) << id;
}

}  // namespace
