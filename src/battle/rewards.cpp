#include "battle/rewards.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_data.h"
#include "shell/control_game.h"
#include "shell/globals.h"

namespace battle {
namespace {

double expModeFactor(int type) {
  if (type == BattleType::MARTIAL_TOURNAMENT) return 1.2;
  if (type == BattleType::CHALLENGE) {
    const shell::obj_control_game* control = shell::controlGame();
    if (control && control->challenge_mode && *control->challenge_mode == 0) return 0.8;
  }
  return 1;
}

double expDifficultyFactor(int dificult) {
  switch (dificult) {
    case Difficulty::EASY: return 0.75;
    case Difficulty::HARD: return 1.25;
    default: return 1;
  }
}

double goldBase(int type) {
  switch (type) {
    case BattleType::STORY: return 150;
    case BattleType::MARTIAL_TOURNAMENT:
    case BattleType::CHALLENGE: return 250;
    // Only a completed survival run asks, and it scales this by its number of waves.
    case BattleType::SURVIVAL: return 100;
    default: return 0;
  }
}

double goldDifficultyFactor(int dificult) {
  switch (dificult) {
    case Difficulty::EASY: return 0.5;
    case Difficulty::HARD: return 1.6;
    default: return 1;
  }
}

}  // namespace

int getBattleExpReward(int bonus) {
  const shell::Globals& g = shell::global();
  const double m = expModeFactor(g.battle_type) * expDifficultyFactor(g.battle_data.dificult);
  return std::max(0, static_cast<int>(std::lround(25 * m)) + bonus);
}

int getBattleGoldReward(int bonus) {
  const shell::Globals& g = shell::global();
  const double m = goldDifficultyFactor(g.battle_data.dificult);
  return std::max(0, static_cast<int>(std::lround(goldBase(g.battle_type) * m)) + bonus);
}

}  // namespace battle
