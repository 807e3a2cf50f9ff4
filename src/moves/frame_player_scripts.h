#pragma once
// The battle-level scripts moves call to drive the battle's two frame players
// (combat/frame_players.h), which the battle controller keeps.
#include <vector>

#include "combat/frame_players.h"

namespace moves {

// The battle-level scripts moves call; each does nothing without the battle's player.
void startSpecialCinematic(int delegate, int sprite);
void nextSpecialCinematicFrame();
void prevSpecialCinematicFrame();
void repeatSpecialCinematicFrames(const std::vector<int>& frames, int steps);
void stopSpecialCinematic();
// The battle controller is the delegate.
void startCinematic(int sprite);
void nextCinematicFrame();
void repeatCinematicFrames(const std::vector<int>& frames, int steps);
void stopCinematic();

}  // namespace moves
