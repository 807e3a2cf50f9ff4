#pragma once
// Zone attacks: a circle of ki growing about a point, a delayed explosion where the opponent
// stood, a full-height band widening across the stage, and the two instant knock-back tests.
// Their hits skip a target that is knocked out or not vulnerable, as every other energy does.
#include <array>
#include <cstdint>

#include "combat/energy_base.h"
#include "platform/instance.h"

namespace combat {

class PlayerBase;

// Whether the instance's box meets the circle of radius r about (cx, cy).
bool boxTouchesCircle(const platform::Instance& instance, double cx, double cy, double r);

// `KiExpandableArea`: hits whatever of its target's box lies within collision_radio times its
// size factor, at most every 10 frames, for 100 frames.
class KiExpandableArea : public EnergyBase {
  GAME_OBJECT(KiExpandableArea, EnergyBase)
 public:
  static constexpr int kAlarmLife = 0, kAlarmRearm = 1;
  static constexpr int kRearm = 10, kStun = 15;

  int delegate = platform::noone;
  int target = platform::noone;
  double damage = 0;
  double actual_radio = 0;
  double max_radio = 0;
  double rate = 0;
  double scale_offset = 0;
  double collision_radio = 0;
  int duration = 100;
  std::array<int, 2> _alarm_buffer{-1, -1};

  KiExpandableArea() { active = false; }  // armed by its start
  // The size factor now.
  double factor() const { return actual_radio + scale_offset; }

  KiExpandableArea* initExpandableKi(PlayerBase& delegate, int sprite, int target, double damage, double growth,
                                     double start, double maximum);
  KiExpandableArea* setImageSpeed(double speed) {
    image_speed = speed;
    return this;
  }

  void pause() override;
  void despause() override;

  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override;

 private:
  bool grown_once_ = false;
};

// `KiExplosionZone`: 30 frames of charge, then a blast of 25 within 50 px.
class KiExplosionZone : public EnergyBase {
  GAME_OBJECT(KiExplosionZone, EnergyBase)
 public:
  static constexpr int kDepth = -10, kCharge = 30;
  static constexpr double kRadius = 50, kDamage = 25;

  int usuario = platform::noone;
  int objetivo = platform::noone;
  int _buffer_countdown = -1;

  void createExplosion(uint32_t colour);
  void pause() override;
  void despause() override;

  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override {}
};

// `KiSquareZone`: a column over the room's height, 50 frames of preview and then widening 1 px a
// frame to `max_width`, hitting a target anywhere in it at most every 7 frames.
class KiSquareZone : public platform::Instance {
  GAME_OBJECT(KiSquareZone, platform::Instance)
 public:
  static constexpr int kAlarmPreview = 0, kAlarmRearm = 1;
  static constexpr int kPreview = 50, kRearm = 7;

  int delegate = platform::noone;
  int target = platform::noone;
  double center = 0;
  double damage = 0;
  double max_width = 100;
  double actual_width = 0;
  int state_index = 0;  // 0 preview, 1 running
  bool active = true;
  int time = 0;
  uint32_t color_type = 0;
  bool can_damage = false;

  void initKiSquare(double center_x, double damage, int time, double max_half_width, uint32_t colour);

  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override;
};

// The spawners, run as the caster.
KiExpandableArea* createExpandableKi(PlayerBase& caster, int sprite, double damage, double growth, double start,
                                     double maximum);
KiExpandableArea* createExpandableKiArea(PlayerBase& caster, double x, double y, int sprite, double damage,
                                         double growth, double start, double maximum, double image_speed);
// The area a move makes and starts itself: at the caster, one depth behind it, not listed.
KiExpandableArea* createUnlistedExpandableKi(PlayerBase& caster, int sprite, double damage, double growth,
                                             double start, double maximum);
void shootKiInZone(PlayerBase& caster, uint32_t colour);
void createKiSquareZone(PlayerBase& caster, double center_x, int time, double max_half_width, double damage,
                        uint32_t colour, int sprite);
// The instant knock-backs: the enemy thrown when its position lies within the circle.
void generateExplosionInZone(PlayerBase& caster, double cx, double cy, double radius, double unused = 0);
void generateImpulseExplosion(PlayerBase& caster, double radius, double unused = 0);

}  // namespace combat
