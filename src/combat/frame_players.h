#pragma once
// The full-screen frame players: a sprite whose frames a move steps (or loops) over the whole
// picture while the fighter it stands for is hidden. `SpecialCinematicController` (the battle's,
// over the camera's view, mirrored by its delegate's facing), `CinematicDrawer` (each fighter's
// `_cinematic_controller`, over the GUI) and `CinematicController` (the battle's, over the GUI;
// no move drives it). Each is hidden and idle until a start. The moves drive them (their scripts
// for the battle's two are moves/frame_player_scripts.h), but they stand here, with the fighters
// and the battle that create them.
#include <vector>

#include "platform/instance.h"

namespace combat {

class PlayerBase;

// What the battle's two players share: their fields, start, loop and stop.
class BattleFramePlayer : public platform::Instance {
  GAME_OBJECT(BattleFramePlayer, platform::Instance)
 public:
  static constexpr int kDepth = -100;
  static constexpr int kAlarmLoop = 0;

  int delegate = platform::noone;
  bool draw_active = false;
  std::vector<int> frame_list;
  int repeat_speed = 0;
  int repeat_index = 0;
  double screen_w = 0, screen_h = 0;

  // Shows the art, hides the delegate; the frame is left as it was.
  void start(int delegate, int sprite);
  void nextFrame() { image_index = static_cast<int>(image_index) + 1; }
  void repeatFrames(const std::vector<int>& frames, int steps);
  // Shows the delegate if it exists, hides the art and stops the loop.
  void stop();

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override {}
};

// Over the camera's view (`screen_w`, `screen_h` read each drawn frame), mirrored while the
// delegate faces left.
class SpecialCinematicController : public BattleFramePlayer {
  GAME_OBJECT(SpecialCinematicController, BattleFramePlayer)
 public:
  double facing = 1;  // the delegate's, copied each drawn frame

  void startSpecialCinematic(int delegate, int sprite) {
    start(delegate, sprite);
    image_index = 0;
  }
  void prevFrame() { image_index = static_cast<int>(image_index) - 1; }
  void stopSpecialCinematic() { stop(); }

  void onDraw() override;
};

class CinematicDrawer : public platform::Instance {
  GAME_OBJECT(CinematicDrawer, platform::Instance)
 public:
  static constexpr int kDepth = -100, kCreationDepth = -1;
  static constexpr int kAlarmLoop = 0;

  int delegate = platform::noone;
  bool draw = false;
  std::vector<int> list_animations;
  int repeat_speed = 0;
  int repeat_index = 0;
  double mywidth = 0, myheight = 0;

  void draw_cinematic(int delegate, int sprite);
  void setIndex(int frame) { image_index = frame; }
  void nextAnimation() { image_index = static_cast<int>(image_index) + 1; }
  void repeatCinematicAnimations(const std::vector<int>& frames, int steps);
  void stopRepeatAnimations() { alarm[kAlarmLoop] = -1; }
  // Hides the art and shows the fighter; the loop goes on stepping unseen until stopped.
  void endAnimation();

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}
  void onDrawGui() override;
};

// Over the GUI; its size is read at creation.
class CinematicController : public BattleFramePlayer {
  GAME_OBJECT(CinematicController, BattleFramePlayer)
 public:
  static constexpr int kCreationDepth = -1000;

  void startCinematic(int delegate, int sprite) { start(delegate, sprite); }
  void stopCinematic() { stop(); }

  void onCreate() override;
  void onDrawGui() override;
};

// Makes the fighter's drawer, kept in its `_cinematic_controller`.
CinematicDrawer* createCinematicDrawer(combat::PlayerBase& fighter);
// The fighter's drawer, or nullptr.
CinematicDrawer* cinematicDrawer(combat::PlayerBase& fighter);

}  // namespace combat
