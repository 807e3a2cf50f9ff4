#pragma once
#include <vector>

namespace shell {

// The global `nexol_tournament_data`: the Nexol tournament under way, made by its options screen
// (startNexolTournament). A round array holds fighter ids, -1 an empty slot; slot 0 is always the
// player's fighter and slots 2k, 2k + 1 form a pair.
struct NexolTournamentData {
  int dificult = 0;           // Difficulty: the size and the final boss
  int max_players = 8;        // entrants: 8 on Facil, 16 otherwise
  int player_character = -1;  // the fighter id the player picked
  int actual_round = 8;       // entrants left: 16, 8, 4, 2, then 1 once the final is won
  int initial_round = 8;      // size of the first round
  int actual_result = 0;      // 0 the last battle won, 1 lost
  double player_hp_remaining = -1;  // the fighter's hp after its last won battle; -1 none yet
  std::vector<int> octavos = std::vector<int>(16, -1);
  std::vector<int> cuarters = std::vector<int>(8, -1);
  std::vector<int> semifinal = std::vector<int>(4, -1);
  std::vector<int> final = std::vector<int>(2, -1);
  bool in_nexol_boss_fight = false;  // the running battle is the boss battle
  bool nexol_boss_defeated = false;  // the player is champion
  bool operator==(const NexolTournamentData&) const = default;
};

}  // namespace shell
