#pragma once
// Vector helpers. Angles are degrees counter-clockwise from +x, with y growing downward.
#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr double kPi = 3.14159265358979323846;

struct Rgb01 {
  double r = 0, g = 0, b = 0;
};
// Hue in sixths of the circle [0, 6), saturation and value in [0, 1].
inline Rgb01 hsvToRgb(double hue_sixths, double s, double v) {
  int i = static_cast<int>(std::floor(hue_sixths)) % 6;
  double f = hue_sixths - std::floor(hue_sixths), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

inline double degtorad(double deg) { return deg * kPi / 180.0; }
inline double radtodeg(double rad) { return rad * 180.0 / kPi; }

inline double lengthdir_x(double len, double dir) { return len * std::cos(degtorad(dir)); }
inline double lengthdir_y(double len, double dir) { return -len * std::sin(degtorad(dir)); }

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Direction from (x1, y1) to (x2, y2) in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0.0;
  double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
  return d < 0 ? d + 360.0 : d;
}

// Signed smallest difference dest - src, in (-180, 180].
inline double angle_difference(double dest, double src) {
  double d = std::fmod(dest - src, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

inline double clamp(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}  // namespace platform
