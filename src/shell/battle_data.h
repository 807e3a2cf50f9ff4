#pragma once
// The rules of the next battle and the two teams, as the modes hand them to the battle.
#include <array>
#include <optional>
#include <vector>

#include "shell/stat_override.h"

namespace shell {

// `battle_type` values.
namespace BattleType {
inline constexpr int VS_CPU = 0;
inline constexpr int BY_POINTS = 1;
inline constexpr int MARTIAL_TOURNAMENT = 2;
inline constexpr int TRAINING = 3;
inline constexpr int STORY = 4;
inline constexpr int CHALLENGE = 5;
inline constexpr int SURVIVAL = 6;
inline constexpr int NEXOL_TOURNAMENT = 7;
}  // namespace BattleType

// `Difficulty`: `dificult` of BattleData.
namespace Difficulty {
inline constexpr int EASY = 0, NORMAL = 1, HARD = 2;
}

// The global `battle_data`; the defaults are its start-up values. Modes overwrite single
// fields before their battles and the rest keep what the last writer left.
struct BattleData {
  int dificult = Difficulty::NORMAL;
  int max_player_to_select = 5;
  int play_mode = 0;         // PlayMode; 0 one fighter per side in the ring
  int initial_position = 0;  // 1: fighters start at mid height
  bool intro_enabled = true;
  int env_item = -1;        // EnvItem: -1 none, 0 the core boss
  int selection_mode = 0;   // SelectionMode
  int max_points = 0;       // team budget when selecting by points
  int max_time = 200;       // the battle clock's starting value
  int victory_conditions = 0;
  // Written by a story chapter's start; no value when the chapter names none.
  std::optional<EnemyStats> enemy_stats{};
  std::optional<std::vector<int>> enemy_levels{};  // by opponent slot
  // Written by the stage selection: a music sound, or -4 for the automatic choice.
  std::optional<int> selected_music{};
};

// One side of `team`: fighter ids in slot order. At game start each side holds five
// entries of kNoFighter, which stand for no fighter chosen yet.
inline constexpr int kNoFighter = -4;
using TeamSide = std::vector<int>;
using TeamSlots = std::array<TeamSide, 2>;  // [0] the player's team, [1] the opponents

}  // namespace shell
