/*
 * Keeps the bracket as one array of fighter ids per round, where slots 2i and 2i + 1 meet and the
 * player holds slot 0. A record starts at 8 or 16, a won bracket battle halves `actual_round`, and
 * nexolUpdateBracket then draws the new round from the one before. At 1 the bracket is finished
 * and the boss battle remains. The end of a battle writes its outcome into the shared record and
 * goes to the bracket room, which decides from that record what to show.
 */
#include "modes/nexol_tournament.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/rewards.h"
#include "collection/capsules.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/profile.h"
#include "shell/rooms.h"

namespace modes {

shell::NexolTournamentData createNexolTournamentData(int difficulty) {
  shell::NexolTournamentData data;
  data.dificult = difficulty;
  // `actual_round` counts the fighters still in, so it is also the length of the current round's
  // array. The arrays themselves are filled later, by nexolUpdateBracket.
  const int size = difficulty == shell::Difficulty::EASY ? 8 : 16;
  data.max_players = size;
  data.actual_round = size;
  data.initial_round = size;
  return data;
}

int getNexolTournamentFinalBossId(int difficulty) {
  switch (difficulty) {
    case shell::Difficulty::EASY: return NEXOL_PRIMERA_FORMA;
    case shell::Difficulty::NORMAL: return NEXOL_SEGUNDA_FORMA;
    default: return NEXOL_PERFECTO_TRANSFORMADO;
  }
}

std::vector<int> nexolPoolExcept(int id) {
  std::vector<int> pool = collection::getUnlockedFighters();
  std::erase(pool, id);
  return pool;
}

std::vector<int> nexolBuildInitial(int player, std::vector<int> pool, int n, platform::Random& random) {
  // Fisher-Yates shuffle: slot i swaps with one of slots 0 to i, itself included. `pool` is a
  // by-value copy, so the caller's order stays as it was.
  for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i) std::swap(pool[i], pool[random.integer(0, i)]);
  // Fighter 0 fills a short pool, unless the player is fighter 0: nobody meets their own double.
  const int stand_in = player == 0 ? 1 : 0;
  std::vector<int> round(std::max(0, n), -1);
  for (int i = 0; i < n; ++i) {
    if (i == 0) round[i] = player;
    else round[i] = i - 1 < static_cast<int>(pool.size()) ? pool[i - 1] : stand_in;
  }
  return round;
}

std::vector<int> nexolBuildFromPrev(int player, const std::vector<int>& previous, int n, platform::Random& random) {
  std::vector<int> round(std::max(0, n), -1);
  if (n > 0) round[0] = player;  // the player won pair 0-1
  for (int i = 1; i < n; ++i) {
    // Slot 3 takes previous slot 6 or 7. The number is drawn before the bounds test, so a short
    // previous round uses up as many random numbers as a full one.
    const size_t pick = static_cast<size_t>(2 * i + random.integer(0, 1));
    if (pick < previous.size()) round[i] = previous[pick];
  }
  return round;
}

void nexolUpdateBracket(shell::NexolTournamentData& data, platform::Random& random) {
  const int player = data.player_character;
  // Slot 0 alone tells whether a round exists, so entering the screen again keeps the opponents
  // already drawn.
  auto unbuilt = [](const std::vector<int>& round) { return round.empty() || round[0] == -1; };
  switch (data.actual_round) {
    case 16:
      if (unbuilt(data.octavos)) data.octavos = nexolBuildInitial(player, nexolPoolExcept(player), 16, random);
      break;
    case 8:
      if (!unbuilt(data.cuarters)) break;
      // With 8 entrants this is the first round and comes from the roster; with 16 it comes from
      // the winners of `octavos`.
      data.cuarters = data.initial_round == 16 ? nexolBuildFromPrev(player, data.octavos, 8, random)
                                               : nexolBuildInitial(player, nexolPoolExcept(player), 8, random);
      break;
    case 4:
      if (unbuilt(data.semifinal)) data.semifinal = nexolBuildFromPrev(player, data.cuarters, 4, random);
      break;
    case 2:
      if (unbuilt(data.final)) data.final = nexolBuildFromPrev(player, data.semifinal, 2, random);
      break;
    default: break;
  }
}

namespace {
// One body serves both overloads below: `Data` is deduced const or not, and auto& carries that
// into the result. The reference points into the record and is valid only as long as the record
// is.
template <class Data>
auto& currentBracket(Data& data) {
  switch (data.actual_round) {
    case 16: return data.octavos;
    case 4: return data.semifinal;
    case 2: return data.final;
    default: return data.cuarters;
  }
}
}  // namespace

std::vector<int>& nexolCurrentBracket(shell::NexolTournamentData& data) { return currentBracket(data); }
const std::vector<int>& nexolCurrentBracket(const shell::NexolTournamentData& data) { return currentBracket(data); }

double nexolTournamentStartHp(double max_hp) {
  const auto& data = shell::global().nexol_tournament_data;
  if (!data || data->player_hp_remaining <= 0) return max_hp;
  // With a maximum of 1000, 300 carried gives 300 + 200 = 500, while 900 carried gives 1100 and is
  // capped at 1000.
  return std::min(data->player_hp_remaining + kNexolHpRecovery * max_hp, max_hp);
}

void nexolTournamentBattleEnd(const shell::BattleResult& result, double player_hp) {
  shell::Globals& g = shell::global();
  // A battle started without a record (a stray battle type) still comes back to the bracket,
  // which sends the player on from there.
  if (g.nexol_tournament_data) {
    shell::NexolTournamentData& data = *g.nexol_tournament_data;
    const bool won = result.result_battle == 0;
    // Read before the flag is cleared below, because a win still needs it to tell the two kinds of
    // battle apart.
    const bool boss_battle = data.in_nexol_boss_fight;
    data.actual_result = won ? 0 : 1;
    data.in_nexol_boss_fight = false;
    if (won) {
      const int exp = battle::getBattleExpReward(3);
      const int gold = battle::getBattleGoldReward();
      shell::addProfileExp(exp);
      if (g.gameData) g.gameData->gold += gold;
      shell::createNotificationView({shell::createNotificationItem(shell::NotificationType::EXP, exp),
                                     shell::createNotificationItem(shell::NotificationType::GOLD, gold)});
      data.player_hp_remaining = player_hp;
      // A bracket win takes the round from 16 to 8, 4, 2 and then 1. A boss win leaves it at 1 and
      // sets the mark that makes the screen show the champion panel.
      if (boss_battle) data.nexol_boss_defeated = true;
      else data.actual_round /= 2;
    }
  }
  platform::engine().gotoRoom(shell::rooms::kNexolTournamentView);
}

}  // namespace modes
