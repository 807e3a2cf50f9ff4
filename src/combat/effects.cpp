/*
 * Turns requests from attacks and moves into sounds, sprites and particles. Sprite effects end up
 * in two builders, one for animations that finish with their last frame and one for sprites with a
 * set life; the overloads only resolve names or fill in values. Particle requests go to the
 * world's particle system and are dropped when there is none. Created objects run and remove
 * themselves, so callers need keep the returned pointer only to adjust them.
 */
#include "combat/effects.h"

#include <array>
#include <cmath>

#include "combat/background_effect.h"
#include "combat/battle_link.h"
#include "combat/effect_objects.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"

namespace combat {
namespace {

// Takes the sprite by name, so an impact can be described on one line.
obj_eff_endWithAnim* oneShot(double x, double y, const char* sprite, double image_speed, double angle, double scale,
                             int depth) {
  return createTemporalAnimation(x, y, platform::spriteIndex(sprite), image_speed, angle, scale, depth);
}

// The fighter a fighter faces, or nullptr when `inst` is no fighter or has no opponent.
PlayerBase* opponentOf(platform::Instance& inst) {
  auto* fighter = inst.world().get<PlayerBase>(inst.id());
  return fighter ? fighter->enemy() : nullptr;
}

}  // namespace

void createGFXImpact(platform::Instance& caller, platform::Instance& target, int kind) {
  const int depth = obj_eff_endWithAnim::kDefaultDepth;
  switch (kind) {
    // One of three sounds is picked at random, so repeated light hits vary. The sprite is shown at
    // 0.6 here and at full size for ENERGY and FLASH.
    case ImpactKind::LIGHT:
      roster::sound_play(platform::engine().random().choose({"snd_punch_hit", "snd_punch_hit2", "snd_puch_hit3"}));
      oneShot(target.x, target.y, "spr_hit_light", 0.4, 0, 0.6, depth);
      break;
    case ImpactKind::HEAVY:
      roster::sound_play("snd_puch_stronge");
      oneShot(target.x, target.y, "spr_hit_heavy", 0.4, 0, 1, depth);
      break;
    // The sound plays even if the caller is no fighter or has no opponent; only the picture
    // depends on them. `target` is not read in this case.
    case ImpactKind::KO: {
      roster::sound_play("snd_ko_hit");
      auto* self = caller.world().get<PlayerBase>(caller.id());
      if (PlayerBase* enemy = self ? self->enemy() : nullptr)
        oneShot(enemy->x, enemy->y, "spr_gfk_ko_hit", 0.3, self->directionForImageAngle(), 1, -10);
      break;
    }
    case ImpactKind::ENERGY: {
      // It turns to the target's opponent: a target that is no fighter (the camera) shows nothing.
      PlayerBase* turn_to = opponentOf(target);
      if (!turn_to) break;
      roster::sound_play("snd_hit_energy");
      // Two layers at one point: a flash with no rotation, and the energy hit turned to the angle
      // found above.
      oneShot(target.x, target.y, "spr_hit_light", 0.4, 0, 1, -10);
      oneShot(target.x, target.y, "spr_gfx_hit_energy", 0.3, turn_to->directionForImageAngle(), 1, -10);
      break;
    }
    // The sound does not depend on the particle system, so without one the hit is heard but not
    // seen.
    case ImpactKind::SWORD:
      roster::sound_play("snd_sword_hit");
      if (obj_particle_sysyem* ps = particleSystem(caller.world())) ps->createSwordHitEffect(target.x, target.y);
      break;
    // The backdrop flash acts on the whole world, while the sprite stays at the target. The sound
    // is the one KO uses.
    case ImpactKind::FLASH:
      flashBackdrop(caller.world());
      oneShot(target.x, target.y, "spr_hit_light", 0.4, 0, 1, -10);
      roster::sound_play("snd_ko_hit");
      break;
    default:
      break;
  }
}

// Builds every one-shot. The fields are set after creation, so the object starts with its defaults
// and is filled in before this returns. It is removed only at the end of its animation, so
// image_speed must not be 0.
obj_eff_endWithAnim* createTemporalAnimation(double x, double y, int sprite, double image_speed, double angle,
                                             double scale, int depth) {
  auto* effect = platform::engine().world().createDepth<obj_eff_endWithAnim>(x, y, depth);
  effect->sprite_index = sprite;
  effect->image_speed = image_speed;
  effect->image_angle = angle;
  effect->image_xscale = effect->image_yscale = scale;
  return effect;
}

obj_eff_endWithAnim* createTemporalAnimation(double x, double y, std::string_view sprite, double image_speed,
                                             double angle, double scale, int depth) {
  return createTemporalAnimation(x, y, platform::spriteIndex(sprite), image_speed, angle, scale, depth);
}

// Life, blend and the y scale pass through init, which raises a life below 1 to 1.
EffectGFXIndeterminateTime* createTemporalGFX(double x, double y, int life, int sprite, double xscale, double angle,
                                              double image_speed, int depth, uint32_t blend) {
  auto* effect = platform::engine().world().createDepth<EffectGFXIndeterminateTime>(x, y, depth);
  effect->init(life, sprite, xscale, angle, image_speed, blend);
  return effect;
}

// Copies the current frame as well as the sprite, so the ghost starts in the source's exact pose,
// and a depth one higher puts it behind. Growing 0.2 a step from scale 1, it nears 3 by the end of
// its 10 frames. The alpha stays at 0.5, as fading is not switched on.
EffectGFXIndeterminateTime* createExpandableForPlayer(platform::Instance& source) {
  EffectGFXIndeterminateTime* ghost = createTemporalGFX(source.x, source.y, 10, source.sprite_index,
                                                        source.image_xscale, source.image_angle, source.image_speed,
                                                        source.depth + 1, platform::c_white);
  ghost->image_index = source.image_index;
  ghost->image_alpha = 0.5;
  ghost->setExpandable(0.2);
  return ghost;
}

EffectGFXIndeterminateTime* createExpandablePlayer(platform::Instance& caller) {
  return createExpandableForPlayer(caller);
}

// The sound plays even when there is no particle system to draw the explosion.
void createExplosion(double x, double y) {
  if (obj_particle_sysyem* ps = particleSystem(platform::engine().world())) ps->createXplosionKi(x, y);
  platform::engine().audio().play("snd_explosion", 10, false, 1);
}

void createBurstEffect(PlayerBase& caller, double dx, double dy, uint32_t colour, int life, double size,
                       double alpha_start, double alpha_end) {
  obj_particle_sysyem* ps = particleSystem(caller.world());
  if (!ps) return;
  // The offset is split by angle: dx counts through the cosine and dy through the sine. At angle 0
  // a dx of 50 moves the burst 50 sideways and dy has no effect; at 90 only dy counts, upwards.
  // The sign of image_xscale mirrors the sideways part, so a caller with -1 gets -50.
  const double d = platform::degtorad(caller.directionForImageAngle());
  const double s = platform::sign(caller.image_xscale);
  ps->createBurst(caller.x + dx * std::cos(d) * s, caller.y - dy * std::sin(d), colour, life, size, alpha_start,
                  alpha_end);
}

void createCharacterBoost(double x, double y, int sprite, int life, double unused, double size) {
  if (obj_particle_sysyem* ps = particleSystem(platform::engine().world()))
    ps->createCharacterBoost(x, y, sprite, life, unused, size);
}

void createRingParticle(double x, double y, double angle, int life) {
  if (obj_particle_sysyem* ps = particleSystem(platform::engine().world())) ps->createRingDust(x, y, angle, life);
}

// Created without a depth, which init then sets along with the sprite, life and speed.
BackgroundEffect* createBackgroundEffect(platform::Instance& caller, int depth, int sprite, int life,
                                                 double image_speed) {
  auto* overlay = caller.world().create<BackgroundEffect>(caller.x, caller.y);
  overlay->init(depth, sprite, life, image_speed);
  return overlay;
}

// One depth lower than the caller draws the lines in front of it.
void createAnimeLines(platform::Instance& caller, int life) {
  createBackgroundEffect(caller, caller.depth - 1, platform::spriteIndex("spr_anime_lines"), life, 0.3);
}

// The growth is done by a separate controller that ends itself at the target size or when the
// instance is gone. Two calls on one instance make two controllers, and their steps add up.
void addScale(platform::Instance& caller, int instance, double target_scale, int frames_per_step) {
  auto* controller = caller.world().create<AnimationController>(caller.x, caller.y);
  controller->delegate = instance;
  controller->add_sale(target_scale, frames_per_step);
}

// With an empty list the loop body never runs. Listing a fighter id means raising the array's size
// too; its sparks would then be created just in front of the caller and follow it by id.
platform::Instance* createThunderIfNeeded(platform::Instance& caller, int fighter_id) {
  // The fighters that carry these sparks: none does.
  constexpr std::array<int, 0> kThunderFighters{};
  for (int listed : kThunderFighters) {
    if (listed != fighter_id) continue;
    auto* sparks = caller.world().createDepth<ThunderGFX>(caller.x, caller.y, caller.depth - 1);
    sparks->delegate = caller.id();
    return sparks;
  }
  return nullptr;
}

// Only looks the name up and hands on to the overload taking a sprite index, so both follow the
// same rules.
EffectGFXIndeterminateTime* createTemporalGFX(double x, double y, int life, const std::string& sprite, double xscale,
                                              double angle, double image_speed, int depth, uint32_t blend) {
  return createTemporalGFX(x, y, life, platform::spriteIndex(sprite), xscale, angle, image_speed, depth, blend);
}

// Does nothing when the world has no particle system.
void createRocks(double x, double y) {
  if (auto* particles = particleSystem(platform::engine().world())) particles->createRocks(x, y);
}

}  // namespace combat
