#pragma once
// The battle's one particle system object: its particle types and the emit operations that
// beams, blasts, hit effects, clashes and moves call on it. The battle creates it; callers reach
// it by its object (`particleSystem`). Its particles draw at depth -50 and end with it.
#include <cstdint>

#include "platform/instance.h"
#include "platform/particles.h"

namespace combat {

class obj_particle_sysyem : public platform::Instance {
  GAME_OBJECT(obj_particle_sysyem, platform::Instance)
 public:
  static constexpr int kDepth = -50;

  int partSystem = platform::noone;  // the platform system instance
  // The shared types. An emit operation that sets a type up leaves it so until the next one.
  platform::ParticleType _burst_explosion, _r, _g, kiXplosion, dust, dustMini, pt_xplosion, ring, _bG, _ch;
  int _burst_emitter = -1;

  void createRingDust(double x, double y, double angle, int life);
  void createXplosionKi(double x, double y, uint32_t colour = 0xFFFFFF);
  void createSwordHitEffect(double x, double y);
  void createBurst(double x, double y, uint32_t colour = 16711680, int life = 200, double size = 7,
                   double alpha_start = 0.5, double alpha_end = 2);
  void createCharacterBoost(double x, double y, int sprite, int life = 200, double unused = 1, double size = 2);
  void createRocks(double x, double y);
  void createCrack(double x, double y);
  void createSparks(double x, double y);
  void createDust(double x, double y);
  void createDustMini(double x, double y);
  void createDustXplosion(double x, double y);

  platform::ParticleSystem* system() const;

  void onCreate() override;
  void onCleanUp() override;
  void onDraw() override {}
};

// The battle's particle system object, or nullptr when the room has none.
obj_particle_sysyem* particleSystem(platform::World& world);

}  // namespace combat
