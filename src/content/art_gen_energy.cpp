// Ki projectiles, big ki balls and their shaped kin, ki areas and beam pieces. Colours come from
// the sprite's name; shapes from the words in it (disk, spear, wave, rock ...).
#include <algorithm>
#include <cmath>

#include "content/art_gen.h"
#include "platform/mathutil.h"

namespace content {

namespace {

using paint::Pt;
using paint::Rgba;
using paint::kWhite;


// Draws the frames of energy sprites from an ArtSpec: drawEnergyFrames makes the blank images and
// hands each one, with its frame number, to the drawer its kind selects. Each drawer takes a
// colour from the sprite's name, then stacks shapes back to front, so the order of paint calls
// decides what stays visible. For the two ball kinds, plain substring tests on the name choose the
// shape, and the first match in an if chain wins. Nothing is carried from one frame to the next:
// movement comes only from the frame number and hashes of the name.
bool has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// Runs from 0 on the first frame to 1 on the last: frame 2 of 5 gives 2 / 4 = 0.5. A single-frame
// sprite gets 0 instead of a division by zero.
double progress(int f, int n) { return n > 1 ? static_cast<double>(f) / (n - 1) : 0; }

// A glowing orb: halo, rim colour, hot white core.
void orb(Image& img, double cx, double cy, double r, Rgba c, double pulse) {
  paint::glow(img, cx, cy, r * (1.7 + 0.15 * pulse), paint::withAlpha(c, 0.75), 1.6);
  paint::fillCircle(img, cx, cy, r, paint::mix(c, kWhite, 0.25));
  paint::fillCircle(img, cx - r * 0.1, cy - r * 0.1, r * 0.68, paint::mix(c, kWhite, 0.65));
  paint::fillCircle(img, cx - r * 0.15, cy - r * 0.15, r * 0.38, kWhite);
}

// Draws four bolts of four segments outwards from the centre. Each segment turns from the bolt's
// own angle rather than from the segment before it, so a bolt zigzags but keeps its heading, and
// with segments of 0.35 r it ends at most 1.4 r away.
void lightning(Image& img, double cx, double cy, double r, Rgba c, uint64_t seed) {
  for (int k = 0; k < 4; ++k) {
    double a = paint::unit(seed, k) * 2 * kPi;
    double x = cx, y = cy;
    for (int s = 0; s < 4; ++s) {
      double len = r * 0.35, jitter = (paint::unit(seed, k * 10 + s) - 0.5) * 1.4;
      double nx = x + std::cos(a + jitter) * len, ny = y + std::sin(a + jitter) * len;
      paint::line(img, x, y, nx, ny, 1.4, paint::mix(c, kWhite, 0.6));
      x = nx, y = ny;
    }
  }
}

void drawSmallKi(Image& img, const ArtSpec& s, int f) {
  Rgba c = colourFromName(s.name, {120, 200, 255, 255});
  double w = s.width, h = s.height, cx = w / 2, cy = h / 2;
  // One sine cycle spread over the frames: four frames give 0, 1, 0, -1, and the next would be 0
  // again, so the loop closes without a repeated frame. The max guards the division against a
  // frame count of 0.
  double pulse = std::sin(2 * kPi * f / std::max(1, s.frames));
  if (has(s.name, "ray")) {
    paint::glow(img, cx, cy, w * 0.5, paint::withAlpha(c, 0.6), 1.5);
    paint::capsule(img, 2, cy, w - 3, cy, 2.5, 3.5 + 0.5 * pulse, paint::mix(c, kWhite, 0.3));
    paint::capsule(img, 4, cy, w - 4, cy, 1, 1.6, kWhite);
  } else if (has(s.name, "sword")) {
    paint::polygon(img, {{2, cy - 2}, {w - 6, cy - 4}, {w - 1, cy}, {w - 6, cy + 4}, {2, cy + 2}}, paint::mix(c, kWhite, 0.3));
    paint::line(img, 3, cy, w - 4, cy, 1, kWhite);
    paint::glow(img, cx, cy, w * 0.55, paint::withAlpha(c, 0.4 + 0.1 * pulse), 1.5);
  } else if (has(s.name, "triangle")) {
    paint::glow(img, cx, cy, w * 0.5, paint::withAlpha(c, 0.6), 1.5);
    paint::polygon(img, {{3, 3}, {w - 2, cy}, {3, h - 3}}, paint::mix(c, kWhite, 0.3));
    paint::polygon(img, {{6, 8}, {w - 8, cy}, {6, h - 8}}, kWhite);
  } else {
    // A ball with a short tail behind it (it flies towards +x).
    paint::capsule(img, 1, cy, cx, cy, 1, w * 0.2, paint::withAlpha(c, 0.5));
    orb(img, cx + 1, cy, w * (0.24 + 0.02 * pulse), c, pulse);
    // The ring swells in step with the ball but stays clear of it: its radius is at least 0.32 w,
    // the ball's at most 0.26 w.
    if (has(s.name, "pulse")) paint::ring(img, cx + 1, cy, w * (0.38 + 0.06 * pulse), 1.2, paint::withAlpha(kWhite, 0.7));
  }
  if (has(s.name, "black") || has(s.name, "dark")) paint::fillCircle(img, cx + 1, cy, w * 0.1, {30, 0, 40, 255});
}

void drawBigKi(Image& img, const ArtSpec& s, int f) {
  Rgba c = colourFromName(s.name, {255, 220, 80, 255});
  double w = s.width, h = s.height, cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
  double pulse = std::sin(2 * kPi * f / std::max(1, s.frames)), spin = 2 * kPi * f / std::max(1, s.frames);
  // Adding the frame number gives lightning new bolts on every frame, yet the same bolts each time
  // that frame is drawn.
  uint64_t seed = paint::hashName(s.name) + f;
  const std::string& n = s.name;
  // The first matching word decides the outline, so the order of these tests matters. Words such
  // as flame, electric or death are looked at only in the last branch and add no detail to a disk
  // or a spear.
  if (has(n, "disk")) {
    paint::glow(img, cx, cy, r * 1.8, paint::withAlpha(c, 0.6), 1.5);
    paint::fillEllipse(img, cx, cy, r * 1.4, r * 0.45, paint::mix(c, kWhite, 0.3));
    paint::fillEllipse(img, cx, cy, r * 0.9, r * 0.22, kWhite);
    for (int k = 0; k < 6; ++k) {
      double a = spin + k * kPi / 3;
      paint::fillCircle(img, cx + std::cos(a) * r * 1.15, cy + std::sin(a) * r * 0.35, 1.3, paint::withAlpha(kWhite, 0.8));
    }
    if (has(n, "double")) paint::fillEllipse(img, cx, cy - r * 0.9, r * 1.1, r * 0.3, paint::mix(c, kWhite, 0.4));
  } else if (has(n, "spear") || has(n, "trident")) {
    paint::glow(img, cx, cy, r * 1.6, paint::withAlpha(c, 0.5), 1.5);
    paint::line(img, 4, cy, w - 14, cy, 3, paint::mix(c, kWhite, 0.3));
    paint::polygon(img, {{w - 18, cy - 7}, {w - 2, cy}, {w - 18, cy + 7}}, paint::mix(c, kWhite, 0.5));
    if (has(n, "trident")) {
      paint::polygon(img, {{w - 20, cy - 14}, {w - 6, cy - 12}, {w - 20, cy - 8}}, paint::mix(c, kWhite, 0.5));
      paint::polygon(img, {{w - 20, cy + 14}, {w - 6, cy + 12}, {w - 20, cy + 8}}, paint::mix(c, kWhite, 0.5));
    }
    paint::line(img, 6, cy, w - 8, cy, 1, kWhite);
  } else if (has(n, "wave") || has(n, "slash")) {
    // A crescent flying to the right.
    double rr = r * (1.5 + 0.1 * pulse);
    paint::glow(img, cx, cy, rr * 1.2, paint::withAlpha(c, 0.45), 1.5);
    // The crescent is cut in images of its own, so that taking the second disc away leaves the
    // glow already in img untouched.
    Image moon(s.width, s.height);
    paint::fillCircle(moon, cx, cy, rr, paint::mix(c, kWhite, 0.35));
    Image cut(s.width, s.height);
    paint::fillCircle(cut, cx - rr * 0.45, cy, rr * 0.92, kWhite);
    // Starts at byte 3 and steps by 4, so only alpha changes. Where the cut is opaque the result
    // is 0; where its alpha is 128, a moon alpha of 200 becomes 99. Both images have the same
    // size, so one index serves both.
    for (size_t i = 3; i < moon.rgba.size(); i += 4)
      moon.rgba[i] = static_cast<uint8_t>(moon.rgba[i] * (1 - cut.rgba[i] / 255.0));
    paint::blit(img, moon, 0, 0);
    paint::ring(img, cx - 1, cy, rr * 0.82, 1.2, paint::withAlpha(kWhite, 0.8));
  } else if (has(n, "rock")) {
    for (int k = 0; k < (has(n, "rocks") ? 4 : 1); ++k) {
      double ox = k ? (paint::unit(seed, k) - 0.5) * w * 0.5 : 0, oy = k ? (paint::unit(seed, k + 7) - 0.5) * h * 0.5 : 0;
      double rr = k ? r * 0.5 : r * 1.1;
      std::vector<Pt> pts;
      for (int i = 0; i < 9; ++i) {
        // The corner radii come from the name's hash without the frame number, so a rock keeps its
        // shape while it turns. i + k * 9 gives each rock nine draws of its own.
        double a = i * 2 * kPi / 9 + spin * 0.3, q = rr * (0.75 + 0.25 * paint::unit(paint::hashName(n), i + k * 9));
        pts.push_back({cx + ox + std::cos(a) * q, cy + oy + std::sin(a) * q});
      }
      paint::glow(img, cx + ox, cy + oy, rr * 1.5, paint::withAlpha(c, 0.5), 1.5);
      paint::polygon(img, pts, {128, 102, 80, 255});
      paint::fillCircle(img, cx + ox - rr * 0.25, cy + oy - rr * 0.25, rr * 0.3, {160, 132, 104, 255});
    }
    paint::outline(img, {40, 28, 20, 255});
  } else if (has(n, "punch")) {
    paint::glow(img, cx, cy, r * 1.8, paint::withAlpha(c, 0.6), 1.5);
    paint::roundRect(img, cx - r * 0.8, cy - r * 0.8, cx + r * 0.9, cy + r * 0.8, r * 0.35, paint::mix(c, kWhite, 0.35));
    for (int k = 0; k < 4; ++k)
      paint::line(img, cx + r * 0.55, cy - r * 0.6 + k * r * 0.4, cx + r * 0.85, cy - r * 0.6 + k * r * 0.4, 1, paint::scaled(c, 0.6));
    paint::capsule(img, 2, cy, cx - r * 0.8, cy, 1, r * 0.5, paint::withAlpha(c, 0.5));
  } else if (has(n, "star")) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
      double a = i * kPi / 5 + spin * 0.5 - kPi / 2, q = (i % 2 ? 0.45 : 1.0) * r * 1.4;
      pts.push_back({cx + std::cos(a) * q, cy + std::sin(a) * q});
    }
    paint::glow(img, cx, cy, r * 1.8, paint::withAlpha(c, 0.6), 1.5);
    paint::polygon(img, pts, paint::mix(c, kWhite, 0.4));
    paint::fillCircle(img, cx, cy, r * 0.35, kWhite);
  } else if (has(n, "ring")) {
    paint::glow(img, cx, cy, r * 1.7, paint::withAlpha(c, 0.4), 1.5);
    paint::ring(img, cx, cy, r * (1.1 + 0.08 * pulse), r * 0.35, paint::mix(c, kWhite, 0.35));
    paint::ring(img, cx, cy, r * (1.1 + 0.08 * pulse), r * 0.12, kWhite);
  } else if (has(n, "bullet")) {
    paint::glow(img, cx, cy, r * 1.5, paint::withAlpha(c, 0.5), 1.5);
    paint::capsule(img, cx - r * 1.2, cy, cx + r * 0.8, cy, r * 0.3, r * 0.55, paint::mix(c, kWhite, 0.35));
    paint::capsule(img, cx - r * 0.9, cy, cx + r * 0.7, cy, r * 0.1, r * 0.25, kWhite);
  } else {
    orb(img, cx, cy, r * (1 + 0.06 * pulse), c, pulse);
    if (has(n, "flame") || has(n, "solar")) {
      for (int k = 0; k < 8; ++k) {
        double a = spin + k * kPi / 4;
        paint::polygon(img, {{cx + std::cos(a - 0.3) * r, cy + std::sin(a - 0.3) * r},
                             {cx + std::cos(a) * r * 1.55, cy + std::sin(a) * r * 1.55},
                             {cx + std::cos(a + 0.3) * r, cy + std::sin(a + 0.3) * r}},
                       paint::withAlpha(paint::mix(c, {255, 240, 120, 255}, 0.4), 0.8));
      }
    }
    if (has(n, "electric") || has(n, "helzur")) lightning(img, cx, cy, r * 1.6, c, seed);
    if (has(n, "death") || has(n, "dark") || has(n, "skelb")) paint::fillCircle(img, cx, cy, r * 0.3, {40, 0, 50, 230});
  }
}

