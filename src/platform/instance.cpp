/*
 * Carries out an instance's ending, drawing, collision box and motion. The motion vector is kept
 * both as speed and direction and as components; each setter writes one form and rebuilds the
 * other through syncComponents() or syncPolar(), so the fields must not be set alone.
 */
#include "platform/instance.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/draw.h"
#include "platform/sprites.h"
#include "platform/world.h"

namespace platform {

const std::vector<const ObjectKind*>& Instance::collisionKinds() const {
  static const std::vector<const ObjectKind*> none;
  return none;
}

void Instance::destroy() {
  if (!alive_) return;
  // Cleared before the events run, so a destroy() call from inside them returns at once.
  alive_ = false;
  if (world_) world_->noteDestroyed();
  onDestroy();
  onCleanUp();
}

void Instance::drawSelf() {
  if (sprite_index < 0) return;
  drawSpriteExt(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

int Instance::image_number() const {
  Engine* e = Engine::current();
  if (!e || sprite_index < 0) return 0;
  return e->sprites().frameCount(sprite_index);
}

BBox Instance::bbox() const {
  Engine* e = Engine::current();
  int mask = mask_index >= 0 ? mask_index : sprite_index;
  // A zero-size box, for which empty() is true.
  if (!e || mask < 0) return {x, y, x, y};
  const SpriteInfo* info = e->sprites().info(mask);
  if (!info) return {x, y, x, y};
  double l = (info->bbox_left - info->xorigin) * image_xscale;
  // bbox_right is the last pixel inside, hence the + 1: left 0, right 15, origin 8 gives -8 to 8,
  // 16 wide. image_angle plays no part.
  double r = (info->bbox_right + 1 - info->xorigin) * image_xscale;
  double t = (info->bbox_top - info->yorigin) * image_yscale;
  double b = (info->bbox_bottom + 1 - info->yorigin) * image_yscale;
  // A negative scale mirrors the box and swaps its edges.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return {x + l, y + t, x + r, y + b};
}

void Instance::addTimelineMoment(int timeline, int step, TimelineAction action) {
  extra_moments_.push_back({timeline, step, std::move(action)});
}

void Instance::syncComponents() {
  hspeed_ = lengthdir_x(speed_, direction_);
  vspeed_ = lengthdir_y(speed_, direction_);
}

void Instance::syncPolar() {
  speed_ = std::hypot(hspeed_, vspeed_);
  // A stopped instance keeps its last direction.
  if (speed_ > 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Instance::setSpeed(double s) {
  speed_ = s;
  syncComponents();
}

void Instance::setDirection(double d) {
  // fmod keeps the sign: -90 stays -90, then becomes 270.
  direction_ = std::fmod(d, 360.0);
  if (direction_ < 0) direction_ += 360.0;
  syncComponents();
}

void Instance::setHspeed(double h) {
  hspeed_ = h;
  syncPolar();
}

void Instance::setVspeed(double v) {
  vspeed_ = v;
  syncPolar();
}

void Instance::motionSet(double dir, double spd) {
  // Set first, since setDirection() builds the components from it.
  speed_ = spd;
  setDirection(dir);
}

void Instance::motionAdd(double dir, double spd) {
  hspeed_ += lengthdir_x(spd, dir);
  vspeed_ += lengthdir_y(spd, dir);
  syncPolar();
}

}  // namespace platform
