#pragma once
// The battle controller's slot records: one per team member, per side, in the order of `team`.
#include <array>

namespace battle {

inline constexpr int kTeamSlots = 5;

// `PlayerInBattleData`.
struct PlayerInBattleData {
  int index = -1;          // the fighter id; -1 for an empty slot
  int max_hp = 0;          // the record's stats.hp
  double hp_actual = 0;    // what the member enters or re-enters the ring with
  bool out_of_battle = false;
};

// `_players_in_battle`: [0] the player's side, [1] the opponents'.
using PlayersInBattle = std::array<std::array<PlayerInBattleData, kTeamSlots>, 2>;
// `actual_index`: the slot now in the ring, per side.
using ActiveSlots = std::array<int, 2>;

}  // namespace battle
