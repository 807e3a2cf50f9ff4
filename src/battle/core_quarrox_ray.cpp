/*
 * Flies straight at kSpeed until it overlaps its target fighter or a solid, then explodes and
 * destroys itself. launch has to follow creation, because it sets the target and heading that
 * onStep reads again on each step. onStep settles whether the ray moves and may hit, and onDraw
 * adds an edge marker while the ray is outside the camera view.
 */
#include <algorithm>

#include "battle/env_item.h"
#include "combat/camera_helpers.h"
#include "combat/damage.h"
#include "combat/fighter_state.h"
#include "combat/particle_system.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/world.h"

namespace battle {
namespace S = combat::FighterState;

void CoreQuarroxRay::onCreate() {
  sprite_index = platform::spriteIndex("spr_core_quarrox_ray");
  image_xscale = image_yscale = 2;
  image_speed = 0;
}

void CoreQuarroxRay::launch(int new_target, double direction) {
  target = new_target;
  ray_direction = direction;
  image_angle = direction;
  motionSet(direction, kSpeed);
}

// With true the sound is skipped if it is already playing, so rays of one burst landing together
// don't stack it. Floor hits pass false and play it regardless.
void CoreQuarroxRay::explode(bool unless_playing) {
  if (auto* particles = combat::particleSystem(world())) particles->createDustXplosion(x, y);
  platform::Audio& audio = platform::engine().audio();
  const int sound = audio.sound("snd_explosion");
  if (!unless_playing || !audio.isPlaying(sound)) audio.play(sound, 10, false);
}

void CoreQuarroxRay::onStep() {
  combat::PlayerBase* fighter = world().get<combat::PlayerBase>(target);
  // While its target is held (a special, a transformation, a pause) the ray hangs where it is and
  // cannot hit.
  const bool held =
      fighter && (fighter->is_paused || fighter->state == S::SPECIAL || fighter->state == S::TRANSFORM);
  active = !held;
  motionSet(ray_direction, held ? 0 : kSpeed);
  // A defeated or invulnerable fighter doesn't stop the ray, which flies on through. Blocking is
  // left out here: a blocked ray still explodes and is spent, but takes no hit points.
  const bool hits_target = active && fighter && fighter->state != S::DEFEAT && world().overlaps(*this, *fighter) &&
                           shouldDoDamage() && fighter->vulnerable;
  // Tested even while the ray is held.
  const bool hits_floor = world().firstOverlapping(*this, combat::obj_solid::staticKind()) != nullptr;
  if (hits_target) {
    explode(true);
    if (fighter->state != S::BLOCK) {
      fighter->heridaLeve(4, platform::point_direction(x, y, fighter->x, fighter->y));
      combat::quitarHp(*fighter, 5);
    }
  }
  if (hits_floor) explode(false);
  if (hits_target || hits_floor) destroy();
}

Point CoreQuarroxRay::markerPosition(double px, double py, double left, double top, double width, double height) {
  // With left 0 and width 1920, x = 2000 gives 1904 and x = -50 gives 16. The inner max keeps the
  // upper bound from falling below the lower one in a view under 32 px, which std::clamp requires.
  return {std::clamp(px, left + kMarkerInset, std::max(left + kMarkerInset, left + width - kMarkerInset)),
          std::clamp(py, top + kMarkerInset, std::max(top + kMarkerInset, top + height - kMarkerInset))};
}

void CoreQuarroxRay::onDraw() {
  drawSelf();
  const combat::CameraRect view = combat::cameraRect();
  const bool inside = x >= view.left && x <= view.left + view.width && y >= view.top && y <= view.top + view.height;
  if (inside) return;
  const Point at = markerPosition(x, y, view.left, view.top, view.width, view.height);
  platform::drawSpriteExt(platform::spriteIndex("spr_sign_alert"), 0, at.x, at.y, 1, 1, 0, platform::c_red, 0.8);
}

}  // namespace battle
