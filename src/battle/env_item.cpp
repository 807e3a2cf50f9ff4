/*
 * Runs the boss as a loop of two alarms: bloom shows a red warning at the second eye, fire
 * launches the rays 10 frames later and sets the next bloom. The loop begins with init, which also
 * stores the target that aiming and the irises look up afresh on each use. A target that no longer
 * exists is tolerated throughout.
 */
#include "battle/env_item.h"

#include <cmath>

#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/world.h"
#include "roster/sound.h"

namespace battle {
namespace {
constexpr double kScale = 2;
}  // namespace

void QuarroxCoreBoss::onCreate() {
  sprite_index = platform::spriteIndex("spr_boss_quarrox_core");
  iris_sprite = platform::spriteIndex("spr_boss_quarrox_core_eye");
  image_xscale = image_yscale = kScale;
  image_speed = 0;
}

void QuarroxCoreBoss::init(int new_target) {
  EnvItemBase::init(new_target);
  // The base call stores the target first; the alarm handler needs it to leave its waiting branch.
  alarm[kAlarmBloom] = 22;
}

void QuarroxCoreBoss::onAlarm(int index) {
  if (index == kAlarmBloom) {
    const auto* fighter = world().get<combat::PlayerBase>(target);
    // Nothing happens before the fight: the cycle waits out the intros in 20-frame retries.
    if (!fighter || fighter->state == combat::FighterState::INTRO) {
      alarm[kAlarmBloom] = 20;
      return;
    }
    if (auto* bloom = combat::createTemporalAnimation(kEye2.x, kEye2.y, "spr_gfx_bloom", 0.6, 0, 2, depth - 1))
      bloom->image_blend = platform::c_red;
    alarm[kAlarmFire] = 10;
  } else if (index == kAlarmFire) {
    fire();
  }
}

void QuarroxCoreBoss::fire() {
  platform::Random& random = platform::engine().random();
  if (const auto* fighter = world().get<combat::PlayerBase>(target)) {
    // Aim is taken now, not at the bloom, so the fighter's movement during the warning counts.
    const double base = platform::point_direction(kEye2.x, kEye2.y, fighter->x, fighter->y);
    const int r = random.integer(0, 99);
    // One roll picks the burst: 0 to 19 gives three rays, 20 to 49 two, the rest one. Each ray
    // then gets its own spread of up to 10 degrees either way.
    const int rays = r < 20 ? 3 : r < 50 ? 2 : 1;
    for (int i = 0; i < rays; ++i) {
      auto* ray = world().createDepth<CoreQuarroxRay>(kEye2.x, kEye2.y, depth - 1);
      ray->launch(target, base + random.real(-10, 10));
    }
    roster::sound_play("snd_laser_shoot");
  }
  // Set outside the branch above, so the cycle goes on even when no fighter was found to shoot at.
  alarm[kAlarmBloom] = random.choose({40, 60, 120});
}

Point QuarroxCoreBoss::irisPosition(Point c, const Point* t) {
  if (!t) return c;
  const double d = platform::point_distance(c.x, c.y, t->x, t->y);
  // On the centre itself there is no direction to look in.
  if (d <= 0) return c;
  // The pull grows with distance up to kPullDistance: at 25 px k is 0.5 and the iris moves 5 px,
  // from 50 px on the full 10.
  const double k = d >= kPullDistance ? 1 : d / kPullDistance;
  const double a = platform::point_direction(c.x, c.y, t->x, t->y);
  return {c.x + platform::lengthdir_x(kIrisTravel * k, a), c.y + platform::lengthdir_y(kIrisTravel * k, a)};
}

void QuarroxCoreBoss::onDraw() {
  drawSelf();
  const auto* fighter = world().get<combat::PlayerBase>(target);
  // Without a fighter the zeros go unused, since irisPosition then receives nullptr.
  const Point at{fighter ? fighter->x : 0, fighter ? fighter->y : 0};
  for (const Point& eye : {kEye1, kEye2}) {
    const Point iris = irisPosition(eye, fighter ? &at : nullptr);
    platform::drawSpriteExt(iris_sprite, 0, iris.x, iris.y, kScale, kScale, 0, platform::c_white, 1);
  }
}

}  // namespace battle
