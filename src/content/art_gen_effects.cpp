// Hits, explosions, dust, auras, streaks and the full-screen move art. Effects are mostly bright
// and near white, since the game tints many of them with a blend colour.
#include <algorithm>
#include <cmath>

#include "content/art_fighter.h"
#include "content/art_fighter_pose.h"
#include "content/art_gen.h"
#include "platform/mathutil.h"

namespace content {

namespace {

using paint::Pt;
using paint::Rgba;
using paint::kWhite;

// The two warm tones of this palette: kHot fills flash cores and hit stars, kFire the puffs and
// halo of an explosion, where the ki and wind styles pass a colour of their own instead.
const Rgba kHot{255, 236, 150, 255};
const Rgba kFire{255, 140, 40, 255};

// Maps the first frame to 0 and the last to exactly 1, so frame 2 of 5 gives 0.5. A single-frame
// row gets 0 instead of a division by zero and is drawn in its opening state.
double progress(int f, int n) { return n > 1 ? static_cast<double>(f) / (n - 1) : 0; }

// Builds the star as one polygon of 2 * spikes corners, even ones at r and odd ones at inner * r,
// so inner is a fraction and not a length. With 4 spikes the corners lie 45 degrees apart. turn is
// in radians.
void starburst(Image& img, double cx, double cy, double r, int spikes, double inner, Rgba c, double turn = 0) {
  std::vector<Pt> pts;
  for (int i = 0; i < spikes * 2; ++i) {
    double a = i * kPi / spikes + turn, q = (i % 2 ? inner : 1.0) * r;
    pts.push_back({cx + std::cos(a) * q, cy + std::sin(a) * q});
  }
  paint::polygon(img, pts, c);
}

// Scatters n shaded balls round the centre. The offsets 50 and 90 give angle, distance and size
// separate random indices, which starts to break down above 40 puffs, where k + 50 runs into k +
// 90. No frame number enters here, so a caller that keeps its seed can animate by changing r and
// spread alone.
void puffs(Image& img, double cx, double cy, double r, int n, Rgba c, uint64_t seed, double spread) {
  for (int k = 0; k < n; ++k) {
    double a = paint::unit(seed, k) * 2 * kPi, d = spread * (0.3 + 0.7 * paint::unit(seed, k + 50));
    double rr = r * (0.5 + 0.5 * paint::unit(seed, k + 90));
    // The vertical offset is squashed to 0.6, which makes the cloud wider than it is tall.
    double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.6;
    paint::fillCircle(img, x, y, rr, c);
    paint::fillCircle(img, x - rr * 0.3, y - rr * 0.3, rr * 0.5, paint::mix(c, kWhite, 0.3));
  }
}

void radialLines(Image& img, double cx, double cy, double r0, double r1, int n, double width, Rgba c, uint64_t seed) {
  for (int k = 0; k < n; ++k) {
    // The jitter stays below 0.6 of a slot, so neighbouring lines can't cross or swap: with n = 10
    // the slots are 36 degrees wide and at least 14.4 degrees remain between two lines.
    double a = (k + paint::unit(seed, k) * 0.6) * 2 * kPi / n;
    paint::line(img, cx + std::cos(a) * r0, cy + std::sin(a) * r0, cx + std::cos(a) * r1, cy + std::sin(a) * r1, width, c);
  }
}

void explosion(Image& img, double cx, double cy, double R, double t, uint64_t seed, Rgba hot, Rgba fire) {
  // The square root makes the blast burst open and then slow down: at t = 0.25 the radius is
  // already 0.675 R, halfway between its start of 0.35 R and its end of R.
  double r = R * (0.35 + 0.65 * std::sqrt(t));
  // Falls slowly at first (0.75 at half time) and reaches 0 on the last frame.
  double fade = 1 - t * t;
  paint::glow(img, cx, cy, r * 1.25, paint::withAlpha(fire, 0.7 * fade), 1.3);
  // Puffs sit at most 0.55 r out and are at most 0.42 r wide, so the cloud stays within 0.97 r and
  // the halo of 1.25 r shows round it. From t = 0.6 they turn from fire to grey smoke.
  puffs(img, cx, cy, r * 0.42, 9, paint::withAlpha(t < 0.6 ? fire : Rgba{120, 110, 110, 255}, fade), seed, r * 0.55);
  // The core shrinks while the cloud grows and is dropped once smoke has taken over. White goes on
  // last to stay on top of the hot disc.
  if (t < 0.7) {
    paint::fillCircle(img, cx, cy, r * 0.55 * (1 - t), paint::withAlpha(hot, fade));
    paint::fillCircle(img, cx, cy, r * 0.3 * (1 - t), paint::withAlpha(kWhite, fade));
  }
}

// One flame tongue from a base centred on x, its tip swaying sideways: a teardrop that narrows
// to a point.
void flameTongue(Image& img, double x, double base, double half_width, double tip, double sway, Rgba c) {
  std::vector<Pt> pts;
  const int n = 8;
  for (int i = 0; i <= n; ++i) {  // up the left side, then down the right
    // u climbs from 0 at the base to 1 at the tip; tip is the smaller y, as y grows downwards.
    const double u = double(i) / n, y = base + (tip - base) * u;
    // About 0.98 of half_width at the base and 0.03 at the tip. The loop below must use the same
    // formula, or the two sides no longer mirror each other.
    const double half = half_width * std::sin(kPi * (1 - u) * 0.5 + 0.2) * (1 - u * 0.85);
    // Squaring u pins the foot and bends mostly the top: halfway up only a quarter of the sway
    // applies.
    pts.push_back({x - half + sway * u * u, y});
  }
  for (int i = n; i >= 0; --i) {
    const double u = double(i) / n, y = base + (tip - base) * u;
    const double half = half_width * std::sin(kPi * (1 - u) * 0.5 + 0.2) * (1 - u * 0.85);
    pts.push_back({x + half + sway * u * u, y});
  }
  paint::polygon(img, pts, c);
}

// A sword's slash: a thin crescent drawn across the frame, bright at its edge, that sweeps out
// over the first frames and then thins away.
void swordSlash(Image& img, double w, double h, double t) {
  const double span = w * 0.46, sag = h * 0.32, cx = w / 2, cy = h * 0.62;
  // Starts at 0.45 and is full from about t = 0.34. On the first frame u therefore runs from -1 to
  // -0.1, just short of the middle.
  const double reach = std::min(1.0, 0.45 + t * 1.6);  // how much of the arc is drawn
  const double thick = h * 0.2 * (1 - 0.75 * t), fade = 1 - 0.6 * t;
  const int n = 24;
  std::vector<Pt> outer, inner;
  for (int i = 0; i <= n; ++i) {
    const double u = -1 + 2 * reach * i / n;  // -1 .. the reach, left to right
    const double x = cx + u * span, y = cy - sag * (1 - u * u);
    // The max keeps rounding at the ends from handing sqrt a negative number, and the 0.3 leaves
    // the tips a little width.
    const double half = thick * std::sqrt(std::max(0.0, 1 - u * u)) * 0.5 + 0.3;
    outer.push_back({x, y - half});
    inner.push_back({x, y + half});
  }
  std::vector<Pt> band(outer);
  // The lower edge is appended backwards so the outline runs out along the top and home along the
  // bottom; in forward order the polygon would cross itself.
  band.insert(band.end(), inner.rbegin(), inner.rend());
  paint::glow(img, cx, cy - sag * 0.6, span * 0.9, paint::withAlpha({170, 215, 255, 255}, 0.45 * fade), 1.8);
  paint::polygon(img, band, paint::withAlpha({200, 230, 255, 255}, fade));
  // n segments join n + 1 points, so i + 1 stays in range.
  for (int i = 0; i < n; ++i)
    paint::line(img, outer[i].x, outer[i].y, outer[i + 1].x, outer[i + 1].y, 1.2, paint::withAlpha(kWhite, fade));
}

// A ki aura: a soft oval of light round the figure with flames licking up from its feet, white so
// the game can tint it with the fighter's colour. The feet stand at 0.7 of the height, where a
// fighter drawn at half the aura's scale puts them.
void auraFlames(Image& img, double w, double h, int f) {
  const double cx = w / 2, base = h * 0.74;
  paint::fillEllipse(img, cx, h * 0.46, w * 0.34, h * 0.36, paint::withAlpha(kWhite, 0.16));
  paint::glow(img, cx, h * 0.5, w * 0.42, paint::withAlpha(kWhite, 0.35), 1.6);
  const int tongues = 7;
  for (int k = 0; k < tongues; ++k) {
    // Centres each tongue in its slot: the seven values run from -3/7 to 3/7.
    const double u = (k + 0.5) / tongues - 0.5;  // -0.5 .. 0.5 across the aura
    const double x = cx + u * w * 0.62;
    // The cosine makes the middle tongue tallest, about 0.85 against 0.62 at the sides, and the
    // sine adds a flicker of up to 0.12. Stepping by a quarter turn per frame repeats the flicker
    // every 4 frames, so a loop closes without a jump when the frame count is a multiple of 4.
    const double tall = 0.55 + 0.3 * std::cos(u * kPi) + 0.12 * std::sin(k * 2.3 + f * kPi / 2);
    const double tip = base - h * 0.66 * tall;
    const double sway = w * 0.05 * std::sin(k * 1.7 + f * kPi / 2);
    flameTongue(img, x, base, w * 0.085, tip, sway, paint::withAlpha(kWhite, 0.42));
    // A narrower, shorter and denser tongue over the first gives each flame a bright core.
    flameTongue(img, x, base - h * 0.02, w * 0.04, tip + h * 0.12, sway * 0.7, paint::withAlpha(kWhite, 0.55));
  }
  paint::fillEllipse(img, cx, base, w * 0.36, h * 0.05, paint::withAlpha(kWhite, 0.5));
}

// Picks the painter by style. Most branches grow with t and dim with fade, and many add a small
// constant to the alpha because fade is 0 on the last frame, which would otherwise come out empty.
void drawEffect(Image& img, const ArtSpec& s, int f) {
  // An origin of 0 counts as unset and falls back to the middle of the frame, separately for each
  // axis.
  double w = s.width, h = s.height, cx = s.xorigin ? s.xorigin : w / 2, cy = s.yorigin ? s.yorigin : h / 2;
  double t = progress(f, s.frames), fade = 1 - t;
  double R = std::min(w, h) / 2;
  // Seeding from the name keeps an effect's random layout the same in each of its frames; branches
  // that should flicker mix f in themselves.
  uint64_t seed = paint::hashName(s.name);
  const std::string& st = s.style;
  // rfind with position 0 can match only at the start, so this is a prefix test.
  if (st.rfind("pt_", 0) == 0) {
    drawParticleShape(img, s);
  } else if (st == "spark" || st == "white_spark") {
    // spark keeps a steady size, while white_spark swells to R at t = 0.3 and settles at 0.5 R
    // from t = 0.8.
    double r = R * (st == "spark" ? 0.9 : 0.5 + 0.5 * std::sin(kPi * std::min(1.0, t + 0.2)));
    paint::glow(img, cx, cy, r, paint::withAlpha(kWhite, 0.8 * (st == "spark" ? 1 : fade + 0.2)), 1.6);
    starburst(img, cx, cy, r * 0.9, 4, 0.22, kWhite, f * 0.4);
  } else if (st == "hit_light" || st == "hit_heavy" || st == "ko_hit") {
    double big = st == "hit_light" ? 0.7 : st == "hit_heavy" ? 0.95 : 1.0;
    double r = R * big * (0.45 + 0.55 * std::sqrt(t));
    paint::glow(img, cx, cy, r * 1.2, paint::withAlpha(kHot, 0.8 * fade), 1.4);
    // The remainder gives each name its own fixed turn, in steps of 0.3 radians.
    starburst(img, cx, cy, r, st == "hit_light" ? 6 : 9, 0.4, paint::withAlpha(kHot, fade + 0.15), seed % 7 * 0.3);
    starburst(img, cx, cy, r * 0.6, st == "hit_light" ? 6 : 9, 0.45, paint::withAlpha(kWhite, fade + 0.1), seed % 5 * 0.4);
    if (st != "hit_light") radialLines(img, cx, cy, r * 0.8, r * 1.25, 10, 2, paint::withAlpha(kWhite, fade), seed);
    if (st == "ko_hit") paint::ring(img, cx, cy, r * 1.1, 4 * fade + 1, paint::withAlpha({255, 80, 60, 255}, fade));
  } else if (st == "sword_hit") {
    swordSlash(img, w, h, t);
  } else if (st == "hit_slash") {
    double len = (st == "sword_hit" ? w * 0.45 : R) * (0.4 + 0.6 * std::min(1.0, t * 2));
    // In radians; with y growing downwards the cut rises from lower left to upper right.
    double a = -0.6;
    double dx = std::cos(a) * len, dy = std::sin(a) * len * (st == "sword_hit" ? 0.3 : 1);
    paint::capsule(img, cx - dx, cy - dy, cx + dx, cy + dy, 0.5, 3.5 * (1 - t) + 1, paint::withAlpha(kWhite, fade + 0.2));
    paint::glow(img, cx, cy, len * 0.8, paint::withAlpha({200, 230, 255, 255}, 0.6 * fade), 1.5);
  } else if (st == "hit_energy" || st == "hit_pulse") {
    double r = R * (0.3 + 0.7 * t);
    paint::ring(img, cx, cy, r, 5 * fade + 1, paint::withAlpha({190, 230, 255, 255}, fade + 0.1));
    paint::glow(img, cx, cy, r * 0.9, paint::withAlpha({150, 210, 255, 255}, 0.7 * fade), 1.4);
    if (st == "hit_energy") starburst(img, cx, cy, r * 0.7, 7, 0.35, paint::withAlpha(kWhite, fade), f * 0.5);
    else paint::ring(img, cx, cy, r * 0.6, 2 * fade + 0.5, paint::withAlpha(kWhite, fade));
  } else if (st == "explosion" || st == "ki_explosion" || st == "wind_explosion") {
    Rgba fire = st == "ki_explosion" ? Rgba{120, 200, 255, 255} : st == "wind_explosion" ? Rgba{220, 235, 240, 255} : kFire;
    explosion(img, cx, cy, R * 0.95, t, seed, st == "explosion" ? kHot : kWhite, fire);
  } else if (st == "hyper_explosion") {
    // Measured from the longer side, so it overfills the frame: 200 by 100 gives 120, where the
    // plain explosion gets 47.5.
    explosion(img, cx, cy, std::max(w, h) * 0.6, t, seed, kHot, kFire);
    // The white flash over the whole frame is gone by a third of the way through.
    paint::fillRect(img, 0, 0, w, h, paint::withAlpha(kWhite, 0.5 * (1 - std::min(1.0, t * 3))));
  } else if (st == "bloom") {
    double r = R * (0.2 + 0.8 * std::sin(kPi * 0.5 * std::min(1.0, t * 1.4)));
    paint::glow(img, cx, cy, r, paint::withAlpha(kWhite, 0.95 * (1 - 0.7 * t)), 0.8);
    // Adding f reshuffles the rays on each frame, so they shimmer.
    radialLines(img, cx, cy, r * 0.3, r, 16, 2.5, paint::withAlpha(kWhite, 0.7 * fade), seed + f);
  } else if (st == "dust" || st == "mini_dust" || st == "dust_pulse" || st == "dust_rock") {
    Rgba dust{214, 196, 170, 255};
    double spread = (st == "dust_pulse" ? w * 0.45 : w * 0.3) * (0.3 + 0.7 * t);
    puffs(img, cx, cy + h * 0.1, std::min(w, h) * 0.16 * (1 - 0.4 * t), 7, paint::withAlpha(dust, 0.9 * fade + 0.1), seed, spread);
    if (st == "dust_rock")
      for (int k = 0; k < 5; ++k) {
        // Angles between pi and 2 pi point upwards here, so the pebbles fly off in a fan above the
        // ground; k = 2 goes straight up.
        double a = kPi + (k + 0.5) * kPi / 5, d = R * (0.2 + 0.8 * t);
        paint::fillCircle(img, cx + std::cos(a) * d * 1.3, cy + std::sin(a) * d, 2.5, {120, 96, 76, 255});
      }
  } else if (st == "rock") {
    std::vector<Pt> pts;
    for (int i = 0; i < 7; ++i) {
      // f enters only the angle, never the corner radii, so one and the same rock tumbles.
      double a = i * 2 * kPi / 7 + f * 0.6, q = R * (0.6 + 0.3 * paint::unit(seed, i));
      pts.push_back({cx + std::cos(a) * q, cy + std::sin(a) * q});
    }
    paint::polygon(img, pts, {130, 104, 82, 255});
    paint::outline(img, {50, 36, 26, 255});
  } else if (st == "crack") {
    for (int k = 0; k < 6; ++k) {
      // Six cracks start 60 degrees apart, each turned by up to half a slot.
      double a = (k + paint::unit(seed, k) * 0.5) * kPi / 3, x = cx, y = cy;
      for (int j = 0; j < 3; ++j) {
        double len = R * 0.3 * (1 + 0.3 * t), nx = x + std::cos(a) * len, ny = y + std::sin(a) * len;
        paint::line(img, x, y, nx, ny, 2 - j * 0.5, {40, 30, 25, 230});
        // The next segment starts where this one ended and bends by up to 0.45 radians either way.
        x = nx, y = ny, a += (paint::unit(seed, k * 5 + j) - 0.5) * 0.9;
      }
    }
  } else if (st == "aura") {
    auraFlames(img, w, h, f);
  } else if (st == "full_charge") {
    // White flames rising round an empty middle; the game tints them with the fighter's colour.
    double grow = 0.6 + 0.4 * t;
    paint::glow(img, cx, cy + h * 0.05, R * 0.95 * grow, paint::withAlpha(kWhite, 0.45), 1.2);
    for (int k = 0; k < 9; ++k) {
      double x = cx + (k - 4) * w * 0.085 * grow;
      double top = h * 0.08 + h * 0.18 * std::abs(std::sin(k * 1.9 + f * 1.3));
      // The outer flames lean away from the middle, by up to 6 pixels at the tip.
      paint::polygon(img, {{x - w * 0.07, cy + h * 0.38}, {x + (k - 4) * 1.5, top}, {x + w * 0.07, cy + h * 0.38}},
                     paint::withAlpha(kWhite, 0.5));
    }
    if (st == "full_charge") paint::ring(img, cx, cy, R * 0.9 * t + 4, 3, paint::withAlpha(kWhite, fade));
  } else if (st == "dash_streak" || st == "shadow_line" || st == "speed_lines") {
    int lines = st == "speed_lines" ? 24 : 7;
    for (int k = 0; k < lines; ++k) {
      // f is part of the index, so the streaks jump to new places on each frame.
      double y = paint::unit(seed, k + f * 31) * h, len = w * (0.3 + 0.5 * paint::unit(seed, k + 100 + f));
      // Drawing from w - len keeps the whole streak inside the frame; len is at most 0.8 w, so the
      // range can't turn negative.
      double x = paint::unit(seed, k + 200 + f * 7) * (w - len);
      Rgba c = st == "shadow_line" ? Rgba{30, 20, 40, 200} : Rgba{255, 255, 255, 200};
      paint::line(img, x, y, x + len, y, st == "speed_lines" ? 1.5 : 2.5, c);
    }
  } else if (st == "sparks") {
    for (int k = 0; k < 10; ++k) {
      double a = paint::unit(seed, k) * 2 * kPi, d = R * (0.2 + 0.8 * t) * (0.5 + 0.5 * paint::unit(seed, k + 20));
      double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
      paint::line(img, x, y, x + std::cos(a) * 5, y + std::sin(a) * 5, 1.5, paint::withAlpha(kHot, fade + 0.2));
    }
  } else if (st == "wind_hit" || st == "wind_ring" || st == "whirlwind") {
    for (int k = 0; k < 3; ++k) {
      double r = R * (0.3 + 0.2 * k + 0.4 * t);
      if (st == "whirlwind") {
        double y = h * (0.2 + 0.25 * k), rx = w * (0.15 + 0.1 * k);
        paint::fillEllipse(img, cx + std::sin(f + k) * 4, y, rx, h * 0.06, paint::withAlpha({230, 240, 245, 255}, 0.55));
      } else {
        paint::ring(img, cx, cy, r, 2.5 * fade + 0.5, paint::withAlpha({230, 240, 250, 255}, 0.8 * fade + 0.1));
      }
    }
  } else if (st == "energy_prop") {
    Rgba c = colourFromName(s.name, {255, 200, 120, 255});
    paint::glow(img, cx, cy, R * (0.8 + 0.1 * std::sin(f * 1.7)), paint::withAlpha(c, 0.7), 1.4);
    starburst(img, cx, cy, R * 0.6, 5, 0.5, paint::mix(c, kWhite, 0.5), f * 0.5);
  } else {
    // An unknown style is not an error: it ends up here as a plain shrinking glow.
    paint::glow(img, cx, cy, R * fade, paint::withAlpha(kWhite, 0.8), 1.5);
  }
}

// Full-screen move art: the fighter in close-up over speed lines, unleashing a burst of energy.
void drawCinematic(Image& img, const ArtSpec& s, int f, const FighterLooks& looks) {
  double w = s.width, h = s.height, t = progress(f, s.frames);
  // Seeded by subject rather than name, so rows for the same fighter share their pattern of lines.
  uint64_t seed = paint::hashName(s.subject);
  FighterLook look = looks.look(s.subject);
  Rgba c = paint::mix(look.aura, look.primary, 0.5);
  Rgba dark = paint::scaled(c, 0.25);
  // Sets the alpha back to full, so the dark end of the backdrop is opaque whatever the scaling
  // did to it.
  dark.a = 255;
  paint::verticalGradient(img, 0, 0, w, h, dark, paint::scaled(c, 0.55));
  double cx = w * 0.5, cy = h * 0.5;
  for (int k = 0; k < 40; ++k) {
    // The index moves on by 3 per frame, so 37 of the 40 values carry over to the next frame.
    double a = paint::unit(seed, k + f * 3) * 2 * kPi, r0 = w * 0.1, r1 = w * 0.9;
    paint::line(img, cx + std::cos(a) * r0, cy + std::sin(a) * r0, cx + std::cos(a) * r1, cy + std::sin(a) * r1, 1.5,
                paint::withAlpha(kWhite, 0.35));
  }
  // The figure slides in from the left, thrusting its energy at the viewer's right.
  double zoom = h / 70;
  // Both roles get the full frame count, so spc is entered partway and not from its first frame:
  // with 6 frames, 0 and 1 show carga and 2 to 5 show spc.
  PoseFrame pose = poseFor(t < 0.4 ? "carga" : "spc", f, s.frames);
  pose.aura = std::max(pose.aura, 0.6);
  drawPoseFrameZoomed(img, look, pose, w * (0.22 + 0.08 * std::min(1.0, t * 2)), h * 0.62, zoom);
  // The ball swells from 0.1 h to 0.35 h at half time and shrinks back, while it drifts right.
  double r = h * (0.1 + 0.25 * std::sin(kPi * t));
  double bx = w * (0.55 + 0.2 * t);
  paint::glow(img, bx, cy, r * 2, paint::withAlpha(paint::mix(look.aura, kWhite, 0.4), 0.8), 1.4);
  paint::fillCircle(img, bx, cy, r * 0.6, kWhite);
}

}  // namespace

// Paints each blank frame in place and returns them in order. Any kind other than Cinematic goes
// to drawEffect, and blankFrames has to supply at least spec.frames images, since they are indexed
// directly.
std::vector<Image> drawEffectFrames(const ArtSpec& spec, const FighterLooks& looks) {
  std::vector<Image> frames = blankFrames(spec);
  for (int f = 0; f < spec.frames; ++f) {
    if (spec.kind == ArtKind::Cinematic) drawCinematic(frames[f], spec, f, looks);
    else drawEffect(frames[f], spec, f);
  }
  return frames;
}

}  // namespace content
