/*
 * Sets up a tower or a thousand-missions run on the start-up controller, which other code reaches
 * through controlGame. Each create method replaces the previous challenge, setting the mode
 * together with the data form that belongs to it. The tower also writes its difficulty and team
 * size to the global battle_data; the mission does not.
 */
#include "shell/challenge_holder.h"

#include <algorithm>

#include "platform/engine.h"
#include "shell/globals.h"

namespace shell {

ChallengeHolder* controlGame() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->world().first<ChallengeHolder>() : nullptr;
}

void ChallengeHolder::createSelvuChallengeData(const std::vector<int>& fighters, int mode, int difficulty) {
  const int per_side = std::clamp(mode + 1, 1, 3);
  const int rounds = difficulty <= 0 ? 5 : difficulty == 1 ? 7 : 10;
  shell::SelvuChallengeData data;
  size_t next = 0;
  for (int r = 0; r < rounds; ++r) {
    std::vector<int> round;
    // Mode 1 with five ids gives rounds of 2, 2 and 1; once the ids run out, the remaining rounds
    // are added empty, so the list still has max_rounds entries.
    for (int k = 0; k < per_side && next < fighters.size(); ++k) round.push_back(fighters[next++]);
    data.enemies.push_back(std::move(round));
  }
  data.dificult = difficulty;
  data.player_in_team = per_side;
  data.enemies_per_round = per_side;
  data.max_rounds = rounds;
  challenge_mode = shell::ChallengeMode::TOWER;
  challenge_data = std::move(data);
  global().battle_data.dificult = difficulty;
  global().battle_data.max_player_to_select = per_side;
}

void ChallengeHolder::createMision1000ChallengeData(std::shared_ptr<shell::Mission1000Record> record) {
  challenge_mode = shell::ChallengeMode::MISSION_1000;
  challenge_data = std::move(record);
}

std::string ChallengeHolder::missionRatingToString(int rating) const {
  switch (rating) {
    case 1: return "D";
    case 2: return "C";
    case 3: return "B";
    case 4: return "A";
    case 5: return "Z";
    default: return "-";
  }
}

}  // namespace shell