void drawKiArea(Image& img, const ArtSpec& s, int f) {
  Rgba c = colourFromName(s.name, {255, 220, 120, 255});
  double w = s.width, h = s.height, cx = w / 2, cy = h / 2, t = progress(f, s.frames);
  if (s.style == "band") {
    // A column of energy, brightest on its axis, flickering between frames.
    double half = w * (0.3 + 0.08 * std::sin(f * 2.1));
    paint::horizontalGradient(img, cx - half, 0, cx, h, paint::withAlpha(c, 0), paint::withAlpha(c, 0.8));
    paint::horizontalGradient(img, cx, 0, cx + half, h, paint::withAlpha(c, 0.8), paint::withAlpha(c, 0));
    paint::fillRect(img, cx - half * 0.25, 0, cx + half * 0.25, h, paint::withAlpha(kWhite, 0.85));
    for (int k = 0; k < 6; ++k) {
      // Streaks stand h / 6 apart and move down 13 pixels a frame; fmod brings them back in at the
      // top. With h = 120, streak 5 on frame 2 is at 100 + 26 = 126, so 6.
      double y = std::fmod(k * h / 6 + f * 13, h);
      paint::line(img, cx - half * 0.8, y, cx + half * 0.8, y + 6, 1, paint::withAlpha(kWhite, 0.5));
    }
    return;
  }
  // The area grows by its own scale: its rim stays at the frame's edge, where its hit reaches,
  // and only shimmers from frame to frame.
  double r = std::min(w, h) * (0.45 + 0.02 * std::sin(f * 1.7));
  paint::fillCircle(img, cx, cy, r, paint::withAlpha(c, 0.22));
  paint::glow(img, cx, cy, r, paint::withAlpha(c, 0.45 + 0.1 * t), 1.2);
  paint::ring(img, cx, cy, r, 4, paint::withAlpha(paint::mix(c, kWhite, 0.45), 0.95));
  // The inner ring grows from 0.55 r on the first frame to 0.85 r on the last, and so stays within
  // the rim.
  paint::ring(img, cx, cy, r * (0.55 + 0.3 * t), 2, paint::withAlpha(kWhite, 0.35));
}

