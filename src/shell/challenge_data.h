#pragma once
// The running challenge of the start-up controller (`challenge_data`) and the saved entries of
// the thousand missions (`missions100`).
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace shell {

// `challenge_mode` values.
namespace ChallengeMode {
inline constexpr int TOWER = 0;
inline constexpr int MISSION_1000 = 1;
}  // namespace ChallengeMode

// The tower form of `challenge_data`.
struct SelvuChallengeData {
  std::vector<int> players;               // the player's team, filled by the fighter selection
  std::vector<std::vector<int>> enemies;  // one list of fighter ids per round
  int dificult = 0;
  int player_in_team = 1;
  int max_rounds = 5;
  int enemies_per_round = 1;
  int next_round = 0;
  int actual_result = 2;  // 2 no battle yet, 0 last battle won, 1 lost
};

// One entry of the thousand-missions list.
struct Mission1000Record {
  std::string titulo;
  std::vector<int> enemigos;  // the computer team
  int max_puntos = 0;         // 0: no points rule
  int max_jugadores = 0;
  std::string dificultad;             // a label, shown only
  std::optional<int> selected_stage;  // added by the screen when the entry starts
};

// The mission form holds the screen's own record, not a copy, so both see the same entry.
using ChallengeData = std::variant<SelvuChallengeData, std::shared_ptr<Mission1000Record>>;

// `MissionRating`: 0 not yet won, 1 to 5 the letters D, C, B, A, Z.
struct Missions100Entry {
  bool unlocked = false;
  int rating = 0;
  bool operator==(const Missions100Entry&) const = default;
};

inline constexpr int kMissions100Count = 1000;
inline constexpr int kMaxMissionRating = 5;

// The entry's rating as the list shows and counts it: one outside 0 to 5 reads as never won.
inline int missionRatingOf(const Missions100Entry& entry) {
  return entry.rating >= 0 && entry.rating <= kMaxMissionRating ? entry.rating : 0;
}

// The new-game list: entry 0 unlocked, every rating 0.
inline std::vector<Missions100Entry> createMissions100() {
  std::vector<Missions100Entry> entries(kMissions100Count);
  entries[0].unlocked = true;
  return entries;
}

}  // namespace shell
