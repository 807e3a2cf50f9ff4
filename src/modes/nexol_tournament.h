#pragma once
// The rules of the Nexol tournament: the record for a difficulty, the final boss, the rounds of
// the bracket, and what the battle does at the start and the end of a tournament battle.
#include <vector>

#include "shell/battle_result.h"
#include "shell/nexol_tournament_data.h"

namespace platform {
class Random;
}

namespace modes {

// Fighter ids of the three final bosses.
inline constexpr int NEXOL_PRIMERA_FORMA = 57;
inline constexpr int NEXOL_SEGUNDA_FORMA = 58;
inline constexpr int NEXOL_PERFECTO_TRANSFORMADO = 61;
// Stage of every tournament battle.
inline constexpr int NEXOL_GAMES_ARENA = 13;
// The share of its full health the player's fighter gets back before each battle.
inline constexpr double kNexolHpRecovery = 0.2;

// A fresh record: 8 entrants on Facil, 16 on any other difficulty.
shell::NexolTournamentData createNexolTournamentData(int difficulty);
// 57 on Facil, 58 on Normal, 61 on Dificil and any other value.
int getNexolTournamentFinalBossId(int difficulty);

// The unlocked roster without `id`, in roster order.
std::vector<int> nexolPoolExcept(int id);
// A first round of n slots: the player in slot 0, then the shuffled pool; a pool too short fills
// the rest with a stand-in fighter that is never the player's.
std::vector<int> nexolBuildInitial(int player, std::vector<int> pool, int n, platform::Random& random);
// The next round of n slots: the player in slot 0, slot i one of previous 2i and 2i + 1 by a coin
// flip (0 takes 2i). A slot whose pair lies past the previous round stays empty.
std::vector<int> nexolBuildFromPrev(int player, const std::vector<int>& previous, int n, platform::Random& random);
// Builds the array of `actual_round` the first time it is needed (while its slot 0 is -1).
void nexolUpdateBracket(shell::NexolTournamentData& data, platform::Random& random);
// The array of `actual_round`: octavos, cuarters, semifinal or final; cuarters for any other size.
std::vector<int>& nexolCurrentBracket(shell::NexolTournamentData& data);
const std::vector<int>& nexolCurrentBracket(const shell::NexolTournamentData& data);

// Called by the battle when a tournament battle starts: the hit points the player's first
// fighter starts with, min(carried + a fifth of max_hp, max_hp), or max_hp in the first battle.
double nexolTournamentStartHp(double max_hp);
// Called by the battle when a tournament battle ends, after it has written `battle_result`:
// records the result, pays a win (experience and gold, with their notification), carries the
// fighter's hp and moves the bracket on, then goes back to the bracket screen.
void nexolTournamentBattleEnd(const shell::BattleResult& result, double player_hp);

}  // namespace modes
