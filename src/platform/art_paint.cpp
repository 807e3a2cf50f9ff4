/*
 * Draws antialiased shapes, gradients and effects into 8-bit RGBA images with straight (not
 * premultiplied) alpha. The shape functions follow one path: boxFor() limits the work to pixels
 * inside the image, each pixel centre (x + 0.5, y + 0.5) gets a coverage from 0 to 1, and blend()
 * composites the colour by that coverage. Later calls lie over earlier ones, so callers paint from
 * back to front. The whole-image effects at the end work on the finished alpha and belong after
 * the shapes. No state is kept between calls, and the noise depends only on its arguments.
 */
#include "platform/art_paint.h"
#include "platform/mathutil.h"

#include <algorithm>
#include <cmath>

namespace platform::paint {
namespace {


int clampi(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

struct Box {
  int x0, y0, x1, y1;  // inclusive-exclusive pixel range
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Rounds outwards so that partly covered pixels are included, then clamps to the image. A shape
// wholly outside gives an empty range (x from -9 to -2 becomes 0 to 0), so the loops over it do
// nothing.
Box boxFor(const Image& img, double x0, double y0, double x1, double y1) {
  return {clampi(static_cast<int>(std::floor(x0)), 0, img.width), clampi(static_cast<int>(std::floor(y0)), 0, img.height),
          clampi(static_cast<int>(std::ceil(x1)), 0, img.width), clampi(static_cast<int>(std::ceil(y1)), 0, img.height)};
}

// Coverage of a pixel from its signed distance to a shape's edge (negative inside).
double coverageFromDistance(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

// Rounds to nearest and saturates: 127.5 gives 128, 300 gives 255.
uint8_t toByte(double v) { return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<uint8_t>(v + 0.5); }

double dist(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

// Red is in the lowest byte: 0xFF8040 gives r 0x40, g 0x80, b 0xFF. Bits above the low 24 are
// ignored.
Rgba fromGameColour(uint32_t colour, uint8_t alpha) {
  return {static_cast<uint8_t>(colour & 255), static_cast<uint8_t>((colour >> 8) & 255),
          static_cast<uint8_t>((colour >> 16) & 255), alpha};
}

Rgba mix(Rgba a, Rgba b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {toByte(a.r + (b.r - a.r) * t), toByte(a.g + (b.g - a.g) * t), toByte(a.b + (b.b - a.b) * t),
          toByte(a.a + (b.a - a.a) * t)};
}

// Leaves alpha alone. A factor above 1 brightens until the channels reach 255.
Rgba scaled(Rgba c, double f) { return {toByte(c.r * f), toByte(c.g * f), toByte(c.b * f), c.a}; }

// Multiplies the alpha the colour already has: 200 with 0.5 becomes 100.
Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, toByte(c.a * std::clamp(alpha, 0.0, 1.0))}; }

Rgba hsv(double h, double s, double v) {
  // The second fmod brings negative angles into range: -20 becomes 340. Dividing by 60 then gives
  // a hue from 0 up to 6 for hsvToRgb().
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
  s = std::clamp(s, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0);
  const Rgb01 c = hsvToRgb(h, s, v);
  return {toByte(c.r * 255), toByte(c.g * 255), toByte(c.b * 255), 255};
}

double luminance(Rgba c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }

uint64_t hashName(std::string_view text) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a, then a final mix so short names spread
  // Read as unsigned char so that bytes above 127 hash alike whether or not plain char is signed.
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

// Derives a repeatable number in [0, 1) from a hash; different salts give unrelated numbers from
// the same hash. The top 53 bits fill a double exactly, so the result never reaches 1.
double unit(uint64_t hash, int salt) {
  uint64_t h = hash + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(salt + 1);
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  h ^= h >> 31;
  return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

// Composites one pixel, source over destination. Coordinates outside the image are ignored, which
// lets callers such as blit() skip their own column check.
void blend(Image& img, int x, int y, Rgba c, double coverage) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height || coverage <= 0 || c.a == 0) return;
  uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  if ((c.a == 255 && coverage >= 1) || p[3] == 0) {
    // Nothing shows through: the source replaces the pixel.
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
    p[3] = c.a == 255 && coverage >= 1 ? 255 : toByte(c.a * std::min(coverage, 1.0));
    return;
  }
  // Example: a half-opaque source over a half-opaque pixel gives oa = 0.5 + 0.5 * 0.5 = 0.75, and
  // the source supplies 0.5 / 0.75, two thirds, of the colour. The division by oa is needed
  // because stored colours are not premultiplied.
  double sa = c.a / 255.0 * std::min(coverage, 1.0);
  double da = p[3] / 255.0;
  double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto channel = [&](int i, uint8_t s) { p[i] = toByte((s * sa + p[i] * da * (1 - sa)) / oa); };
  channel(0, c.r);
  channel(1, c.g);
  channel(2, c.b);
  p[3] = toByte(oa * 255);
}

void fillRect(Image& img, double x0, double y0, double x1, double y1, Rgba c) {
  Box b = boxFor(img, x0, y0, x1, y1);
  for (int y = b.y0; y < b.y1; ++y) {
    // The overlap of this row with the rectangle, multiplied below by the column's. A rectangle
    // starting at 0.5 covers half of pixel 0.
    double cy = std::min(y + 1.0, y1) - std::max(static_cast<double>(y), y0);
    for (int x = b.x0; x < b.x1; ++x) {
      double cx = std::min(x + 1.0, x1) - std::max(static_cast<double>(x), x0);
      blend(img, x, y, c, std::clamp(cx, 0.0, 1.0) * std::clamp(cy, 0.0, 1.0));
    }
  }
}

void fillCircle(Image& img, double cx, double cy, double r, Rgba c) {
  if (r <= 0) return;
  Box b = boxFor(img, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
  // Comparing squared distances leaves the square root to the one-pixel band at the edge: for r =
  // 3, below 6.25 is solid and from 12.25 on is outside.
  double inner2 = r > 0.5 ? (r - 0.5) * (r - 0.5) : 0, outer2 = (r + 0.5) * (r + 0.5);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
      if (d2 >= outer2) continue;
      blend(img, x, y, c, d2 <= inner2 ? 1.0 : coverageFromDistance(std::sqrt(d2) - r));
    }
}

void fillEllipse(Image& img, double cx, double cy, double rx, double ry, Rgba c, double angle) {
  if (rx <= 0 || ry <= 0) return;
  double a = angle * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  double r = std::max(rx, ry);
  Box b = boxFor(img, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
  double m = std::min(rx, ry);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Turns the offset into the ellipse's own axes; angle is in degrees.
      double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
      double k = std::sqrt((u * u) / (rx * rx) + (v * v) / (ry * ry));
      // Exact along the short axis, too small along the long one: with radii 10 and 5, a point one
      // pixel beyond the long tip gets 0.5, so that edge is a little softer.
      double d = (k - 1) * m;  // approximate distance, good enough for edges
      if (d < 0.5) blend(img, x, y, c, coverageFromDistance(d));
    }
}

void ring(Image& img, double cx, double cy, double r, double width, Rgba c) {
  // The width is centred on r: radius 10 and width 4 cover 8 to 12.
  double ro = r + width / 2, ri = r - width / 2;
  Box b = boxFor(img, cx - ro - 1, cy - ro - 1, cx + ro + 1, cy + ro + 1);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double from = dist(x + 0.5 - cx, y + 0.5 - cy);
      double d = std::max(from - ro, ri - from);
      if (d < 0.5) blend(img, x, y, c, coverageFromDistance(d));
    }
}

void capsule(Image& img, double x0, double y0, double x1, double y1, double r0, double r1, Rgba c) {
  double r = std::max(r0, r1);
  Box b = boxFor(img, std::min(x0, x1) - r - 1, std::min(y0, y1) - r - 1, std::max(x0, x1) + r + 1,
                 std::max(y0, y1) + r + 1);
  double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  double reach2 = (r + 0.5) * (r + 0.5);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // Position of the nearest point on the segment, 0 to 1. Equal end points would divide by
      // zero, so they use t = 0 and draw a circle of radius r0.
      double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0;
      double ex = px - t * dx, ey = py - t * dy, e2 = ex * ex + ey * ey;
      if (e2 >= reach2) continue;
      // The radius runs evenly from r0 to r1 along the segment, which tapers the shape.
      double d = std::sqrt(e2) - (r0 + (r1 - r0) * t);
      if (d < 0.5) blend(img, x, y, c, coverageFromDistance(d));
    }
}

// The round ends reach half the width beyond both end points.
void line(Image& img, double x0, double y0, double x1, double y1, double width, Rgba c) {
  capsule(img, x0, y0, x1, y1, width / 2, width / 2, c);
}

// Scan-line fill with the even-odd rule, so an area the outline encloses twice stays empty. Fewer
// than three points draw nothing.
void polygon(Image& img, const std::vector<Pt>& pts, Rgba c) {
  if (pts.size() < 3) return;
  double minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
  for (const Pt& p : pts) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  Box b = boxFor(img, minx, miny, maxx, maxy);
  constexpr int kSub = 4;  // sub-rows per pixel for edge coverage
  std::vector<double> xs;
  // Coverage is summed over the sub-rows and blended once. Blending each quarter separately would
  // leave a full pixel at 1 - 0.75^4, about 68%.
  std::vector<double> cover(static_cast<size_t>(std::max(0, b.x1 - b.x0)));
  for (int y = b.y0; y < b.y1; ++y) {
    std::fill(cover.begin(), cover.end(), 0.0);
    for (int s = 0; s < kSub; ++s) {
      double sy = y + (s + 0.5) / kSub;
      xs.clear();
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Pt &a = pts[i], &bb = pts[j];
        // The strict test on one side only counts a corner lying on the scan line once and skips
        // horizontal edges. Crossings therefore come in pairs, and the division never meets a zero
        // height.
        if ((a.y > sy) != (bb.y > sy)) xs.push_back(a.x + (sy - a.y) / (bb.y - a.y) * (bb.x - a.x));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        double l = xs[k], r = xs[k + 1];
        for (int x = std::max(b.x0, static_cast<int>(std::floor(l))); x < std::min(b.x1, static_cast<int>(std::ceil(r))); ++x) {
          double span = std::min(x + 1.0, r) - std::max(static_cast<double>(x), l);
          if (span > 0) cover[x - b.x0] += span / kSub;
        }
      }
    }
    for (int x = b.x0; x < b.x1; ++x) blend(img, x, y, c, cover[x - b.x0]);
  }
}

