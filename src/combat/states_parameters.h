#pragma once
// The per-state tuning records of a fighter, made anew at every load of a record.
#include <optional>
#include <vector>

#include "platform/instance.h"

namespace combat {

struct HiperDefeatData {
  bool in_floor = false;
  int hit_floor = 0;
  int effect_wind_time = 10;
  bool should_rotate_on_hit = false;
  double rotate_on_hit_value = 0;
};

struct HiperPunchData {
  bool hit = false;
  bool is_pingpong_rush = false;
  int pingpong_window_time = 90;  // the ping-pong window a rush hit hands the victim
};

struct SpecialEnergyData {
  int energy = platform::noone;
};

struct SpecialKiData {
  int ki = platform::noone;  // the current big ki ball
  std::vector<int> ki_list;
};

struct TriggerDashTmlData {
  int life_time = 25;
  double speed = 15;
};

struct HiperBlockData {
  double hue = 0;
};

struct ChargeAuraData {
  int sprite = -4;  // none
  double alpha = 0;
  double target_alpha = 0;
  double fade_speed = 0.05;
  double frame = 0;
  double anim_speed = 0.3;
};

struct HitStunData {
  double leve_time_multiplier = 1;
  double grave_time_multiplier = 1;
};

struct MovementData {
  double speed_bonus = 0;
};

struct DashImpactData {
  double damage = 0;
  bool active = true;
  double _speed = 0;
  int life = 15;
  bool should_rotate_on_hit = false;
  double rotate_on_hit_value = 0;
  std::optional<double> direction;
};

struct PingPongRushData {
  bool is_chain_active = false;
  int current_hits = 0;
  int max_hits = 9;
  double chase_speed = 40;
  int window_time = 90;
  int chase_life = 90;
  double follow_distance = 18;
  int life = 0;
};

}  // namespace combat
