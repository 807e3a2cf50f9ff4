#pragma once
// The reach of a blow or a blast along its path: what a fist or a blast meets between where it
// set out and where it is now, not only at the point it has come to.
#include <algorithm>
#include <cmath>

#include "platform/instance.h"

namespace combat {

// The least distance from the segment (x0, y0)-(x1, y1) to the box; 0 when they meet.
inline double segmentBoxDistance(double x0, double y0, double x1, double y1, const platform::BBox& b) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // Steps of at most 1 px: exact enough for boxes and radii of whole pixels.
  const int n = std::max(1, static_cast<int>(std::ceil(len)));
  double best = 1e300;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
    const double cx = std::clamp(px, b.left, b.right), cy = std::clamp(py, b.top, b.bottom);
    best = std::min(best, std::hypot(cx - px, cy - py));
    if (best <= 0) break;
  }
  return best;
}

}  // namespace combat
