#pragma once
// The short-lived masks that turn a blow into a hit. A punch spawns one in front of the fighter;
// for two frames it tests its one target and, on contact, applies the whole outcome itself: the
// target's reaction by its state, the damage, the attacker's hit count and ki, the camera shake
// and the hit effect. The attacker is never stored: it is the target's `enemigo`.
#include "platform/instance.h"

namespace combat {

class PlayerBase;

// `power_impact` of the heavy mask.
namespace HitPower {
inline constexpr int LIGHT = 1, HEAVY = 2, KO = 6;
}

// `TriggerPunchType`.
namespace TriggerPunchType {
inline constexpr int NONE = 1, KNOCK = 2, UPWARD = 3, DIAGONAL = 5;
}

// The light mask: combo punches and the air punch. The only one that respects a block, trades
// with a punch and sets off the counter and hyper-block answers.
class obj_mask_hit_1 : public platform::Instance {
  GAME_OBJECT(obj_mask_hit_1, platform::Instance)
 public:
  static constexpr int kDepth = -100;
  static constexpr int kLife = 2;  // frames; it ends then whether it hit or not

  int objetivo = platform::noone;
  double damage = 0;
  double target_direction = 90;
  double _speed_direction = 0;
  double radius_punch = 5;
  // Where the fist set out from (the puncher's centre), when the blow has one: the mask then meets
  // whatever lies on the fist's way to it, so a target pressed against the puncher is hit, and
  // nothing behind the puncher is. Without it only the mask's own circle counts.
  bool reach_from_set = false;
  double reach_from_x = 0, reach_from_y = 0;
  // The combo manager whose punch this is, and the distance to the target when it was thrown:
  // the punch's outcome is counted in its tally. None for other blows.
  int tally_owner = platform::noone;
  double thrown_from = 0;

  void setDirectionAndSpeed(double direction, double speed) {
    target_direction = direction;
    _speed_direction = speed;
  }
  void setReachFrom(double fx, double fy) {
    reach_from_set = true;
    reach_from_x = fx;
    reach_from_y = fy;
  }
  // By the user's body size: 4 for size 0, 55 otherwise.
  virtual void setRadiusHit(const PlayerBase& user);

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}

 protected:
  PlayerBase* target() const;
  // The target's box meets the circle of that radius around the mask, or around any point of the
  // fist's way to it.
  bool touches(const PlayerBase& target, double radius) const;

 private:
  void hit(PlayerBase& target);
};

// The heavy mask: finishing punches, condition punches, the teleport punch. No state test: it
// knocks the target by its power, may open it to a ping-pong chain and start a condition.
class obj_mask_hit_2 : public obj_mask_hit_1 {
  GAME_OBJECT(obj_mask_hit_2, obj_mask_hit_1)
 public:
  static constexpr double kContactRadius = 25;  // every heavy mask, whatever setRadiusHit stored

  int power_impact = HitPower::HEAVY;
  bool ping_pong_punch = true;
  int time_to_normal = 40;  // the stun handed to the hurt; -1 none
  int state_to_apply = 0;   // a ConditionType started on contact; 0 none
  double hspeedDefecto = 15, vspeedDefecto = -5;

  obj_mask_hit_2() { radius_punch = 15; }
  // 15 for size 0, 25 otherwise.
  void setRadiusHit(const PlayerBase& user) override;

  void onStep() override;

 private:
  void hit(PlayerBase& target);
};

// The trigger punch of a special move: on contact it holds the target and lets the move go on;
// when it ends, hit or miss, the attacker resolves the move (`resolverTriggerPunch`).
class SpecialHitTriggerCollisioner : public obj_mask_hit_2 {
  GAME_OBJECT(SpecialHitTriggerCollisioner, obj_mask_hit_2)
 public:
  static constexpr double kContactRadius = 15;
  static constexpr double kAhead = 25;  // px ahead of the attacker, every frame

  int delegate = platform::noone;
  int punch_type = TriggerPunchType::NONE;
  int timeline_trigger = -1;  // none: nothing reads it

  void onStep() override;
  void onAlarm(int index) override;

 private:
  void connect(PlayerBase& target, PlayerBase* attacker);
  bool connected_ = false;
};

}  // namespace combat
