#pragma once
// Two drawing helpers of the battle: the ground shadow and the backdrop's circle flash.
#include "platform/instance.h"

namespace shell {

// The circle-flash fields of the battle's stage backdrop (`obj_background`, battle code), which
// derives from this so that dibujarCirculo can reach it. Its alarm 2 shrinks the radius.
struct BackdropCircle {
  virtual ~BackdropCircle() = default;
  double radioColor = 0;  // radius in room pixels
  bool drawCircle = false;
  double x_circle = 0, y_circle = 0;
};

// Draws `self`'s sprite flattened on the floor line (y 1530), mirrored like it, black at alpha 0.6.
// Called first in the draw event, so the instance draws over its shadow.
void dibujarShadow(const platform::Instance& self, double angle = 0);

// Starts the backdrop's circle flash at (x, y) in room pixels: radius 150, shrinking from the
// next frame. Nothing happens when no backdrop exists.
void dibujarCirculo(double x, double y);

}  // namespace shell