void roundRect(Image& img, double x0, double y0, double x1, double y1, double radius, Rgba c) {
  // Capped at half the shorter side, beyond which hx or hy would turn negative.
  radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  Box b = boxFor(img, x0, y0, x1, y1);
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      // Folds the rectangle into one quarter and measures from the inner box, so the corners
      // become arcs of the given radius.
      double qx = std::abs(x + 0.5 - cx) - hx, qy = std::abs(y + 0.5 - cy) - hy;
      double d = dist(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
      if (d < 0.5) blend(img, x, y, c, coverageFromDistance(d));
    }
}

void glow(Image& img, double cx, double cy, double r, Rgba c, double exponent) {
  if (r <= 0) return;
  // The fall-off from a table: pow for every pixel of a large glow is the slow part.
  constexpr int kSteps = 512;
  double falloff[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) falloff[i] = std::pow(1 - static_cast<double>(i) / kSteps, exponent);
  Box b = boxFor(img, cx - r, cy - r, cx + r, cy + r);
  double r2 = r * r;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
      if (d2 >= r2) continue;
      double t = std::sqrt(d2 / r2) * kSteps;
      int i = static_cast<int>(t);
      // Interpolates between table steps; the min keeps the neighbour of the last step inside the
      // table.
      blend(img, x, y, c, falloff[i] + (falloff[std::min(i + 1, kSteps)] - falloff[i]) * (t - i));
    }
}

