#pragma once
// How a thousand-missions battle comes back: the battle calls mission1000BattleEnd when a battle
// of type 5 with challenge_mode 1 ends, after it has written `battle_result`.

namespace modes {

// `MissionRating` of a win with `time_left` of `max_time` on the clock: 5 (Z) above 75 %, 4 above
// 55 %, 3 above 35 %, 2 above 15 %, else 1. A clock that never ran (max_time 0 or less) rates 1.
int missionRatingForTime(int time_left, int max_time);

// On a win, and only while `current_missions100_index` names an entry of `missions100`: the
// entry keeps the better of its rating and this win's, it and the next entry open, and the game
// is saved. A loss changes nothing. True when an entry was rated.
bool applyMission1000Result(bool won);

// applyMission1000Result, then back to the mission list, won or lost.
void mission1000BattleEnd(bool won);

}  // namespace modes
