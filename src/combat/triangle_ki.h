#pragma once
// `SpecialKiTriangleIncremental`: a cone of ki breathed toward the enemy. Particles stream from
// its apex inside a spread that widens over its life, and a triangle whose base widens and
// travels with the particles hurts the target every 7 frames while it is inside. It draws
// nothing itself; a fighter's pause does not reach it.
#include <cstdint>

#include "combat/energy_base.h"
#include "platform/particles.h"

namespace combat {

class PlayerBase;

class SpecialKiTriangleIncremental : public EnergyBase {
  GAME_OBJECT(SpecialKiTriangleIncremental, EnergyBase)
 public:
  static constexpr int kAlarmLife = 0, kAlarmRearm = 1;
  static constexpr int kRearm = 7;

  double startSize = 16, endSize = 64;
  int lifeTime = 45;  // 0 or less: no limit and no widening
  int particleRate = 4;
  double triangleAngle = 0;
  int age = 0;
  platform::ParticleType particleType;
  bool isLocalParticleType = true;
  platform::ParticleShape particleShape = platform::ParticleShape::Flare;
  int particleSprite = -1;
  uint32_t particleColor = 0xFFFFFF;
  double particleAlphaStart = 0.8, particleAlphaEnd = 0;
  double particleSize = 0.4;
  double particleSpeedMin = 1, particleSpeedMax = 2;
  double particleDirectionSpread = 10;
  int particleLife = 15;
  double targetX = 0, targetY = 0;
  bool useTargetPoint = true;
  int targetInstance = platform::noone;
  bool makeDamage = true;
  double damage = 5;

  void configureParticle(int sprite = -1, uint32_t colour = 0xFFFFFF, double size = 0.4, int life = 15,
                         double speed_min = 1, double speed_max = 2, double alpha_start = 0.8, double alpha_end = 0,
                         double spread = 10);
  // Uses a type the cone does not own.
  void assignParticleType(const platform::ParticleType& type);
  void setTriangleAngle(double angle) {
    triangleAngle = angle;
    useTargetPoint = false;
  }
  void setTargetPoint(double px, double py) {
    targetX = px;
    targetY = py;
    useTargetPoint = true;
  }
  void setTarget(int fighter) {
    targetInstance = fighter;
    useTargetPoint = true;
  }
  SpecialKiTriangleIncremental* setDamage(double n) {
    damage = n;
    return this;
  }

  // Progress through the life, 0 to 1 (0 without a limit).
  double progress() const;
  double baseWidth() const { return startSize + (endSize - startSize) * progress(); }
  // The hit triangle: apex, and the two corners of its base.
  struct Triangle {
    double ax, ay, lx, ly, rx, ry;
  };
  Triangle hitTriangle() const;
  bool isTargetInsideHitbox() const { return isTargetInsideHitbox(targetInstance); }
  bool isTargetInsideHitbox(int fighter) const;
  void onImpact() override;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}

 private:
  void createParticleType();
};

// Run as the caster: a cone at the point aimed where the enemy stands now, listed by the caster.
SpecialKiTriangleIncremental* createSpecialKiTriangleIncremental(
    PlayerBase& caster, double x, double y, double angle, double start_width, double end_width, double unused,
    int life, int particles_per_frame, int particle_sprite = -1, uint32_t colour = 0xFFFFFF, double particle_size = 0.4,
    int particle_life = 15, double speed_min = 5, double speed_max = 10, double spread = 10);

}  // namespace combat