void verticalGradient(Image& img, double x0, double y0, double x1, double y1, Rgba top, Rgba bottom) {
  Box b = boxFor(img, x0, y0, x1, y1);
  for (int y = b.y0; y < b.y1; ++y) {
    // The max avoids dividing by a zero or tiny height. Rows are painted at full coverage, so
    // fractional edges are not softened.
    Rgba c = mix(top, bottom, (y + 0.5 - y0) / std::max(1.0, y1 - y0));
    for (int x = b.x0; x < b.x1; ++x) blend(img, x, y, c, 1);
  }
}

void horizontalGradient(Image& img, double x0, double y0, double x1, double y1, Rgba left, Rgba right) {
  Box b = boxFor(img, x0, y0, x1, y1);
  for (int x = b.x0; x < b.x1; ++x) {
    Rgba c = mix(left, right, (x + 0.5 - x0) / std::max(1.0, x1 - x0));
    for (int y = b.y0; y < b.y1; ++y) blend(img, x, y, c, 1);
  }
}

void outline(Image& img, Rgba c, int threshold) {
  const int w = img.width, h = img.height;
  // The masks are separate from the image so that rim pixels written below do not count as art and
  // make the rim grow.
  std::vector<uint8_t> solid(static_cast<size_t>(w) * h), wide(solid.size()), near(solid.size());
  for (size_t i = 0; i < solid.size(); ++i) solid[i] = img.rgba[i * 4 + 3] > threshold;
  // The 3 x 3 neighbourhood, as a row pass then a column pass.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      // Widening rows first and then columns also reaches the diagonal neighbours.
      wide[i] = solid[i] | (x > 0 && solid[i - 1]) | (x + 1 < w && solid[i + 1]);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      near[i] = wide[i] | (y > 0 && wide[i - w]) | (y + 1 < h && wide[i + w]);
    }
  for (size_t i = 0; i < solid.size(); ++i) {
    if (solid[i] || !near[i]) continue;
    // The rim goes behind the art: what little of the art is here lies over it.
    uint8_t* p = &img.rgba[i * 4];
    Rgba over{p[0], p[1], p[2], p[3]};
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    if (over.a) blend(img, static_cast<int>(i % w), static_cast<int>(i / w), over, 1);
  }
}