// Beam pieces, 3 a group: start cap (the muzzle flare at the firer), body (a band that tiles
// along x, stretched across the beam), end cap (the rounded head beyond the end point).
void drawBeamPiece(Image& img, const ArtSpec& s, int f) {
  Rgba c = colourFromName(s.name, {120, 200, 255, 255});
  double w = s.width, h = s.height, cy = h / 2;
  int piece = f % 3, group = f / 3;
  double flicker = group ? 0.9 : 1.0;
  // Paints whole rows from x0 to x1 with a colour that depends only on the distance from the axis,
  // so pieces of equal height join without a seam when set side by side.
  auto band = [&](double x0, double x1, double scale) {
    for (int y = 0; y < s.height; ++y) {
      // With h = 20 and scale 1, row 2 has its centre 7.5 from the axis, so d = 0.75: not faded
      // yet, and 0.62 of the way from the pale tint to c. Row 0 has d = 0.95 and an alpha of 0.25
      // before flicker.
      double d = std::abs(y + 0.5 - cy) / (h / 2) / scale;  // 0 on the axis, 1 at the edge
      if (d >= 1) continue;
      Rgba col = d < 0.35 ? kWhite : paint::mix(paint::mix(c, kWhite, 0.5), c, (d - 0.35) / 0.65);
      paint::fillRect(img, x0, y, x1, y + 1, paint::withAlpha(col, (d < 0.8 ? 1.0 : (1 - d) / 0.2) * flicker));
    }
  };
  if (piece == 1) {
    band(0, w, 1);
    // Faint streaks along the band so the body shows movement when the group changes.
    for (int k = 0; k < 4; ++k) {
      double y = cy + (k - 1.5) * h * 0.18, x = std::fmod(k * 17 + group * 29, w);
      paint::line(img, x, y, std::min(w, x + w * 0.3), y, std::max(0.8, h * 0.04), paint::withAlpha(kWhite, 0.5));
    }
  } else if (piece == 0) {
    // The flare: a bright blob at x 0 narrowing into the band.
    band(w * 0.35, w, 1);
    // The flare's ellipse spans 0.05 w to 0.45 w and so covers the band's blunt start at 0.35 w.
    paint::glow(img, w * 0.25, cy, std::min(w * 0.3, h * 0.7), paint::withAlpha(c, 0.9), 1.3);
    paint::fillEllipse(img, w * 0.25, cy, w * 0.2, h * 0.5, paint::mix(c, kWhite, 0.6));
    paint::fillEllipse(img, w * 0.25, cy, w * 0.12, h * 0.3, kWhite);
  } else {
    // The head: the band runs into a round, brighter front.
    double r = h * 0.5;
    band(0, w * 0.35, 1);
    paint::glow(img, w * 0.35, cy, std::min(w * 0.6, r * 1.8), paint::withAlpha(c, 0.8), 1.4);
    // The disc is centred where the band stops and hides its square end. Its size follows h, so
    // the head matches the beam's thickness whatever the frame's width.
    paint::fillCircle(img, w * 0.35, cy, r * 0.95, paint::mix(c, kWhite, 0.45));
    paint::fillCircle(img, w * 0.33, cy, r * 0.6, kWhite);
  }
}

}  // namespace

std::vector<Image> drawEnergyFrames(const ArtSpec& spec) {
  std::vector<Image> frames = blankFrames(spec);
  for (int f = 0; f < spec.frames; ++f) {
    switch (spec.kind) {
      case ArtKind::KiSmall: drawSmallKi(frames[f], spec, f); break;
      case ArtKind::KiBall: drawBigKi(frames[f], spec, f); break;
      case ArtKind::KiArea: drawKiArea(frames[f], spec, f); break;
      case ArtKind::Beam: drawBeamPiece(frames[f], spec, f); break;
      // A kind not listed here comes back as blankFrames made it.
      default: break;
    }
  }
  return frames;
}

}  // namespace content
