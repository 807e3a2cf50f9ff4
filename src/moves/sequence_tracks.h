#pragma once
// The objects a sequence's instance tracks make to tie it to the battle. Each serves the manager
// whose sequence made it.
#include <string>

#include "platform/instance.h"

namespace moves {

// Carries the caster along: each step the caster stands where it stands.
class SequencePlayerReset : public platform::Instance {
  GAME_OBJECT(SequencePlayerReset, platform::Instance)
 public:
  void onStep() override;
};

// Carries the opponent: each step, while the opponent lives, it takes this position and angle.
class SequenceTarget : public platform::Instance {
  GAME_OBJECT(SequenceTarget, platform::Instance)
 public:
  void onStep() override;
  // "temblar_N": shows the shaken look; N is not read.
  void onBroadcast(const std::string& message) override;
};

// Takes the camera when made: it tracks only this, at the zoom the last setSequenceZoom stored.
class SequenceTrackCamera : public platform::Instance {
  GAME_OBJECT(SequenceTrackCamera, platform::Instance)
 public:
  void onCreate() override;
};

// Takes no part in playback.
class obj_seq_manager : public platform::Instance {
  GAME_OBJECT(obj_seq_manager, platform::Instance)
 public:
  int delegate = 0;
  void onDraw() override {}
};

}  // namespace moves
