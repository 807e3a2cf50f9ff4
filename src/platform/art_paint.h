#pragma once
// Small raster painter for the art generator: anti-aliased shapes composited onto an Image
// (straight alpha, source over). Coordinates are pixel units; pixel (x, y) covers
// [x, x + 1) x [y, y + 1), so a centre of (4.5, 4.5) sits in the middle of pixel 4.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/art.h"

namespace platform::paint {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};
inline constexpr Rgba kWhite{255, 255, 255, 255};
struct Pt {
  double x = 0, y = 0;
};

// From the game's colour integers (blue in the high byte).
Rgba fromGameColour(uint32_t colour, uint8_t alpha = 255);
Rgba mix(Rgba a, Rgba b, double t);
Rgba scaled(Rgba c, double factor);  // brightness times factor, alpha kept
Rgba withAlpha(Rgba c, double alpha);
Rgba hsv(double hue_degrees, double saturation, double value);
double luminance(Rgba c);

// Deterministic hashing for looks made from names.
uint64_t hashName(std::string_view text);
// A value in [0, 1) from a hash and a salt.
double unit(uint64_t hash, int salt);

void blend(Image& img, int x, int y, Rgba c, double coverage);
void fillRect(Image& img, double x0, double y0, double x1, double y1, Rgba c);
void fillCircle(Image& img, double cx, double cy, double r, Rgba c);
void fillEllipse(Image& img, double cx, double cy, double rx, double ry, Rgba c, double angle_degrees = 0);
void ring(Image& img, double cx, double cy, double r, double width, Rgba c);
// A segment with round ends whose radius goes from r0 to r1: limbs, lines, streaks.
void capsule(Image& img, double x0, double y0, double x1, double y1, double r0, double r1, Rgba c);
void line(Image& img, double x0, double y0, double x1, double y1, double width, Rgba c);
void polygon(Image& img, const std::vector<Pt>& points, Rgba c);
void roundRect(Image& img, double x0, double y0, double x1, double y1, double radius, Rgba c);
// Soft radial light: alpha falls from the centre to r with the given exponent.
void glow(Image& img, double cx, double cy, double r, Rgba c, double exponent = 2);
void verticalGradient(Image& img, double x0, double y0, double x1, double y1, Rgba top, Rgba bottom);
void horizontalGradient(Image& img, double x0, double y0, double x1, double y1, Rgba left, Rgba right);
// A dark rim one pixel wide behind everything drawn so far (alpha above the threshold).
void outline(Image& img, Rgba c, int threshold = 96);
// Replaces the colour of every pixel (keeping alpha): for silhouettes and tinted copies.
void recolour(Image& img, Rgba c);
// Multiplies every pixel's alpha.
void fade(Image& img, double alpha);
// Draws src onto dst at (x, y), alpha-composited.
void blit(Image& dst, const Image& src, int x, int y);
// Light speckle for texture, deterministic from the seed.
void speckle(Image& img, double x0, double y0, double x1, double y1, Rgba c, double density, uint64_t seed);
bool anyPixel(const Image& img);

}  // namespace platform::paint
