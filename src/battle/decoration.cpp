/*
 * Freezes a finished animation when asked to, and draws the sprite in place or stretched over the
 * camera rectangle, read anew on each draw.
 */
#include "battle/decoration.h"

#include "combat/camera_helpers.h"
#include "platform/draw.h"

namespace battle {

void Decoration::onAnimationEnd() {
  if (!end_animation) return;
  image_speed = 0;
  // Frames count from 0: five frames rest on 4.
  image_index = image_number() - 1;
}

void Decoration::onDraw() {
  if (!draw_as_background) {
    drawSelf();
    return;
  }
  const combat::CameraRect view = combat::cameraRect();
  platform::drawSpriteStretchedExt(sprite_index, image_index, view.left, view.top, view.width, view.height, image_blend,
                                   image_alpha);
}

}  // namespace battle
