#pragma once
// Tells the art generator what each fighter looks like: one look per record, filed under the
// stem of its sprites ("spr_" + stem + "_stand" ...), made from its name, aura colour and build;
// and which fighter each listed move sprite belongs to, so a move wears its fighter's colours.
#include <vector>

#include "roster/character_record.h"

namespace content {
class GeneratedArt;
}

namespace game {

void registerFighterArt(content::GeneratedArt& art, const std::vector<roster::CharacterRecord>& records);

}  // namespace game
