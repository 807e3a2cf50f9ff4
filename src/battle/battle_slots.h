#pragma once
// The battle controller's slot records: one per team member, per side, in the order of `team`.
#include <array>
#include <vector>

#include "platform/instance.h"

namespace battle {

inline constexpr int kTeamSlots = 5;

// `PlayerInBattleData`.
struct PlayerInBattleData {
  int index = -1;          // the fighter id; -1 for an empty slot
  int max_hp = 0;          // the record's stats.hp
  double waiting_time = 0;  // tag-in readiness, 0 to 100
  int waiting_frames = 0;   // frames it has grown since its last reset
  double hp_actual = 0;    // what the member enters or re-enters the ring with
  double ki_actual = 50;   // not read by the battle
  double tech_level = 0;   // not read by the battle
  bool out_of_battle = false;
  int hability = platform::noone;  // not read by the battle
  std::vector<int> addons;         // not read by the battle

  bool empty() const { return index < 0; }
};

// `_players_in_battle`: [0] the player's side, [1] the opponents'.
using PlayersInBattle = std::array<std::array<PlayerInBattleData, kTeamSlots>, 2>;
// `actual_index`: the slot now in the ring, per side.
using ActiveSlots = std::array<int, 2>;

}  // namespace battle
