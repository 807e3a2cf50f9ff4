// The engine's particle shapes: white pictures 64 px across, centred, that particles tint.
#include <cmath>

#include "content/art_gen.h"
#include "platform/mathutil.h"

namespace content {

// The seed comes from the sprite's name, not its style, so two smoke sprites with different names
// get their own puffs while each one looks the same on every run. The centre c serves both axes,
// so the picture must be square.
void drawParticleShape(Image& img, const ArtSpec& s) {
  using paint::kWhite;
  // R stops one pixel short of the edge: a width of 64 gives a centre of 32 and a radius of 31.
  const double c = s.width / 2.0, R = s.width / 2.0 - 1;
  const std::string& st = s.style;
  const uint64_t seed = paint::hashName(s.name);
  if (st == "pt_pixel") {
    paint::fillRect(img, c - 1, c - 1, c + 1, c + 1, kWhite);
  } else if (st == "pt_disk") {
    paint::fillCircle(img, c, c, R, kWhite);
  } else if (st == "pt_square") {
    paint::fillRect(img, 1, 1, s.width - 1, s.height - 1, kWhite);
  } else if (st == "pt_line") {
    paint::capsule(img, 2, c, s.width - 2, c, 1.5, 1.5, kWhite);
  } else if (st == "pt_star") {
    std::vector<paint::Pt> pts;
    // Ten points 36 degrees apart alternate between R and 0.42 R, starting straight up because y
    // grows downward.
    for (int i = 0; i < 10; ++i) {
      const double a = -kPi / 2 + i * kPi / 5, q = (i % 2 ? 0.42 : 1.0) * R;
      pts.push_back({c + std::cos(a) * q, c + std::sin(a) * q});
    }
    paint::polygon(img, pts, kWhite);
  } else if (st == "pt_circle") {
    paint::ring(img, c, c, R - 1, 2, kWhite);
  } else if (st == "pt_ring") {
    // A soft band: bright at its middle, fading inward and outward.
    paint::ring(img, c, c, R * 0.82, R * 0.3, paint::withAlpha(kWhite, 0.35));
    paint::ring(img, c, c, R * 0.82, R * 0.14, kWhite);
  } else if (st == "pt_sphere") {
    paint::glow(img, c, c, R, kWhite, 0.7);
  } else if (st == "pt_flare") {
    paint::glow(img, c, c, R * 0.6, kWhite, 2.2);
    paint::capsule(img, 2, c, s.width - 2, c, 0.6, 0.6, paint::withAlpha(kWhite, 0.8));
    paint::capsule(img, c, 2, c, s.height - 2, 0.6, 0.6, paint::withAlpha(kWhite, 0.8));
  } else if (st == "pt_spark") {
    paint::glow(img, c, c, R * 0.35, kWhite, 1.5);
    std::vector<paint::Pt> pts;
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4, q = (i % 2 ? 0.12 : 1.0) * R;
      pts.push_back({c + std::cos(a) * q, c + std::sin(a) * q});
    }
    paint::polygon(img, pts, kWhite);
  } else if (st == "pt_explosion" || st == "pt_cloud" || st == "pt_smoke") {
    const int puffs = st == "pt_explosion" ? 9 : 7;
    const double alpha = st == "pt_smoke" ? 0.45 : st == "pt_cloud" ? 0.8 : 1.0;
    // The offsets 30 and 60 keep angle, distance and size independent of each other, as k stays
    // below 9. A puff reaches at most 0.45 R + 0.52 R = 0.97 R from the centre, so none is cut by
    // the picture's edge.
    for (int k = 0; k < puffs; ++k) {
      const double a = paint::unit(seed, k) * 2 * kPi, d = R * 0.45 * paint::unit(seed, k + 30);
      const double r = R * (0.3 + 0.22 * paint::unit(seed, k + 60));
      paint::glow(img, c + std::cos(a) * d, c + std::sin(a) * d * 0.8, r, paint::withAlpha(kWhite, alpha), 0.9);
    }
  } else if (st == "pt_snow") {
    for (int k = 0; k < 3; ++k) {
      const double a = k * kPi / 3;
      paint::line(img, c - std::cos(a) * R, c - std::sin(a) * R, c + std::cos(a) * R, c + std::sin(a) * R, 2.5, kWhite);
    }
  } else {
    paint::fillCircle(img, c, c, R, kWhite);
  }
}

}  // namespace content
