#pragma once
// A timed, animated overlay stretched over the battle camera's view (the speed lines, the
// full-view backdrops of some moves), or tiled and scrolling when given a horizontal speed. A
// piece of the battle's stage, it stands here, beside the fighters' effects that create it.
#include "platform/instance.h"

namespace combat {

class BackgroundEffect : public platform::Instance {
  GAME_OBJECT(BackgroundEffect, platform::Instance)
 public:
  int animation_index = 0;
  int animation_max = 0;
  double horizontal_speed = 0;  // room pixels a frame; 0 does not scroll
  double horizontal_offset = 0;

  // Ends after `life` frames; the drawn frame moves on every 3 frames, the first one frame later.
  void init(int new_depth, int sprite, int life = 10, double speed = 0.3);
  void setHorizontalSpeed(double speed) { horizontal_speed = speed; }

  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override;
};

}  // namespace combat
