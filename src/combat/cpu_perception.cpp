// What the computer sees: the enemy's charging, dashing and attacking, whether it stands in the
// enemy's view, and the projectiles coming at it.
#include <cmath>
#include <vector>

#include "combat/control_cpu.h"
#include "platform/engine.h"
#include "platform/mathutil.h"

namespace combat {
namespace S = FighterState;
namespace {

// Smallest signed difference in -180..180 between the enemy's sprite angle and the way to `me`.
double offAim(const PlayerBase& enemy, const PlayerBase& me) {
  const double to_me = platform::point_direction(enemy.x, enemy.y, me.x, me.y);
  // The difference wraps, so bearings of 350 and 10 are 20 degrees apart, not 340. Callers take
  // the absolute value, as the side does not matter to them.
  return platform::angle_difference(to_me, enemy.image_angle);
}

}  // namespace

void registerSmallKiKind(NearestProjectile nearest) {
  platform::engine().services().get<ProjectileKinds>().small_ki = std::move(nearest);
}
void registerBeamKind(NearestProjectile nearest) {
  platform::engine().services().get<ProjectileKinds>().beam = std::move(nearest);
}

double obj_control_cpu::distanceToEnemy() const {
  const PlayerBase* other = enemy();
  return other ? platform::point_distance(x, y, other->x, other->y) : 100000;
}

double obj_control_cpu::gapToEnemy() const {
  const PlayerBase* other = enemy();
  // No enemy counts as very far away, so a closeness test such as the one in shouldEvadeAttack
  // fails.
  if (!other) return 100000;
  const platform::BBox a = bbox(), b = other->bbox();
  // An axis on which the boxes overlap contributes 0. Boxes 30 apart across and 40 apart down give
  // a gap of 50, and overlapping boxes give 0.
  const double gx = std::max({0.0, b.left - a.right, a.left - b.right});
  const double gy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::hypot(gx, gy);
}

bool obj_control_cpu::isEnemyCharging() const {
  const PlayerBase* other = enemy();
  return other && (other->state == S::CARGA || other->state == S::ACTIVATING_VOLMUN);
}

bool obj_control_cpu::isEnemyDashingToMe() const {
  const PlayerBase* other = enemy();
  if (!other) return false;
  switch (other->state) {
    case S::CHASING_DASH: case S::PREPARING_DASH: case S::TRIGGER_DASH: case S::TRIGGER_DASH_TML:
    case S::DASH_IMPACT: case S::GRAB_DASH:
      return std::abs(offAim(*other, *this)) < 50;
    default:
      return false;
  }
}

bool obj_control_cpu::isEnemyInDangerousAttackState() const {
  const PlayerBase* other = enemy();
  if (!other) return false;
  switch (other->state) {
    case S::DISPARANDO_KI: case S::SPECIAL_LAUNCHING_BIG_KI: case S::SPECIAL_LAUNCHING_ENERGY:
    case S::SPECIAL_KI_WITH_TML: case S::REPEAT_ENERGY:
      return true;
    default:
      return false;
  }
}

bool obj_control_cpu::isInsideEnemyVision() const {
  const PlayerBase* other = enemy();
  return other && std::abs(offAim(*other, *this)) <= ia_enemy_vision_half_angle;
}

bool obj_control_cpu::projectileIsHeadingToMe(const std::optional<ProjectileView>& p) const {
  if (!p || !world().exists(p->id)) return false;
  const double d = platform::point_distance(p->x, p->y, x, y);
  // A projectile this close counts as a hit whatever its direction, and returning here keeps d
  // from being zero in the division below.
  if (d <= 1) return true;
  const double len = std::max(0.1, p->speed);
  const double vx = platform::lengthdir_x(len, p->direction), vy = platform::lengthdir_y(len, p->direction);
  // The dot product over both lengths is the cosine of the angle between the flight and the way to
  // this fighter, so above 0.5 means within 60 degrees. With the fighter straight to the right,
  // flying right gives 1 and flying up gives 0. The floor on len avoids dividing by zero for a
  // motionless projectile.
  return (vx * (x - p->x) + vy * (y - p->y)) / (len * d) > 0.5;
}

ProjectileThreat obj_control_cpu::getIncomingProjectileThreat() const {
  ProjectileThreat threat;
  platform::World& w = world();
  // The lookup is repeated on each scan until it succeeds; before that, the threat goes back with
  // found still false.
  if (!projectile_kinds_) projectile_kinds_ = platform::engine().services().find<ProjectileKinds>();
  if (!projectile_kinds_) return threat;
  const ProjectileKinds& kinds = *projectile_kinds_;
  if (kinds.small_ki) {
    const auto blast = kinds.small_ki(w, x, y);
    if (blast && blast->objetivo == id() && blast->active && projectileIsHeadingToMe(blast)) {
      const double d = platform::point_distance(x, y, blast->x, blast->y);
      if (d <= ia_projectile_detection_range) {
        threat = {true, blast->id, d, d / std::max(0.1, blast->speed), "small_ki"};
      }
    }
  }
  if (kinds.beam) {
    const auto beam = kinds.beam(w, x, y);
    if (beam && beam->objetivo == id() && beam->active && beam->haceDano) {
      const double d2 = platform::point_distance(x, y, beam->x, beam->y);
      if (d2 <= ia_projectile_detection_range) {
        // Its current length stands for its speed, as the beam grows by it.
        const double t2 = d2 / std::max(1.0, beam->kiSpeed);
        // The sooner impact wins, not the nearer one: a blast 100 away at speed 5 takes 20, so a
        // beam tip 200 away with length 400, at 0.5, replaces it. On a tie the blast stays.
        if (!threat.found || t2 < threat.time_to_impact) threat = {true, beam->id, d2, t2, "special"};
      }
    }
  }
  return threat;
}

bool obj_control_cpu::shouldEvadeAttack() const {
  const PlayerBase* other = enemy();
  if (ia_evade_cooldown > 0 || !other) return false;
  if (other->state != S::PUNCH && !isEnemyInDangerousAttackState()) return false;
  // The random draw comes last, so it is made only when the enemy is attacking within reach. Each
  // call draws anew, so asking repeatedly during one attack raises the overall chance to evade.
  return gapToEnemy() < 80 && platform::engine().random().real(1.0) < tuning().evade_chance;
}

}  // namespace combat
