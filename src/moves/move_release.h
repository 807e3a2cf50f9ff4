#pragma once
// Lets go of an opponent a move left held. Some moves end with the opponent paused, held in
// SPECIAL_DEFENDING or DEFENDING_CINEMATIC, or knocked away with no return to neutral; once the
// caster is back in neutral such an opponent returns to neutral 40 steps later. An intro played
// in the fight (not by the battle's intro step, whose end releases the camera) fixes the camera on
// its fighter and never lets go: its end, however it comes, returns the camera to rest.
#include "platform/instance.h"

namespace moves {

class MoveReleaseWatch : public platform::Instance {
  GAME_OBJECT(MoveReleaseWatch, platform::Instance)
 public:
  int caster = platform::noone;
  int run = 0;        // the caster's move run it watches
  bool busy = false;  // the caster has been seen out of neutral
  bool release_camera = false;  // an intro outside the intro step
  void onBeginStep() override;
};

// Starts watching the caster's current run (one watch a run).
void watchMoveRelease(platform::Instance& caster);
// The watch of the caster's current run releases the camera when the run ends.
void releaseCameraAtMoveEnd(platform::Instance& caster);

}  // namespace moves
