#pragma once
#include <vector>

#include "shell/battle_data.h"

namespace shell {

// The global `tournament_data`: the martial tournament under way. The main menu's tournament
// entry makes a fresh one every time.
struct TournamentData {
  int dificult = 1;            // Difficulty; the final's reward depends on it
  int max_players_select = 1;  // fighters the selection screen lets the player pick
  int actual_round = 8;        // entrants left: 8, 4, 2, then 1 once the final is won
  int selected_player = -1;    // the player's fighter id
  int actual_result = 0;       // 0 the last battle won, 1 lost
  std::vector<int> cuarters = std::vector<int>(8, -1);  // fighter ids; -1 not yet drawn
  std::vector<int> semifinal = std::vector<int>(4, -1);
  std::vector<int> final = std::vector<int>(2, -1);
  // Carried by the record; no rule reads them.
  int max_players = 8;
  int selection = 0;
  std::vector<int> fighters;
  bool operator==(const TournamentData&) const = default;
};

// The rules of each tournament battle, as the other modes write theirs: the start-up rules with
// the tournament's difficulty and no arena hazard, so nothing an earlier battle left (a story
// chapter's start height, clock or hazard, a duel's music) rides along.
inline shell::BattleData martialTournamentBattleRules(const TournamentData& t) {
  shell::BattleData rules;
  rules.dificult = t.dificult;
  rules.env_item = -1;
  return rules;
}

}  // namespace shell
