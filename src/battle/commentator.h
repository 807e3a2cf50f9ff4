#pragma once
// The martial tournament's announcer: now and then it slides in at the bottom right and comments
// on the fight in one line. The base holds the mechanism (a chance to show, a life, the slide, the
// drawing); the martial child brings the sprite and the lines it says when a special starts.
#include <array>
#include <string>

#include "platform/instance.h"

namespace battle {

class obj_commentator_base : public platform::Instance {
  GAME_OBJECT(obj_commentator_base, platform::Instance)
 public:
  std::string message;
  int message_timer = 0;
  int message_duration = 180;
  int announcer_sprite = -1;  // none: the base alone never draws
  double sprite_x = 0;        // the GUI width at creation: just off the right edge
  double appear_probability = 0.5;

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

  // With probability `appear_probability` shows `text` for `frames`, replacing any line up now.
  void showMessage(const std::string& text, int frames = 180);
  // Where the announcer settles: five times its width in from the right edge.
  double restingX() const;
};

class obj_commentator_martial : public obj_commentator_base {
  GAME_OBJECT(obj_commentator_martial, obj_commentator_base)
 public:
  static const std::array<const char*, 20> special_messages;

  void onCreate() override;
  void showRandomSpecialMessage();
};

}  // namespace battle
