#pragma once
// The card album's data: the 20 cards and which of them the player holds.
#include <vector>

#include "shell/card_record.h"

namespace collection {

// Sets the global `cards` to the 20 records, replacing any earlier table.
void initCardData();

// The ids in `GameData.unlocked_cards`; without a saved game, the five a missing list starts with.
const std::vector<int>& unlockedCardIds();
// True when `unlocked_cards` holds the id.
bool isCardUnlocked(int id);

}  // namespace collection
