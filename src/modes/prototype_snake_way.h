#pragma once
// An unfinished runner: a fighter jumps over obstacles that scroll towards it while a marker
// creeps along a progress bar. Nothing leads to its room, nothing scores, nothing ends it.
#include "platform/instance.h"

namespace modes {

class MiniGameSnakeWayController : public platform::Instance {
  GAME_OBJECT(MiniGameSnakeWayController, platform::Instance)
 public:
  static constexpr double kEnemyX = 580, kEnemyY = 272;
  int step = 0;  // progress: one a 20-frame tick, without limit

  void onCreate() override;
  void onDestroy() override;
  void onAlarm(int index) override;
  void onDraw() override {}
  void onDrawGui() override;
  int createDevilEnemy();
};

class TarquoSnakeWay : public platform::Instance {
  GAME_OBJECT(TarquoSnakeWay, platform::Instance)
 public:
  static constexpr double kJumpSpeed = -15, kJumpGravity = 1;
  bool jumping = false;

  void onCreate() override;
  void onStep() override;
};

class EnemySnakeWay : public platform::Instance {
  GAME_OBJECT(EnemySnakeWay, platform::Instance)
 public:
  void onCreate() override { image_speed = 0.3; }
  void onStep() override { x -= 4; }
  // It would scroll on for ever; it goes once it has left the room.
  void onOutsideRoom() override { destroy(); }
};

}  // namespace modes
