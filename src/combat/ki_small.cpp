// The small ki blast's frame: a slow homing turn, the hit on its target, its end on a big ball.
#include "combat/ki_small.h"

#include <algorithm>

#include "combat/control_cpu.h"
#include "combat/damage.h"
#include "combat/ki_big.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "combat/reach.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/world.h"
#include "shell/battle_helpers.h"

namespace combat {
namespace S = FighterState;

PlayerBase* obj_ki_small::target() const { return world().get<PlayerBase>(objetivo); }

void obj_ki_small::onCreate() {
  image_speed = 0.2;
  // Starting the sweep at the spawn point makes the first hit test cover the whole path since
  // firing.
  swept_from_x_ = x;
  swept_from_y_ = y;
}

void obj_ki_small::setLifeType(int type) {
  life_type = type;
  if (type == KiLifeType::SHORT) alarm[kAlarmLife] = 10;
}

void obj_ki_small::pause() {
  // Every fighter's freeze pauses every blast: a second pause must not buffer the stopped speed.
  if (is_pause) return;
  is_pause = true;
  // Saved before the stop, since despause gives this value back.
  _speed_buffer = speed();
  setSpeed(0);
  active = false;
}

void obj_ki_small::despause() {
  // Resuming reaches every blast, including ones never paused; without this check those would take
  // an unset buffer of 0 and stop in the air.
  if (!is_pause) return;
  is_pause = false;
  setSpeed(_speed_buffer);
  active = true;
}

void obj_ki_small::onStep() {
  PlayerBase* t = target();
  const bool live_target = t && t->state != S::DEFEAT;
  if (active && live_target) {
    const double want = platform::point_direction(x, y, t->x, t->y);
    // The turn is limited to one degree either way: heading 350 with the target at 10 differs by
    // +20, so the blast goes to 351.
    const double turn = std::clamp(platform::angle_difference(want, direction()), -kMaxTurn, kMaxTurn);
    motionSet(direction() + turn, speed());
    // A mirrored sprite already points the other way, so half a turn is added to line it up with
    // the flight.
    image_angle = direction() + (image_xscale < 0 ? 180 : 0);
  }
  const double from_x = swept_from_x_, from_y = swept_from_y_;
  // Updated even while paused or without a target, so a later test never sweeps back over old
  // ground.
  swept_from_x_ = x;
  swept_from_y_ = y;
  if (active && live_target && t->vulnerable) {
    // Tests the whole segment flown since the last frame, not just the end point, so a fast blast
    // cannot jump across a narrow box between two frames.
    if (segmentBoxDistance(from_x, from_y, x, y, t->bbox()) <= kHitRadius) {
      if (obj_particle_sysyem* particles = particleSystem(world())) particles->createDustXplosion(x, y);
      platform::engine().audio().play("snd_explosion", 10, false, 1);
      // A blocked blast still bursts and ends, but gives no damage, no reaction and no hit credit.
      if (t->state != S::BLOCK) {
        if (auto* firer = world().get<PlayerBase>(delegate)) aumentarTotalHitsSuccess(*firer, damage);
        const PlayerBase* foe = t->enemy();
        t->heridaLeve(4, foe ? platform::point_direction(foe->x, foe->y, t->x, t->y) : 0);
        quitarHp(*t, damage);
      }
      destroy();
      // Stops here so a blast that just ended is not tested against the big balls as well.
      return;
    }
  }
  // A big ball swallows it and is not harmed.
  if (world().firstOverlapping(*this, KiBig::staticKind())) destroy();
}

void obj_ki_small::onAlarm(int index) {
  if (index == kAlarmLife) destroy();
}

void obj_ki_small::onDraw() {
  shell::dibujarShadow(*this);
  drawSelf();
}

void pauseAllSmallKi(platform::World& world) {
  world.each<obj_ki_small>([](obj_ki_small& blast) { blast.pause(); });
}

void despauseAllSmallKi(platform::World& world) {
  world.each<obj_ki_small>([](obj_ki_small& blast) { blast.despause(); });
}

void registerSmallKiForThreatScan() {
  registerSmallKiKind([](platform::World& world, double px, double py) -> std::optional<ProjectileView> {
    // Only the blast nearest the given point is reported; an empty result means there is none in
    // the arena.
    const obj_ki_small* blast = world.nearest<obj_ki_small>(px, py);
    if (!blast) return std::nullopt;
    return ProjectileView{blast->id(), blast->objetivo, blast->active, true, blast->x, blast->y,
                          blast->speed(),  blast->direction(), 0};
  });
}

}  // namespace combat
