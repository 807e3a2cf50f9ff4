#pragma once
// A survival run's battles: setting up a wave, the hooks through which the battle controller
// carries the team's hit points from wave to wave, the boss's power-up and the result.
#include <algorithm>
#include <optional>

#include "battle/battle_slots.h"
#include "roster/character_record.h"
#include "shell/battle_data.h"
#include "shell/survival_data.h"

namespace modes {

// The rules survival writes whole before its team pick and before each wave: normal difficulty,
// no intro, no hazard, a 300 clock, `max_player_to_select` fighters to pick.
shell::BattleData survivalBattleRules(int max_player_to_select);

// Sets up wave `current_wave` of `survival_data` (the knocked-out members dropped, the wave's
// enemies and boss, fresh rules, stage 9) and enters room0. False, with nothing changed, when
// there is no run, no such wave or no member left to fight it.
bool survivalStartWaveBattle();

// What the hooks read of the player's fighter in the ring.
struct RingHp {
  double hp = 0;
  double max_hp = 0;
};

// The slot side of survivalRestoreTeamHp: marks the members carried out and gives the others
// their carried hit points; returns the active member's carried value when it is above 0.
std::optional<int> survivalRestoreSlots(battle::PlayersInBattle& players_in_battle, int active_slot);
// The slot side of survivalSaveTeamHp; without a fighter in the ring the active member carries
// its slot's hp_actual like the others.
void survivalSaveSlots(const battle::PlayersInBattle& players_in_battle, int active_slot,
                       const std::optional<RingHp>& player1);

// Called by the battle controller while it sets up a survival battle, after the fighters exist.
// `Fighter` is the battle's fighter: anything with `hp` and `max_hp`.
template <class Fighter>
void survivalRestoreTeamHp(battle::PlayersInBattle& players_in_battle, const battle::ActiveSlots& actual_index,
                           Fighter* player1) {
  const std::optional<int> carried = survivalRestoreSlots(players_in_battle, actual_index[0]);
  if (carried && player1) player1->hp = std::min<double>(*carried, player1->max_hp);
}

// Called by the battle controller after a won wave, once the active fighter's hp is in its slot.
template <class Fighter>
void survivalSaveTeamHp(const battle::PlayersInBattle& players_in_battle, const battle::ActiveSlots& actual_index,
                        const Fighter* player1) {
  std::optional<RingHp> ring;
  if (player1) ring = RingHp{static_cast<double>(player1->hp), static_cast<double>(player1->max_hp)};
  survivalSaveSlots(players_in_battle, actual_index[0], ring);
}

// The end of a survival battle (battle type 6): records the result, on a win carries the team's
// hit points and moves to the next wave, then returns to sala_survival on its wave screen.
void survivalBattleEnded(bool player_won, battle::PlayersInBattle& players_in_battle,
                         const battle::ActiveSlots& actual_index, const std::optional<RingHp>& player1);
template <class Fighter>
void survivalBattleEnded(bool player_won, battle::PlayersInBattle& players_in_battle,
                         const battle::ActiveSlots& actual_index, const Fighter* player1) {
  std::optional<RingHp> ring;
  if (player1) ring = RingHp{static_cast<double>(player1->hp), static_cast<double>(player1->max_hp)};
  survivalBattleEnded(player_won, players_in_battle, actual_index, ring);
}

// The power-up of the fighter entering side 1's slot `slot`: the wave's boss buffs in a survival
// battle when the slot is the boss's, else none.
std::optional<shell::BossBuffs> survivalBossBuffs(int slot);
// A boss's buffs are stat multipliers like any other.
using roster::multipliedStats;

}  // namespace modes
