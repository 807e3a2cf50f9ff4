/*
 * Holds one set of particle types and emits them into a platform particle system that it creates
 * and destroys itself. Creation configures the types and the emitter; each emit operation then
 * adjusts its type where it takes parameters, looks the system up by id and bursts at the given
 * point. Once the system is gone, the emits quietly do nothing.
 */
#include "combat/particle_system.h"

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/world.h"

namespace combat {
namespace {

using platform::ParticleType;

int sprite(const char* name) { return platform::spriteIndex(name); }

}  // namespace

void obj_particle_sysyem::onCreate() {
  platform::ParticleSystem* ps = platform::createParticleSystem(world(), kDepth);
  // The id is kept rather than the pointer, so system() can tell when the instance no longer
  // exists.
  partSystem = ps->id();

  _burst_explosion.setSprite(sprite("spr_gfx_xplosion_2"), true, true, false)
      .setSize(3, 5, -0.03)
      .setColour(platform::c_white)
      .setAlpha3(0.6, 0.71, 0.2)
      .setLife(50, 80);
  _r.setSprite(sprite("spr_particle_rock"), false, false, true)
      .setSpeed(2, 4, 0)
      .setDirection(45, 150, 0)
      .setGravity(0.2, 270)
      .setOrientation(0, 0, 0, true)
      .setAlpha(1)
      .setLife(20, 20);
  _g.setSprite(sprite("spr_gfx_crack"), false, false, true).setSize(0.4, 0.4, 0).setLife(30, 45);
  kiXplosion.setSprite(sprite("spr_gfx_ki_xplosion"), true, false, false).setLife(30, 45);
  kiXplosion.frame_speed = 0.25;  // the sprite's own pace: 15 frames a second
  dust.setSprite(sprite("spr_dust_1"), true, true, false).setLife(20, 20);
  dustMini.setSprite(sprite("spr_dust_1"), true, true, false).setSize(0.2, 0.2, 0).setAlpha2(1, 0.5).setLife(20, 20);
  pt_xplosion.setSprite(sprite("spr_gfx_xplosion_2"), true, true, false).setAlpha2(1, 0.5).setLife(20, 20);
  // No life or angle yet: createRingDust sets both before each burst.
  ring.setSprite(sprite("spr_gfx_wind_ring"), true, true, false);
  // Only the shape is fixed here; createBurst supplies size, colour, alpha and life at every call.
  _bG.setShape(platform::ParticleShape::Ring);
  // Has no sprite until createCharacterBoost gives it the one to show, and that call also replaces
  // this size.
  _ch.setSize(2, 2, -0.1).setAlpha(0.3);

  // The emitter belongs to this system and has no region yet; createXplosionKi places it before
  // each burst.
  _burst_emitter = ps->emitterCreate();
}

void obj_particle_sysyem::onCleanUp() {
  // The system may already have ended, hence the look-up. Clearing the id afterwards makes any
  // later emit find no system and skip.
  if (platform::Instance* ps = world().find(partSystem)) ps->destroy();
  partSystem = platform::noone;
}

platform::ParticleSystem* obj_particle_sysyem::system() const {
  return world().get<platform::ParticleSystem>(partSystem);
}

void obj_particle_sysyem::createRingDust(double x, double y, double angle, int life) {
  // Equal lower and upper bounds leave no randomness: the ring lasts exactly `life` and sits
  // exactly at `angle`.
  ring.setLife(life, life).setOrientation(angle, angle, 0, false);
  if (auto* ps = system()) ps->burst(ring, x, y, 1);
}

void obj_particle_sysyem::createXplosionKi(double x, double y, uint32_t colour) {
  // Set at every call, since the type is shared and would otherwise keep the colour of the
  // previous explosion.
  _burst_explosion.setColour(colour);
  auto* ps = system();
  if (!ps) return;
  // The region is 200 pixels wide and high around the point: for (400, 300) it runs from 300 to
  // 500 across and from 200 to 400 down. Five particles are spread inside its ellipse.
  ps->emitterRegion(_burst_emitter, {.x1 = x - 100,
                                     .x2 = x + 100,
                                     .y1 = y - 100,
                                     .y2 = y + 100,
                                     .shape = platform::EmitterShape::Ellipse,
                                     .distribution = platform::EmitterDistribution::Linear});
  ps->emitterBurst(_burst_emitter, _burst_explosion, 5);
}

void obj_particle_sysyem::createSwordHitEffect(double x, double y) {
  // A type of its own at each call.
  ParticleType slash;
  // The angle range of 0 to 359 turns each slash at random, so repeated hits do not look stamped.
  slash.setSprite(sprite("spr_sword_hit_gfx"), true, true, false).setOrientation(0, 359, 0, false).setLife(5, 5);
  if (auto* ps = system()) ps->burst(slash, x, y, 1);
}

void obj_particle_sysyem::createBurst(double x, double y, uint32_t colour, int life, double size, double alpha_start,
                                      double alpha_end) {
  _bG.setSize(size, size, -0.1).setColour(colour).setAlpha2(alpha_start, alpha_end).setLife(life, life);
  if (auto* ps = system()) ps->burst(_bG, x, y, 1);
}

void obj_particle_sysyem::createCharacterBoost(double x, double y, int sprite_index, int life, double /*unused*/,
                                               double size) {
  if (sprite_index < 0) return;  // the boost shows a sprite; without one there is nothing to show
  _ch.setSprite(sprite_index, false, false, false).setSize(size, size, -0.1).setAlpha(0.3).setLife(life, life);
  if (auto* ps = system()) ps->burst(_ch, x, y, 1);
}

void obj_particle_sysyem::createRocks(double x, double y) {
  // Throws 5, 8 or 3 rocks. The random draw happens only when there is a system to emit into.
  if (auto* ps = system()) ps->burst(_r, x, y, platform::engine().random().choose({5, 8, 3}));
}

void obj_particle_sysyem::createCrack(double x, double y) {
  if (auto* ps = system()) ps->burst(_g, x, y, 1);
}

void obj_particle_sysyem::createSparks(double x, double y) {
  if (auto* ps = system()) ps->burst(kiXplosion, x, y, 1);
}

void obj_particle_sysyem::createDust(double x, double y) {
  if (auto* ps = system()) ps->burst(dust, x, y, 1);
}

void obj_particle_sysyem::createDustMini(double x, double y) {
  if (auto* ps = system()) ps->burst(dustMini, x, y, 1);
}

void obj_particle_sysyem::createDustXplosion(double x, double y) {
  if (auto* ps = system()) ps->burst(pt_xplosion, x, y, 1);
}

obj_particle_sysyem* particleSystem(platform::World& world) { return world.first<obj_particle_sysyem>(); }

}  // namespace combat
