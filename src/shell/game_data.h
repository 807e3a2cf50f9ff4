#pragma once
// The saved game: the global `gameData`, made once a run by a new game or a load.
#include <cstdint>
#include <vector>

#include "shell/story_progress.h"

namespace shell {

inline constexpr int kOstrivanBallCount = 7;

// The saved game's `ostrivan_balls` and `mobile_device_config` are the globals of those names:
// one list and one record, shared by the game data and the rest of the game.
struct GameData {
  int64_t gold = 0;                     // saved as an unsigned 32-bit value
  std::vector<int> unlockedCapsules;    // capsule ids offered in the shop, each once
  std::vector<int> buyedCapsules;       // capsule ids owned, each once
  shell::HistoryChapters history_chapters;  // [saga id][chapter]: a ChapterState
  std::vector<int> unlocked_cards{0, 1, 2};
  bool operator==(const GameData&) const = default;
};

}  // namespace shell
