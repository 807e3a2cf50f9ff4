#pragma once
// 2D affine transforms for the drawing backends: layer space to frame pixels, sprite corners.
#include <cmath>

#include "platform/render.h"

namespace platform {

struct Point {
  double x = 0, y = 0;
};

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point apply(Point p) const { return apply(p.x, p.y); }
  // this after other
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    double det = a * d - b * c;
    if (det == 0) return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Length a unit of layer space becomes, on average (for choosing circle segments).
  double scale() const { return std::sqrt(std::abs(a * d - b * c)); }

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise as seen on screen (y grows downward).
  static Affine rotation(double degrees) {
    double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
  }
};

// Room pixels to frame pixels. The view is a rectangle of the room turned counter-clockwise by
// its angle about its centre; what lies inside it fills the whole frame (so the picture turns
// the other way, clockwise).
inline Affine viewTransform(const View& v, double frame_width, double frame_height) {
  double w = v.width != 0 ? v.width : 1, h = v.height != 0 ? v.height : 1;
  double cx = v.x + w / 2, cy = v.y + h / 2;
  return Affine::translate(frame_width / 2, frame_height / 2) * Affine::scaling(frame_width / w, frame_height / h) *
         Affine::rotation(-v.angle) * Affine::translate(-cx, -cy);
}

}  // namespace platform
