/*
 * Draws a sprite over the camera's view for a limited time, driven by two alarms: one ends it, the
 * other advances the frame and rearms itself. init has to follow creation, as it sets the sprite,
 * the frame count and both alarms. Drawing reads the camera afresh and picks one stretched copy or
 * a row of tiles.
 */
#include "combat/background_effect.h"

#include <algorithm>
#include <cmath>

#include "combat/camera_helpers.h"
#include "platform/draw.h"
#include "platform/engine.h"

namespace combat {

void BackgroundEffect::init(int new_depth, int sprite, int life, double speed) {
  depth = new_depth;
  sprite_index = sprite;
  alarm[0] = std::max(1, life);
  alarm[1] = 1;
  image_speed = speed;
  animation_max = sprite >= 0 ? platform::spriteFrames(sprite) : 0;
}

void BackgroundEffect::onStep() {
  const int width = sprite_index >= 0 ? platform::spriteWidth(sprite_index) : 0;
  if (horizontal_speed != 0 && width > 0) horizontal_offset = std::fmod(horizontal_offset + horizontal_speed, width);
}

void BackgroundEffect::onAlarm(int index) {
  if (index == 0) {
    destroy();
  } else if (index == 1) {
    if (++animation_index >= animation_max) animation_index = 0;
    alarm[1] = 3;
  }
}

void BackgroundEffect::onDraw() {
  // Without a sprite (or with an empty one) there is nothing to stretch or tile.
  if (sprite_index < 0) return;
  const CameraRect rect = cameraRect();
  const platform::View view{rect.left, rect.top, rect.width, rect.height};
  const double w = platform::spriteWidth(sprite_index), h = platform::spriteHeight(sprite_index);
  if (w <= 0 || h <= 0) return;
  const double ox = platform::spriteXOffset(sprite_index), oy = platform::spriteYOffset(sprite_index);
  const double ys = view.height / h;
  if (horizontal_speed == 0) {
    // The origin is scaled too, so the sprite's corner meets the view's: origin 50 at scale 2
    // draws at view.x + 100.
    const double xs = view.width / w;
    platform::drawSpriteExt(sprite_index, animation_index, view.x + ox * xs, view.y + oy * ys, xs, ys, image_angle,
                            platform::c_white, 1);
    return;
  }
  double offset = std::fmod(horizontal_offset, w);
  // A leftward scroll leaves a negative remainder; with width 100, -30 becomes 70, so the first
  // tile still covers the view's left edge.
  if (offset < 0) offset += w;
  for (double x0 = view.x - offset; x0 < view.x + view.width; x0 += w)
    platform::drawSpriteExt(sprite_index, animation_index, x0 + ox, view.y + oy * ys, 1, ys, 0, platform::c_white, 1);
}

}  // namespace combat
