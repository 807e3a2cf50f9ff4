#pragma once
// The fighters' battle lines: general and per-state talk keyed by `FighterState`, and lines in a
// character's own voice keyed by fighter id. Every id of a group shares the group's one list.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace battle {

using PhraseList = std::vector<std::string>;
using PhraseTable = std::map<int, std::shared_ptr<const PhraseList>>;

// Keys 1 (LIBRE, also every state without its own entry), 25 (CARGA), 59 (HIPER_PUNCH) and
// 61 (PINGPONG_RUSH), ten lines each.
PhraseTable createCombatDialoguePhrases();
// 37 groups over 55 fighter ids.
PhraseTable createCombatDialoguePhrasesByCharacter();

}  // namespace battle
