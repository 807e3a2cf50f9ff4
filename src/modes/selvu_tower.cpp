/*
 * Holds the rules of a tower run and writes each battle's result into the run's record, which
 * lives in the start-up controller. `appendGuaranteedRivals` overwrites the last id of a list, so
 * it belongs after `drawTowerEnemies` has shuffled and cut it.
 */
#include "modes/selvu_tower.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shell/battle_data.h"
#include "shell/battle_result.h"
#include "shell/challenge_holder.h"
#include "shell/rooms.h"

namespace modes {
namespace {

constexpr int kStavren = 106, kMordrel = 102;
constexpr int kCapsuleFighter71 = 26, kCapsuleStavren = 122, kCapsuleMordrel = 128;

}  // namespace

int towerRoundsFor(int difficulty) {
  if (difficulty <= shell::Difficulty::EASY) return 5;
  return difficulty == shell::Difficulty::NORMAL ? 7 : 10;
}

const std::vector<GuaranteedRival>& guaranteedRivals() {
  static const std::vector<GuaranteedRival> rules = {
      {.team_size = 0, .dificult = shell::Difficulty::HARD, .rivals = {kStavren}},
      {.team_size = 2, .dificult = shell::Difficulty::HARD, .rivals = {kMordrel}},
  };
  return rules;
}

// Works on its own copy of the roster, so the caller's list keeps its order.
std::vector<int> drawTowerEnemies(std::vector<int> roster, int team_size, int difficulty, platform::Random& random) {
  // Fisher-Yates on the game's seeded source, so a seed replays the same tower.
  for (int i = static_cast<int>(roster.size()) - 1; i > 0; --i) std::swap(roster[i], roster[random.integer(0, i)]);
  // `team_size` is an index from 0, hence the + 1. Index 1 on normal needs 7 * 2 = 14 ids.
  const int per_round = std::clamp(team_size + 1, 1, 3);
  const size_t needed = static_cast<size_t>(towerRoundsFor(difficulty) * per_round);
  if (roster.size() > needed) roster.resize(needed);
  return roster;
}

// The empty check matters because `back()` is undefined on an empty vector.
std::vector<int> appendGuaranteedRivals(std::vector<int> list, int team_size, int difficulty) {
  if (list.empty()) return list;
  for (const GuaranteedRival& rule : guaranteedRivals()) {
    if (rule.team_size != team_size || rule.dificult != difficulty) continue;
    for (int rival : rule.rivals) list.back() = rival;
  }
  return list;
}

// Counts the team from 1, while `GuaranteedRival` counts from 0: 1 and 3 here match the rules for
// 0 and 2.
int towerRewardCapsule(int player_in_team, int dificult) {
  if (dificult == shell::Difficulty::HARD && player_in_team == 1) return kCapsuleStavren;
  if (dificult == shell::Difficulty::HARD && player_in_team == 3) return kCapsuleMordrel;
  return kCapsuleFighter71;
}

// The pointer leads into the controller's own data and is valid only while that holds the same
// tower.
shell::SelvuChallengeData* runningTower() {
  shell::ChallengeHolder* control = shell::controlGame();
  if (!control || control->challenge_mode != shell::ChallengeMode::TOWER || !control->challenge_data) return nullptr;
  return std::get_if<shell::SelvuChallengeData>(&*control->challenge_data);
}

void selvuTowerBattleEnded(int result_battle) {
  shell::SelvuChallengeData* tower = runningTower();
  if (!tower) {
    platform::debugLog("Tower battle ended without a running tower");
    platform::engine().gotoRoom(shell::rooms::kMainMenu);
    return;
  }
  // Counts lost battles too; any outcome but WON is stored as 1.
  ++tower->next_round;
  tower->actual_result = result_battle == shell::BattleOutcome::WON ? 0 : 1;
  platform::engine().gotoRoom(shell::rooms::kChallengeSelvuMenu);
}

}  // namespace modes
