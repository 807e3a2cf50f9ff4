#include "game/curves.h"

#include "platform/curves.h"

namespace game {

void defineCurves() {
  platform::CurveRegistry& registry = platform::curves();
  if (registry.find("curve_bob")) return;
  // A swell from 0 up to 1 and back, flat at both ends so a phase that wraps from 1
  // to 0 never jumps: menu arrows, bobbing scenery and the sweeping beam loop on it.
  registry.define({.name = "curve_bob",
                   .channels = {{.name = "curva1",
                                 .interpolation = platform::CurveInterpolation::Smooth,
                                 .points = {{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}}}}});
}

}  // namespace game
