/*
 * Runs the short-lived visuals: timed sprites, a stepwise scaler for other instances, and the dust
 * and sparks tied to a fighter. Timed sprites and the scaler are driven by alarm 0, so init or
 * add_sale must be called after creation to start them. The followers hold an instance id and look
 * it up again each frame, so they notice when their target has gone.
 */
#include "combat/effect_objects.h"

#include <algorithm>
#include <cmath>

#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/world.h"

namespace combat {
namespace {

// A scale grown by `amount` away from zero; zero stays zero.
double growAway(double scale, double amount) { return scale + platform::sign(scale) * amount; }

}  // namespace

// A life of 0 or less becomes 1, so alarm 0 still ends the effect. The y scale takes the magnitude
// only: an x scale of -1.5 gives a mirrored sprite that is not upside down. The mask keeps the 24
// colour bits of the blend.
void EffectGFXIndeterminateTime::init(int life, int sprite, double xscale, double angle, double speed,
                                      uint32_t blend) {
  alarm[0] = std::max(1, life);
  sprite_index = sprite;
  image_xscale = xscale;
  image_yscale = std::abs(xscale);
  image_angle = angle;
  image_speed = speed;
  image_blend = blend & 0xFFFFFF;
}

void EffectGFXIndeterminateTime::setExpandable(double speed) {
  expandable_scale = true;
  expandable_speed = speed;
}

void EffectGFXIndeterminateTime::onStep() {
  if (expandable_scale) {
    // Growth follows the sign, so a mirrored -1 at speed 0.2 becomes -1.2 and stays mirrored.
    image_xscale = growAway(image_xscale, expandable_speed);
    image_yscale = growAway(image_yscale, expandable_speed);
  }
  // From full alpha the fade takes about 20 steps. It only makes the sprite invisible; alarm 0 is
  // what removes it.
  if (dissapear && image_alpha > 0) image_alpha = std::max(0.0, image_alpha - 0.05);
}

void EffectGFXIndeterminateTime::onAlarm(int index) {
  if (index == 0) destroy();
}

// The first growth comes at the next alarm, not after a full interval. The interval is at least 1,
// so the alarm can always be set again.
void AnimationController::add_sale(double target_scale, int frames_per_step) {
  target = target_scale;
  speed_target = std::max(1, frames_per_step);
  alarm[0] = 1;
}

// The size is tested before growing, so the last step may overshoot: from 1.0 towards 1.25 it goes
// 1.1, 1.2, 1.3 and then ends. Only the x scale is compared, and an instance already large enough
// is left unchanged, never shrunk.
void AnimationController::onAlarm(int index) {
  if (index != 0) return;
  platform::Instance* inst = world().find(delegate);
  if (!inst || std::abs(inst->image_xscale) >= std::abs(target)) {
    destroy();
    return;
  }
  inst->image_xscale = growAway(inst->image_xscale, 0.1);
  inst->image_yscale = growAway(inst->image_yscale, 0.1);
  alarm[0] = speed_target;
}

void obj_efffect_carga::onCreate() {
  sprite_index = platform::spriteIndex("spr_mini_dust");
  pulse_sprite = platform::spriteIndex("spr_mini_dust_pulse");
  image_speed = 0.3;
  image_xscale = 0.6;
  visible = false;
}

// Follows in the end step, to use the position the fighter has after its own step.
void obj_efffect_carga::onEndStep() {
  const PlayerBase* fighter = world().get<PlayerBase>(delegate);
  if (!fighter) {
    destroy();
    return;
  }
  // Below the feet in the fighter's own frame, so it turns with a flying fighter.
  const double d = std::max(0.0, fighter->bbox().bottom - fighter->y) + 5;
  // At image_angle 0 this points straight down the screen. With the box bottom 40 below the
  // fighter's y, the dust sits 45 below it.
  const double dir = fighter->image_angle - 90;
  x = fighter->x + platform::lengthdir_x(d, dir);
  y = fighter->y + platform::lengthdir_y(d, dir);
}

// Scales and angle come from the fighter, so the dust mirrors with it and its own image_xscale
// plays no part. The dust is drawn at half size, then the pulse at full size over it.
void obj_efffect_carga::onDraw() {
  const PlayerBase* fighter = world().get<PlayerBase>(delegate);
  if (!fighter) return;
  const double xs = fighter->image_xscale, ys = fighter->image_yscale, angle = fighter->image_angle;
  platform::drawSpriteExt(sprite_index, image_index, x, y, xs / 2, ys / 2, angle, platform::c_white, 1);
  platform::drawSpriteExt(pulse_sprite, image_index, x, y, xs, ys, angle, platform::c_white, 1);
}

void obj_gfx_sparks::onCreate() {
  sprite_index = platform::spriteIndex("spr_gfx_white_spark");
  image_speed = 0.3;
  alarm[0] = 1;
}

void obj_gfx_sparks::onEndStep() {
  const platform::Instance* fighter = world().find(objetivo);
  if (!fighter) {
    destroy();
    return;
  }
  x = fighter->x;
  y = fighter->y;
}

void obj_gfx_sparks::onAlarm(int index) {
  if (index != 0) return;
  platform::Random& random = platform::engine().random();
  const bool was_visible = visible;
  visible = false;
  alarm[0] = was_visible ? random.choose({20, 25, 30}) : random.choose({5, 10, 15});
}

void ThunderGFX::onCreate() {
  sprite_index = platform::spriteIndex("spr_gfx_sparks");
  image_speed = 0.2;
}

// Unlike obj_gfx_sparks, it stays where it is when its target is missing instead of ending.
void ThunderGFX::onEndStep() {
  if (const platform::Instance* target = world().find(delegate)) {
    x = target->x;
    y = target->y;
  }
}

// The link is by id in both directions: each effect can find its fighter, and the fighter can
// reach them to show or hide them. The dust's depth is taken from the fighter at this moment.
void createChargeAndSparkEffects(PlayerBase& fighter) {
  auto* sparks = fighter.world().createDepth<obj_gfx_sparks>(fighter.x, fighter.y, obj_gfx_sparks::kDepth);
  sparks->objetivo = fighter.id();
  fighter.spark = sparks->id();
  // Just in front of the fighter, so the dust shows over its feet.
  auto* dust = fighter.world().createDepth<obj_efffect_carga>(fighter.x, fighter.y, fighter.depth - 1);
  dust->delegate = fighter.id();
  fighter.effect_dust = dust->id();
}

}  // namespace combat
