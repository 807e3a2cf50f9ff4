/*
 * Supplies the width divisor of a beam's sprite and tests points against the beam's area. A sprite
 * index is first resolved to its name, which is then looked up in a fixed table. The hit test
 * widens a segment into a band and checks its two triangles by the signs of cross products.
 */
#include "combat/beam_geometry.h"

#include <cmath>
#include <string_view>

#include "platform/engine.h"
#include "platform/instance.h"
#include "platform/mathutil.h"
#include "platform/sprites.h"

namespace combat {

double sizeForSprite(const std::string& sprite) {
  struct Row {
    std::string_view name;
    double divisor;
  };
  static constexpr Row kRows[] = {
      {"spr_spcKi_large_red", 1.5},   {"spr_spcKi_yellow_large", 3}, {"spr_large_bream_red", 7},
      {"spr_ki_large_green", 2.5},    {"spr_spcKi_blue_small", 2},   {"spr_spcenergy_yellow", 3},
      {"spr_large_beam_pink", 12},    {"spr_spcki_violet", 6},       {"spr_spcKi_big_blue", 2.3},
      {"spr_spcKi_purple_big", 2},    {"spr_spcki_blue_2", 2},
  };
  // The match is case-sensitive and the names mix "Ki" and "ki", so a new row must copy the
  // asset's exact spelling.
  for (const Row& row : kRows)
    if (row.name == sprite) return row.divisor;
  return 5;
}

double sizeForSprite(int sprite) {
  const platform::SpriteInfo* info = platform::engine().sprites().info(sprite);
  return info ? sizeForSprite(info->name) : 5;
}

bool pointInTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
  const double d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by);
  const double d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy);
  const double d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  // Mixed signs mean outside, whichever way round the corners go. For (1, 1) in (0, 0), (4, 0),
  // (0, 4) the values are 4, 8 and 4, so it is inside.
  return !(negative && positive);
}

bool pointInBand(double x1, double y1, double x2, double y2, double width, double px, double py) {
  const double a = platform::point_direction(x1, y1, x2, y2);
  const double h = std::abs(width) / 2;
  const double dx = platform::lengthdir_x(h, a + 90), dy = platform::lengthdir_y(h, a + 90);
  const double a1x = x1 + dx, a1y = y1 + dy, a2x = x2 + dx, a2y = y2 + dy;
  const double b1x = x1 - dx, b1y = y1 - dy, b2x = x2 - dx, b2y = y2 - dy;
  // The triangles share the diagonal from a2 to b1, so no gap opens between them.
  return pointInTriangle(px, py, a1x, a1y, a2x, a2y, b1x, b1y) || pointInTriangle(px, py, b1x, b1y, b2x, b2y, a2x, a2y);
}

bool collision_line_width(double x1, double y1, double x2, double y2, double width, const platform::Instance& instance) {
  return pointInBand(x1, y1, x2, y2, width, instance.x, instance.y);
}

}  // namespace combat
