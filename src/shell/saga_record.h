#pragma once
// The story mode's records: the sagas of the global `sagas_data` and the chapters (missions) of
// each. The tables themselves are the modes' own (modes/saga_data.h).
#include <optional>
#include <string>
#include <vector>

#include "shell/stat_override.h"

namespace shell {

// Battle music of the missions, under the tags the mission tables use.
namespace music {
inline constexpr const char* M1 = "_37__Ostrivan_Ball_WQ_Battle_Theme";
inline constexpr const char* M2 = "sndtrck_Super_Warrior_Skirmish";
inline constexpr const char* M3 = "snd_main_menu";
inline constexpr const char* M4 = "sndtrck_Edge_of_the_Galaxy__vs_Ulgrend";
inline constexpr const char* M5 = "_42__First_Assault_on_Morkon";
// What plays when a mission names no track.
inline constexpr const char* DEFAULT_BATTLE = M4;
}  // namespace music

// One chapter of a saga; its index in the saga's table is its chapter number.
struct MissionRecord {
  std::string title;
  std::optional<std::string> details{};  // Spanish story text for the map's ticker
  std::optional<std::string> card{};     // portrait sprite
  std::vector<int> players;              // FighterId, the first is the one the player controls
  std::vector<int> cpu_rival;            // FighterId, in order of entry
  int scenary = 0;                       // StageId
  std::optional<std::string> soundtrack{};
  int dificult = 1;                      // Difficulty 0 to 2
  std::optional<std::vector<int>> reward{};  // capsule ids; absent and empty both mean none
  std::optional<int> cinematic{};            // timeline number
  std::optional<int> initial_position{};
  std::optional<bool> intro_enabled{};
  std::optional<int> env_item{};  // EnvItem
  std::optional<EnemyStats> enemy_stats{};
  std::optional<std::vector<int>> enemy_levels{};
  std::optional<int> victory_conditions{};  // VictoryCondition

  // The values a reader takes when a key is absent.
  std::string detailsText() const { return details.value_or(""); }
  std::string soundtrackOrDefault() const { return soundtrack.value_or(music::DEFAULT_BATTLE); }
  std::vector<int> rewardOrEmpty() const { return reward.value_or(std::vector<int>{}); }
  bool hasCinematic() const { return cinematic.has_value(); }
  int initialPosition() const { return initial_position.value_or(0); }
  bool introEnabled() const { return intro_enabled.value_or(false); }
  int envItem() const { return env_item.value_or(-1); }  // -1 NONE
  int victoryCondition() const { return victory_conditions.value_or(0); }  // 0 DEFEAT_OPPONENT
  // Level of the opponent in `slot` of `cpu_rival`; 1 where the list says nothing.
  int enemyLevelAt(int slot) const;
  // The override for the opponent in `slot`, if any.
  std::optional<StatOverride> enemyStatsAt(int slot) const;
};

using MissionLoader = std::vector<MissionRecord> (*)(int saga_id);

// One saga of `sagas_data`; `id` is also its position there.
struct SagaRecord {
  int id = 0;
  std::string name;
  MissionLoader load_script = nullptr;
  std::string frame;  // card sprite on the carousel
  bool locked = false;
  double optional_scale = 1.0;
  // Each chapter's own soundtrack, by chapter, as its mission names it (none: the default plays).
  // Made from the saga's missions the first time one is asked for, so the start-up makes no
  // mission table for it and the battle music needs none of its own.
  std::vector<std::optional<std::string>> soundtracks{};
  std::optional<std::string> chapterSoundtrack(int chapter);
};

}  // namespace shell
