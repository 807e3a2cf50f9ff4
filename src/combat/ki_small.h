#pragma once
// The small ki blast of the ki button: fast, homing at most 1 degree a frame, a light hit. Every
// fighter's freeze pauses and resumes every small blast in the arena, whoever fired it.
#include "combat/freezable.h"
#include "platform/instance.h"

namespace combat {

class PlayerBase;

// `KiLifeType`: SHORT ends the blast 10 frames after it is made; any other value sets no limit.
namespace KiLifeType {
inline constexpr int SHORT = 10;
}

class obj_ki_small : public platform::Instance, public Freezable {
  GAME_OBJECT(obj_ki_small, platform::Instance)
 public:
  static constexpr double kHitRadius = 15;
  static constexpr double kMaxTurn = 1;  // degrees a frame
  static constexpr int kAlarmLife = 0;

  int delegate = platform::noone;
  int objetivo = platform::noone;
  double damage = 0;
  bool active = true;
  bool is_pause = false;
  double _speed_buffer = 0;
  int life_type = -1;

  void setLifeType(int type = -1);
  void pause() override;
  void despause() override;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onOutsideRoom() override { destroy(); }
  void onDraw() override;

  PlayerBase* target() const;

 private:
  // Where the blast was at its last hit test (at first, where it left the hand): a blast made in
  // the middle of a step is moved before its first test, and must still meet what it flew over.
  double swept_from_x_ = 0, swept_from_y_ = 0;
};

// Every small blast in the arena.
void pauseAllSmallKi(platform::World& world);
void despauseAllSmallKi(platform::World& world);
// Lets the computer's threat scan see small blasts.
void registerSmallKiForThreatScan();

}  // namespace combat
