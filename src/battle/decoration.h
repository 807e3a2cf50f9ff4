#pragma once
// A sprite prop that move timelines put beside a fighter, or stretch over the camera view as a
// backdrop. A winning fighter clears them all.
#include "platform/instance.h"

namespace battle {

class Decoration : public platform::Instance {
  GAME_OBJECT(Decoration, platform::Instance)
 public:
  bool end_animation = false;       // stop at the animation's end instead of looping
  bool draw_as_background = false;  // stretched over the camera rectangle every frame

  void onCreate() override { image_speed = 0; }
  // Rests on its last frame.
  void onAnimationEnd() override;
  void onDraw() override;
};

}  // namespace battle
