#pragma once
// The fighter table, indexed by fighter id: what the global `character` holds.
#include <string>
#include <vector>

#include "roster/character_record.h"

namespace roster {

inline constexpr int kCharacterCount = 130;

// A fresh copy of the 130 records as the game ships them (every `locked` at its build-time value).
std::vector<CharacterRecord> buildCharacterTable();

// The stem a record's sprites are named with: "spr_" + stem + "_stand" is its standing sprite
// ("" when the standing sprite does not follow that pattern).
std::string spriteStem(const CharacterRecord& record);

// The records as one JSON array in id order; optional fields appear only where a record has them.
std::string characterTableJson(const std::vector<CharacterRecord>& records);

}  // namespace roster
