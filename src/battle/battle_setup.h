#pragma once
// A battle started from the command line (`--battle FILE`): a JSON set-up of the globals a mode
// would write before entering the battle room. Every key is optional.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace battle {

// A scripted action of a test run on one side's fighter, at a step of the battle room (1 is its
// first; the fighters take flight at 60). It stands in for the controls still to come.
struct BattleAction {
  int frame = 0;
  int side = 0;
  std::string op;  // fly, fly_to, boost, charge, chase, teleport, mask
  double hspeed = 0, vspeed = 0;       // fly
  double speed = 10, distance = 120;   // fly_to: at that speed until that close; mask: knock speed
  int frames = 30;                     // charge: how long the charge input is held
  std::string kind = "heavy";          // mask: light or heavy, placed on the opponent
  double damage = 0, direction = 0;    // mask
  int power = 2;                       // mask: a heavy mask's power
  int number = -1;                     // move: the timeline number, played with its slot's starter
};

struct BattleSetup {
  std::optional<int> battle_type;
  std::optional<int> background_selected;
  std::optional<std::array<std::vector<int>, 2>> team;
  std::optional<int> dificult;
  std::optional<int> max_time;
  std::optional<bool> intro_enabled;
  std::array<bool, 2> cpu_control{false, true};  // "control": ["player", "cpu"] by default
  std::vector<BattleAction> actions;             // in frame order; `moves` entries join as op "move"
};

// The set-up, or a one-line reason the text is not one.
std::variant<BattleSetup, std::string> parseBattleSetup(const std::string& text);
// The same from a file; an unreadable file is a reason too.
std::variant<BattleSetup, std::string> loadBattleSetup(const std::string& path);

// Writes the set-up into the globals (`battle_type`, `background_selected`, `team`, `battle_data`)
// and keeps who controls each side for the arena.
void applyBattleSetup(const BattleSetup& setup);

// Whether side 0 or 1 is driven by the computer in the next battle: the last set-up's choice,
// else the player against the computer.
bool sideIsCpu(int side);
// The scripted actions of the last set-up applied (none without one).
const std::vector<BattleAction>& scriptedBattleActions();

}  // namespace battle
