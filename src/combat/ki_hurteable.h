#pragma once
// The ground ki: a widening blast that hits its target every 15 frames while it stays inside,
// for 85 frames, then returns its user to neutral.
#include "platform/instance.h"

namespace combat {

class PlayerBase;

class obj_ki_hurteable : public platform::Instance {
  GAME_OBJECT(obj_ki_hurteable, platform::Instance)
 public:
  static constexpr int kLife = 85, kRearm = 15;
  static constexpr double kDamage = 10;
  static constexpr int kAlarmLife = 0, kAlarmRearm = 1;

  int usuario = platform::noone;
  int objetivo = platform::noone;
  bool haceDano = true;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
};

// Run as the user: the ground ki at the point, aimed at the user's enemy, kept in `rafagaKi`.
obj_ki_hurteable* dispararKiEnZona(PlayerBase& user, int sprite, double x, double y);

}  // namespace combat
