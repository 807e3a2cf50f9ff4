/*
 * Works out a battle's experience and gold from the battle type and difficulty in the globals.
 * Factors multiply the base, the product is rounded, and the bonus is added after that, so
 * difficulty doesn't scale it. The amounts are just returned; crediting them is up to the caller.
 */
#include "battle/battle_rewards.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_data.h"
#include "modes/challenge_data.h"
#include "shell/control_game.h"
#include "shell/globals.h"

namespace battle {
namespace {

// False as well when no game controller exists, and a challenge then gets the full mode factor.
bool towerRunning() {
  const shell::obj_control_game* control = shell::controlGame();
  return control && control->challenge_mode == modes::ChallengeMode::TOWER;
}

double expDifficultyFactor(int dificult) {
  switch (dificult) {
    case Difficulty::EASY: return 0.75;
    case Difficulty::HARD: return 1.25;
    default: return 1;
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

// An easy battle with no mode factor gives 25 × 0.75 = 18.75, rounded to 19; a bonus of -30 would
// make that -11, which is raised to 0.
int getBattleExpReward(int bonus) {
  const shell::Globals& g = shell::global();
  double mode = 1;
  if (g.battle_type == BattleType::MARTIAL_TOURNAMENT) mode = 1.2;
  if (g.battle_type == BattleType::CHALLENGE && towerRunning()) mode = 0.8;
  const double m = mode * expDifficultyFactor(g.battle_data.dificult);
  return std::max(0, static_cast<int>(std::lround(25 * m)) + bonus);
}

// A hard story battle gives 150 × 1.6 = 240. With a base of 0 a positive bonus is still paid in
// full.
int getBattleGoldReward(int bonus) {
  const shell::Globals& g = shell::global();
  double base = 0;
  if (g.battle_type == BattleType::STORY) base = 150;
  if (g.battle_type == BattleType::MARTIAL_TOURNAMENT || g.battle_type == BattleType::CHALLENGE) base = 250;
  const double m = goldDifficultyFactor(g.battle_data.dificult);
  return std::max(0, static_cast<int>(std::lround(base * m)) + bonus);
}

}  // namespace battle
