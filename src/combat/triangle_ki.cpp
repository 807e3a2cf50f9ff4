/*
 * Runs a cone that streams particles from its apex and hurts one target inside a triangle. The
 * creator sets size, aim and particle look; each step then ages the cone, turns it to its aim
 * point, sends out particles and tests the hit. Age drives both the base width and how far the
 * triangle reaches. A hit switches makeDamage off and an alarm switches it on again, while a
 * second alarm ends a cone of limited life.
 */
#include "combat/triangle_ki.h"

#include <algorithm>
#include <cmath>

#include "combat/beam_geometry.h"
#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "platform/mathutil.h"
#include "platform/world.h"

namespace combat {
namespace S = FighterState;

void SpecialKiTriangleIncremental::onCreate() {
  triangleAngle = image_angle;
  targetX = x;
  targetY = y;
  createParticleType();
}

void SpecialKiTriangleIncremental::createParticleType() {
  platform::ParticleType t;
  if (particleSprite >= 0)
    t.setSprite(particleSprite, true, true, false);
  else
    t.setShape(particleShape);
  t.setColour(particleColor);
  t.setAlpha2(particleAlphaStart, particleAlphaEnd);
  t.setSize(particleSize, particleSize, 0);
  t.setSpeed(particleSpeedMin, particleSpeedMax, 0);
  t.setDirection(triangleAngle - particleDirectionSpread, triangleAngle + particleDirectionSpread, 0);
  t.setOrientation(0, 0, 0, true);
  t.setLife(particleLife, particleLife);
  particleType = t;
  isLocalParticleType = true;
}

// Changing the fields alone would not alter the type already built, so it is rebuilt here; this
// also replaces one given through assignParticleType().
void SpecialKiTriangleIncremental::configureParticle(int sprite, uint32_t colour, double size, int life,
                                                     double speed_min, double speed_max, double alpha_start,
                                                     double alpha_end, double spread) {
  particleSprite = sprite;
  particleColor = colour;
  particleSize = size;
  particleLife = life;
  particleSpeedMin = speed_min;
  particleSpeedMax = speed_max;
  particleAlphaStart = alpha_start;
  particleAlphaEnd = alpha_end;
  particleDirectionSpread = spread;
  createParticleType();
}

// onStep() still sets the direction on this copy, so the given type's own direction is not kept.
void SpecialKiTriangleIncremental::assignParticleType(const platform::ParticleType& type) {
  // Types are values here: the cone keeps a copy and the caller's own is never touched.
  particleType = type;
  isLocalParticleType = false;
}

double SpecialKiTriangleIncremental::progress() const {
  // With a life of 45, age 9 gives 0.2, so a base growing from 16 to 64 is then 25.6 wide.
  return lifeTime > 0 ? std::clamp(static_cast<double>(age) / lifeTime, 0.0, 1.0) : 0;
}

SpecialKiTriangleIncremental::Triangle SpecialKiTriangleIncremental::hitTriangle() const {
  double axis = triangleAngle, reach = 0;
  // The slowest particle speed sets the reach: at 5 px a frame and a particle life of 15, age 4
  // gives 20 px and the limit is 75.
  if (useTargetPoint) {
    axis = platform::point_direction(x, y, targetX, targetY);
    // The base travels with the particles and stops at their range.
    reach = std::min(particleSpeedMin * age, particleSpeedMin * particleLife);
  }
  const double h = baseWidth() / 2;
  const double bx = x + platform::lengthdir_x(reach, axis), by = y + platform::lengthdir_y(reach, axis);
  const double px = platform::lengthdir_x(h, axis + 90), py = platform::lengthdir_y(h, axis + 90);
  return {x, y, bx + px, by + py, bx - px, by - py};
}

bool SpecialKiTriangleIncremental::isTargetInsideHitbox(int fighter) const {
  const platform::Instance* t = world().find(fighter);
  if (!t) return false;
  const Triangle tri = hitTriangle();
  return pointInTriangle(t->x, t->y, tri.lx, tri.ly, tri.ax, tri.ay, tri.rx, tri.ry);
}

void SpecialKiTriangleIncremental::onStep() {
  if (lifeTime > 0) ++age;
  const double p = progress();
  const double h = baseWidth() / 2;
  double d = 0;
  if (useTargetPoint) {
    triangleAngle = platform::point_direction(x, y, targetX, targetY);
    d = p * platform::point_distance(x, y, targetX, targetY);
  }
  // Half the base seen from the apex gives the angle: width 25.6 and d 40 make about 17.7 degrees,
  // or 27.7 with a spread of 10. Near a d of 0 this angle would jump to 90, so it is left out.
  const double half_angle = d > 0.001 ? platform::radtodeg(std::atan2(h, d)) : 0;
  const double spread = half_angle + particleDirectionSpread;
  particleType.setDirection(triangleAngle - spread, triangleAngle + spread, 0);
  // Particles stream before the hit checks, so they go on while the cone waits to hit again.
  if (auto* particles = particleSystem(world()))
    if (platform::ParticleSystem* system = particles->system())
      for (int i = 0; i < particleRate; ++i) system->burst(particleType, x, y, 1);
  if (!active || !makeDamage) return;
  const PlayerBase* t = world().get<PlayerBase>(targetInstance);
  if (t && t->state != S::DEFEAT && t->vulnerable && isTargetInsideHitbox()) onImpact();
}

void SpecialKiTriangleIncremental::onImpact() {
  PlayerBase* t = world().get<PlayerBase>(targetInstance);
  if (!t) return;
  createGFXImpact(*this, *t, ImpactKind::ENERGY);
  t->heridaLeve(1, 0);
  quitarHp(*t, damage);
  combat::temblarCamara(5);
  // Without this switch the step test would hit on every frame the target stays inside.
  makeDamage = false;
  alarm[kAlarmRearm] = kRearm;
}

void SpecialKiTriangleIncremental::onAlarm(int index) {
  if (index == kAlarmLife) destroy();
  if (index == kAlarmRearm) makeDamage = true;
}

SpecialKiTriangleIncremental* createSpecialKiTriangleIncremental(PlayerBase& caster, double x, double y, double angle,
                                                                 double start_width, double end_width,
                                                                 double /*unused*/, int life, int particles_per_frame,
                                                                 int particle_sprite, uint32_t colour,
                                                                 double particle_size, int particle_life,
                                                                 double speed_min, double speed_max, double spread) {
  auto* cone = caster.world().create<SpecialKiTriangleIncremental>(x, y);
  cone->startSize = start_width;
  cone->endSize = end_width;
  cone->lifeTime = life;
  cone->particleRate = particles_per_frame;
  cone->setTriangleAngle(angle);
  // The enemy's position is copied once, so the cone doesn't follow it, though the hit test reads
  // the live position.
  if (const PlayerBase* e = caster.enemy()) cone->setTargetPoint(e->x, e->y);
  cone->configureParticle(particle_sprite, colour, particle_size, particle_life, speed_min, speed_max, 0.8, 0, spread);
  // setTarget() turns on aiming at the point, so the given angle lasts only until the first step.
  cone->setTarget(caster.enemigo);
  // With a life of 0 or less no alarm is set, and time alone does not end the cone.
  if (life > 0) cone->alarm[SpecialKiTriangleIncremental::kAlarmLife] = life;
  caster.saveEnergy(cone->id());
  return cone;
}

}  // namespace combat
