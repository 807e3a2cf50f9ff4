/*
 * Turns primitive draw commands into coloured triangles and quads added to a GeometryBatch. Curves
 * become point paths in layer coordinates, which are then fanned into a solid or paired with an
 * inset path to make an outline. Points go through the Affine last, so one-pixel insets and line
 * widths are measured in layer pixels and scale with the layer. Nothing is kept between calls.
 */
#include "platform/sdl_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using Path = std::vector<Point>;

// Segments for a curve of radius r drawn at `scale` frame pixels per layer pixel.
int segmentsFor(double r, double scale, double turn = 1.0) {
  // One segment per 6 frame pixels of arc: r = 20 at scale 2 gives 251.3 pixels, so 42 segments.
  // Tiny curves still get 24 for a full turn, or 6 for a quarter.
  double len = 2 * M_PI * std::abs(r) * scale * turn;
  return std::clamp(static_cast<int>(std::ceil(len / 6)), std::max(3, static_cast<int>(24 * turn)), 256);
}

Path ellipsePath(double cx, double cy, double rx, double ry, int n) {
  Path p;
  p.reserve(n);
  for (int i = 0; i < n; ++i) {
    // The last point stops one step short of the first, because both the fan and the ring close
    // the path themselves.
    double a = 2 * M_PI * i / n;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

Path roundRectPath(double x1, double y1, double x2, double y2, double r, int per_corner) {
  r = std::clamp(r, 0.0, std::min(x2 - x1, y2 - y1) / 2);
  if (r <= 0) return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  Path p;
  struct Corner { double cx, cy, start; } corners[4] = {
      {x2 - r, y1 + r, -M_PI / 2}, {x2 - r, y2 - r, 0}, {x1 + r, y2 - r, M_PI / 2}, {x1 + r, y1 + r, M_PI}};
  for (const Corner& c : corners)
    for (int i = 0; i <= per_corner; ++i) {
      // Both ends of the arc are included, so the straight sides arise between neighbouring
      // corners.
      double a = c.start + (M_PI / 2) * i / per_corner;
      p.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
    }
  return p;
}

// A fan from the first point: n points give n - 2 triangles. This holds for convex paths only.
void fillConvex(GeometryBatch& b, const Affine& m, const Path& path, SDL_Color col) {
  if (path.size() < 3) return;
  Point first = m.apply(path[0]);
  Point prev = m.apply(path[1]);
  for (size_t i = 2; i < path.size(); ++i) {
    Point cur = m.apply(path[i]);
    b.triangle(first, prev, cur, col);
    prev = cur;
  }
}

// The band between a closed outer path and an inner one with as many points.
void ring(GeometryBatch& b, const Affine& m, const Path& outer, const Path& inner, SDL_Color col) {
  size_t n = std::min(outer.size(), inner.size());
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Point q[4] = {m.apply(outer[i]), m.apply(outer[j]), m.apply(inner[j]), m.apply(inner[i])};
    b.quad(q, col);
  }
}

void line(GeometryBatch& b, const Affine& m, double x1, double y1, double x2, double y2, double width, SDL_Color col) {
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  double hw = std::max(width, 0.0) / 2;
  if (hw <= 0) return;
  double ux, uy;
  // A zero-length line has no direction to divide out, so it takes the x axis.
  if (len < 1e-9) {
    ux = 1, uy = 0;
  } else {
    ux = dx / len, uy = dy / len;
  }
  // The normal at half width: (0, 0) to (10, 0) at width 4 gives (0, 2), so the quad spans y from
  // -2 to 2 and ends flush with both points.
  double nx = -uy * hw, ny = ux * hw;
  if (len < 1e-9) {  // a dot as wide as the line
    x1 -= hw, x2 += hw;
  }
  Point q[4] = {m.apply(x1 + nx, y1 + ny), m.apply(x2 + nx, y2 + ny), m.apply(x2 - nx, y2 - ny), m.apply(x1 - nx, y1 - ny)};
  b.quad(q, col);
}

}  // namespace

void fillRect(GeometryBatch& b, const Affine& m, double x1, double y1, double x2, double y2, SDL_Color col) {
  Point q[4] = {m.apply(x1, y1), m.apply(x2, y1), m.apply(x2, y2), m.apply(x1, y2)};
  b.quad(q, col);
}

void drawShapeCommand(GeometryBatch& b, const DrawCommand& c, const Affine& m, SDL_Color col) {
  // Ordered corners serve the box-like shapes. Line and Triangle read the raw fields, as sorting x
  // and y separately would turn (0, 10)-(10, 0) into the other diagonal.
  double x1 = std::min(c.x, c.x2), x2 = std::max(c.x, c.x2), y1 = std::min(c.y, c.y2), y2 = std::max(c.y, c.y2);
  double scale = m.scale();
  switch (c.kind) {
    case DrawKind::Rectangle:
      // An outline takes 1 from each side, so a box of 2 or less has no hole left and is filled
      // instead.
      if (!c.outline || x2 - x1 <= 2 || y2 - y1 <= 2)
        fillRect(b, m, x1, y1, x2, y2, col);
      else
        ring(b, m, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, {{x1 + 1, y1 + 1}, {x2 - 1, y1 + 1}, {x2 - 1, y2 - 1}, {x1 + 1, y2 - 1}},
             col);
      break;
    case DrawKind::RoundRect: {
      int per = std::max(2, segmentsFor(c.radius, scale, 0.25));
      Path outer = roundRectPath(x1, y1, x2, y2, c.radius, per);
      if (!c.outline || x2 - x1 <= 2 || y2 - y1 <= 2)
        fillConvex(b, m, outer, col);
      else
        ring(b, m, outer, roundRectPath(x1 + 1, y1 + 1, x2 - 1, y2 - 1, std::max(0.0, c.radius - 1), per), col);
      break;
    }
    case DrawKind::Circle:
    case DrawKind::Ellipse: {
      double cx, cy, rx, ry;
      if (c.kind == DrawKind::Circle) {
        cx = c.x, cy = c.y, rx = ry = std::abs(c.radius);
      } else {
        cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
      }
      if (rx <= 0 && ry <= 0) break;
      int n = segmentsFor(std::max(rx, ry), scale);
      Path outer = ellipsePath(cx, cy, rx, ry, n);
      if (!c.outline || rx <= 1 || ry <= 1)
        fillConvex(b, m, outer, col);
      else
        ring(b, m, outer, ellipsePath(cx, cy, rx - 1, ry - 1, n), col);
      break;
    }
    case DrawKind::Line:
      line(b, m, c.x, c.y, c.x2, c.y2, c.line_width, col);
      break;
    case DrawKind::Triangle:
      if (!c.outline) {
        b.triangle(m.apply(c.x, c.y), m.apply(c.x2, c.y2), m.apply(c.x3, c.y3), col);
      } else {
        line(b, m, c.x, c.y, c.x2, c.y2, 1, col);
        line(b, m, c.x2, c.y2, c.x3, c.y3, 1, col);
        line(b, m, c.x3, c.y3, c.x, c.y, 1, col);
      }
      break;
    default:
      break;
  }
}

}  // namespace platform
