#pragma once
// How a martial tournament battle hands its result back; the battle controller calls this at
// the end of every battle of type MARTIAL_TOURNAMENT.

namespace modes {

// A win pays the profile getBattleExpReward(3) with a one-item notification. Won or lost, the
// result goes into `tournament_data` (0 won, 1 lost), its round is halved, and the game goes
// back to the bracket. Pays no gold: only the champion is paid, by the bracket.
void martialTournamentBattleEnded(bool player_won);

}  // namespace modes
