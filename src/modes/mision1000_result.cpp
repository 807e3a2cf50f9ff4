/*
 * Turns the end of a mission battle into a saved rating and an unlock. The win is rated by the
 * share of the clock left, stored in the entry that the global mission index names, and saved
 * before the room changes back to the list.
 */
#include "modes/mision1000_result.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "shell/challenge_data.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_data.h"

namespace modes {

int missionRatingForTime(int time_left, int max_time) {
  // Without a clock there is no share to measure; the win still counts.
  const double r = max_time > 0 ? static_cast<double>(time_left) / max_time : 0;
  // The limits are strict: 75 of 100 left gives exactly 0.75 and rates 4, while 76 rates 5.
  if (r > 0.75) return 5;
  if (r > 0.55) return 4;
  if (r > 0.35) return 3;
  if (r > 0.15) return 2;
  return 1;
}

bool applyMission1000Result(bool won) {
  shell::Globals& g = shell::global();
  if (!won || !g.current_missions100_index) return false;
  const int index = *g.current_missions100_index;
  auto& list = g.missions100;
  if (index < 0 || index >= static_cast<int>(list.size())) {
    platform::debugLog("Missions: no saved entry " + std::to_string(index));
    return false;
  }
  // Without a battle result the -1 gives a share of zero or less, so the win rates 1.
  const int time_left = g.battle_result ? g.battle_result->time_left : -1;
  shell::Missions100Entry& entry = list[static_cast<size_t>(index)];
  entry.rating = std::max(shell::missionRatingOf(entry), missionRatingForTime(time_left, g.battle_data.max_time));
  entry.unlocked = true;
  if (index + 1 < static_cast<int>(list.size())) list[static_cast<size_t>(index) + 1].unlocked = true;
  shell::saveData();
  return true;
}

void mission1000BattleEnd(bool won) {
  applyMission1000Result(won);
  platform::engine().gotoRoom(shell::rooms::kChallengeMision1000);
}

}  // namespace modes
