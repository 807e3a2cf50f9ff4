#include "battle/rewards.h"

#include <algorithm>
#include <cmath>

#include "shell/challenge_data.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"

namespace battle {
namespace {

bool inTower() {
  const shell::ChallengeHolder* control = shell::controlGame();
  return control && control->challenge_mode && *control->challenge_mode == shell::ChallengeMode::TOWER;
}

double expModeFactor(int type) {
  if (type == shell::BattleType::MARTIAL_TOURNAMENT) return 1.2;
  if (type == shell::BattleType::CHALLENGE && inTower()) return 0.8;
  return 1;
}

double expDifficultyFactor(int difficulty) {
  switch (difficulty) {
    case shell::Difficulty::EASY: return 0.75;
    case shell::Difficulty::HARD: return 1.25;
    default: return 1;
  }
}

double goldBase(int type) {
  switch (type) {
    case shell::BattleType::STORY: return 150;
    case shell::BattleType::MARTIAL_TOURNAMENT:
    case shell::BattleType::CHALLENGE: return 250;
    default: return 0;
  }
}

double goldDifficultyFactor(int difficulty) {
  switch (difficulty) {
    case shell::Difficulty::EASY: return 0.5;
    case shell::Difficulty::HARD: return 1.6;
    default: return 1;
  }
}

int reward(double amount, int bonus) { return std::max(0, static_cast<int>(std::lround(amount)) + bonus); }

}  // namespace

// The multiplier is one product first: 1.2 x 0.75 is a hair under 0.9, so easy martial pays 22.
double getBattleExpMultiplier() {
  const shell::Globals& g = shell::global();
  return expModeFactor(g.battle_type) * expDifficultyFactor(g.battle_data.dificult);
}

// The mode factor is 1 for every type. battle_data always carries a difficulty here, so the
// mode records' own are never needed.
double getBattleGoldMultiplier() { return goldDifficultyFactor(shell::global().battle_data.dificult); }

int getBattleGoldBase() { return static_cast<int>(goldBase(shell::global().battle_type)); }

int getBattleExpReward(int bonus) { return reward(25 * getBattleExpMultiplier(), bonus); }

int getBattleGoldReward(int bonus) { return reward(getBattleGoldBase() * getBattleGoldMultiplier(), bonus); }

}  // namespace battle
