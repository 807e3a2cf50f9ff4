#pragma once
// The tower challenge's rules: the draw of the opponents, the guaranteed rivals, the reward of a
// completed run, and what a tower battle hands back to the run when it ends.
#include <vector>

#include "shell/challenge_data.h"

namespace platform {
class Random;
}

namespace modes {

// Rounds of a run by difficulty: 5, 7, 10 (anything below Facil counts as Facil, above as Dificil).
int towerRoundsFor(int difficulty);

// A rival always met on the last round of a run with this team size index and difficulty.
struct GuaranteedRival {
  int team_size = 0;  // 0 Individual, 1 Dobles, 2 Triples
  int dificult = 0;
  std::vector<int> rivals;
};
const std::vector<GuaranteedRival>& guaranteedRivals();

// The first rounds × (team size + 1) ids of the shuffled roster (all of it when shorter).
std::vector<int> drawTowerEnemies(std::vector<int> roster, int team_size, int difficulty, platform::Random& random);
// Each matching rule writes its rivals in turn over the last id; the list never grows.
std::vector<int> appendGuaranteedRivals(std::vector<int> list, int team_size, int difficulty);

// The capsule a completed run makes available in the shop.
int towerRewardCapsule(int player_in_team, int dificult);

// The running tower of the start-up controller; nullptr when none runs.
shell::SelvuChallengeData* runningTower();

// The end of a tower battle, called by the battle once it has written `battle_result`:
// the next round is counted, the result kept (0 won, 1 lost) and the tower screen entered.
// Pays nothing; the tower screen pays on entry. Without a running tower: the main menu.
void selvuTowerBattleEnded(int result_battle);

}  // namespace modes
