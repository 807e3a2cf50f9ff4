// The fighter's hurts: the light hurt with its short stun, the heavy knock-back with its floor
// bounces, and the knocked-out state with its three bounces.
#include <cmath>

#include "combat/effects.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;
namespace {

// The frames of a positive stun scaled by its multiplier (at least one, so a hurt always ends);
// 0 or a negative stun arms no return (-1).
int stunAlarm(int stun, double multiplier) {
  return stun > 0 ? std::max(1, static_cast<int>(std::ceil(stun * multiplier))) : -1;
}

// The defeat pose (the current sprite without one) and its bottom below the origin, scaled.
int defeatPose(const PlayerBase& f) { return f.sprite_defeat >= 0 ? f.sprite_defeat : f.sprite_index; }
double poseBottom(const PlayerBase& f) {
  const int pose = defeatPose(f);
  return (platform::spriteHeight(pose) - std::abs(platform::spriteYOffset(pose))) * std::abs(f.image_yscale);
}

constexpr double kHurtFriction = 0.35;
constexpr double kKnockFriction = 0.2;
constexpr double kKnockGravity = 0.5;
constexpr double kMinBounce = 4;  // px a frame upward, at least
constexpr int kWindTrailFrames = 10;
constexpr double kWindTrailSpeed = 4;
constexpr double kDefeatGravity = 0.6;
constexpr double kDefeatBounce = -5;

}  // namespace

void PlayerBase::heridaLeve(double speed, double direction, int stun, bool enter_hurt) {
  if (state == S::DEFEAT) return;
  if (enter_hurt) changeState(S::HURT);
  sprite_index = sprite_hurt;
  alarm[kAlarmNormal] = stunAlarm(stun, state_hit_stun_data.leve_time_multiplier);
  motionSet(direction, speed);
  image_speed = 0;
  image_index = platform::engine().random().integer(0, std::max(0, image_number() - 1));
}

void PlayerBase::heridaGrave(double speed, double direction, int stun, bool /*flag*/, bool spin,
                             double spin_speed) {
  if (state == S::DEFEAT) return;
  const bool was_paused = is_paused;
  alarm[kAlarmFlight] = -1;
  alarm[kAlarmNormal] = -1;
  friction = 0;
  changeState(S::HIPERDAMAGED);  // no new entry when already knocked away: the bounces go on
  state_hiper_defeat_data.should_rotate_on_hit = spin;
  state_hiper_defeat_data.rotate_on_hit_value = spin_speed;
  motionSet(direction, speed);
  alarm[kAlarmNormal] = stunAlarm(stun, state_hit_stun_data.grave_time_multiplier);
  image_speed = 0;
  sprite_index = sprite_hiper_damaged;
  if (!was_paused) holdWhilePaused();
}

void PlayerBase::estadoHurt() { friction = kHurtFriction; }

void PlayerBase::estadoHiperDamaged() {
  HiperDefeatData& knock = state_hiper_defeat_data;
  gravity = 0;
  // It faces back along its flight.
  image_xscale = hspeed() < 0 ? original_x_scale : -original_x_scale;

  if (knock.effect_wind_time > 0) {
    --knock.effect_wind_time;
  } else {
    knock.effect_wind_time = kWindTrailFrames;
    if (speed() > kWindTrailSpeed)
      createTemporalAnimation(x, y, "spr_gfx_wind_hit", 0.3, image_angle, -image_xscale);
  }

  if (!knock.in_floor) {
    if (knock.should_rotate_on_hit)
      image_angle += knock.rotate_on_hit_value;
    else
      image_angle = direction() + (image_xscale < 0 ? 0 : 180);
  }
  friction = kKnockFriction;

  if (vspeed() > 0 && enPiso && !knock.in_floor) {
    if (knock.hit_floor > 2) {  // the fourth contact: it lies down
      setSpeed(0);
      sprite_index = sprite_defeat;
      knock.in_floor = true;
      gravity = 0;
      image_angle = 0;
      moveToFloor(*this);
    } else {
      setVspeed(std::min(-vspeed() / 2, -kMinBounce));
      roster::sound_play("snd_punch_hit2");
      createRocks(x, bbox().bottom);
      ++knock.hit_floor;
    }
  } else if (!knock.in_floor) {
    gravity = kKnockGravity;  // knocked away, it falls although it flies
  }
}

// The defeat pose's own bottom (not the collision mask's, which is the idle pose's) at the floor.
bool PlayerBase::defeatPoseOnFloor() const {
  const double bottom = y + poseBottom(*this);
  const platform::BBox box = bbox();
  return world().collisionRectangle(box.left, bottom, box.right, bottom + 1, obj_solid::staticKind(), this) !=
         nullptr;
}

void PlayerBase::estadoDerrotado() {
  if (n_rebotes > 0) {
    if (defeatPoseOnFloor() && vspeed() > 0) {
      --n_rebotes;
      setVspeed(kDefeatBounce);
    } else {
      gravity = kDefeatGravity;
      sprite_index = sprite_hiper_damaged;
    }
    return;
  }
  // Laid on the floor's top, whether it stopped short of it or sank into it on the last bounce.
  if (const auto* floor = world().first<obj_solid>()) y = floor->bbox().top - poseBottom(*this);
  setVspeed(0);
  gravity = 0;
  setHspeed(0);
  sprite_index = sprite_defeat;
  image_angle = 0;
}

}  // namespace combat