// Keeps alpha, which turns the art into a silhouette of one colour.
void recolour(Image& img, Rgba c) {
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
  }
}

void fade(Image& img, double alpha) {
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = toByte(img.rgba[i] * alpha);
}

void blit(Image& dst, const Image& src, int ox, int oy) {
  for (int y = 0; y < src.height; ++y) {
    int dy = y + oy;
    // Rows outside the target are skipped here; columns are left to blend().
    if (dy < 0 || dy >= dst.height) continue;
    for (int x = 0; x < src.width; ++x) {
      const uint8_t* p = &src.rgba[(static_cast<size_t>(y) * src.width + x) * 4];
      if (p[3]) blend(dst, x + ox, dy, {p[0], p[1], p[2], p[3]}, 1);
    }
  }
}

void speckle(Image& img, double x0, double y0, double x1, double y1, Rgba c, double density, uint64_t seed) {
  Box b = boxFor(img, x0, y0, x1, y1);
  // Counts each pixel of the clipped box, so the pattern depends on the seed and on that box's
  // size.
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      if (unit(seed, n++) < density) blend(img, x, y, c, 0.5 + 0.5 * unit(seed ^ 0x55, n));
}

bool anyPixel(const Image& img) {
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i]) return true;
  return false;
}

}  // namespace platform::paint
