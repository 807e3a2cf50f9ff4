#pragma once

namespace modes {

// The global `nexol_tournament_data`: the Nexol tournament under way, made by its options screen.
struct NexolTournamentData {
  int player_character = -1;  // the fighter id the player picked
};

}  // namespace modes
