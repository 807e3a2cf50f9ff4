#pragma once
// A battle started from the command line (`--battle FILE`): a JSON set-up of the globals a mode
// would write before entering the battle room. Every key is optional.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/battle_action.h"

namespace battle {

struct BattleSetup {
  std::optional<int> battle_type;
  std::optional<int> background_selected;
  std::optional<std::array<std::vector<int>, 2>> team;
  std::optional<int> dificult;
  std::optional<int> max_time;
  std::optional<bool> intro_enabled;
  std::array<bool, 2> cpu_control{false, true};  // "control": ["player", "cpu"] by default
  std::vector<shell::BattleAction> actions;             // in frame order; `moves` entries join as op "move"
};

// The set-up, or a one-line reason the text is not one.
std::variant<BattleSetup, std::string> parseBattleSetup(const std::string& text);
// The same from a file; an unreadable file is a reason too.
std::variant<BattleSetup, std::string> loadBattleSetup(const std::string& path);

// Writes the set-up into the globals (`battle_type`, `background_selected`, `team`, `battle_data`)
// and keeps who controls each side for the arena, and the actions for the next battle.
void applyBattleSetup(const BattleSetup& setup);

// The scripted actions of the last set-up applied, handed over once: they belong to the first
// battle after it, and the next battle of the run has none.
std::vector<shell::BattleAction> takeScriptedBattleActions();

}  // namespace battle
