#pragma once
// The stage backdrop controller: it makes the drawer of the battle's stage and paints the
// room-wide effects that moves switch on over it (the coloured circle, the black cover, the white
// flash), below the fighters. It also keeps the cloud emitter, released with it.
#include <cstdint>

#include "platform/instance.h"
#include "platform/particles.h"
#include "shell/battle_helpers.h"

namespace platform {
class ObjectRegistry;
class World;
}

namespace battle {

class StageDrawer;

// The drawer of a stage id (0 to 24); any other id gets the time chamber's. Made at (0, 0) at
// the drawers' depth.
StageDrawer* createStageDrawer(platform::World& world, int stage_id);
// Registers the 26 drawers.
void addStageDrawers(platform::ObjectRegistry& objects);

class obj_background : public platform::Instance, public shell::BackdropCircle {
  GAME_OBJECT(obj_background, platform::Instance)
 public:
  // Hands the battle's answers down to the engine (battle/battle_link.h).
  obj_background();
  // Above the stage drawer (100), below the fighters, so the cover darkens only the stage.
  static constexpr int kDepth = 90;
  static constexpr int kAlarmBlack = 0, kAlarmCircle = 2;

  int background_drawer = platform::noone;
  bool blackmode = false;
  uint32_t color = 1506819;  // red 3, green 254, blue 22
  bool flashEffect = false;
  double flash_alpha = 0;
  // The cloud emitter: a system at depth -50 and its type, made anew by every backdrop.
  int partSystemClouds = platform::noone;
  platform::ParticleType clouds;

  // The drawer of the current `background_selected`.
  int createBackgroundDrawer();
  void createCloud(double x, double y);
  // The white flash at opacity 1, fading by 0.1 a drawn frame: a flash started by a hit (in the
  // step) or by a move (in its timeline) alike is seen at 1, 0.9 ... 0.1.
  void createFlashEffect();
  // The black cover for `frames` frames.
  void blackFor(int frames);

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onCleanUp() override;

 private:
  void fadeFlash();
};

// The live backdrop's flash; nothing without one.
void createFlashEffect(platform::World& world);

}  // namespace battle
