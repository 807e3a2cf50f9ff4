// Stage layers by theme: skies, far scenery with a clear top, grounds that tile sideways,
// clouds, water, fog and props. Layers of one theme share a palette, so they stack into one place.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/art_gen.h"
#include "platform/mathutil.h"

namespace content {

namespace {

using paint::Pt;
using paint::Rgba;
using paint::kWhite;


// Selects the silhouettes in sceneryLayer and the surface in groundLayer. Void also leaves the sky
// a bare gradient, and Alien adds a large disc to it.
enum class Scenery { City, Forest, Dunes, Hills, Cave, Ice, Lava, Arena, Alien, Ocean, Void };

// One place's palette and the switches that shape it. The layers take their main colours from here
// and blend them, so changing one colour shifts each layer that uses it.
struct Theme {
  const char* name;
  Rgba sky_top, sky_bottom, far, ground, ground_dark, accent;
  Scenery scenery;
  // Tested before ruined when the sky is drawn, so a theme with both set would get stars instead
  // of rain.
  bool night;
  bool ruined = false;  // broken buildings under a rainy sky
};

// Rows are filled by position, so their values must follow the order of Theme's fields; a row that
// leaves out the last value is not ruined. The first row with a matching name wins. Keep a "city"
// row, since themeFor falls back to it.
const Theme kThemes[] = {
    {"android_city", {40, 60, 110, 255}, {230, 150, 110, 255}, {70, 70, 100, 255}, {110, 105, 110, 255}, {70, 66, 72, 255}, {255, 220, 120, 255}, Scenery::City, false},
    {"ruined_city", {70, 76, 86, 255}, {140, 140, 146, 255}, {86, 88, 96, 255}, {96, 92, 90, 255}, {60, 58, 58, 255}, {230, 170, 110, 255}, Scenery::City, false, true},
    {"city", {90, 150, 230, 255}, {200, 225, 250, 255}, {120, 135, 170, 255}, {120, 118, 124, 255}, {80, 78, 86, 255}, {255, 230, 150, 255}, Scenery::City, false},
    {"west_city", {110, 150, 220, 255}, {250, 210, 160, 255}, {150, 120, 100, 255}, {170, 140, 100, 255}, {120, 96, 70, 255}, {255, 200, 120, 255}, Scenery::City, false},
    {"dark_forest", {20, 30, 40, 255}, {60, 80, 70, 255}, {30, 55, 40, 255}, {50, 70, 40, 255}, {30, 44, 26, 255}, {160, 220, 120, 255}, Scenery::Forest, true},
    {"desert", {120, 170, 230, 255}, {250, 225, 170, 255}, {210, 160, 100, 255}, {226, 190, 130, 255}, {186, 146, 96, 255}, {255, 240, 200, 255}, Scenery::Dunes, false},
    {"dhulvar", {30, 10, 30, 255}, {110, 30, 50, 255}, {60, 20, 40, 255}, {70, 40, 50, 255}, {40, 20, 30, 255}, {255, 80, 90, 255}, Scenery::Cave, true},
    {"grass", {80, 150, 240, 255}, {190, 225, 255, 255}, {90, 150, 90, 255}, {100, 170, 70, 255}, {70, 120, 50, 255}, {255, 255, 200, 255}, Scenery::Hills, false},
    {"plains", {100, 160, 240, 255}, {210, 235, 255, 255}, {110, 140, 170, 255}, {120, 180, 80, 255}, {80, 130, 56, 255}, {255, 255, 210, 255}, Scenery::Hills, false},
    {"ice", {120, 170, 220, 255}, {220, 240, 255, 255}, {170, 200, 230, 255}, {220, 236, 250, 255}, {160, 190, 220, 255}, {200, 240, 255, 255}, Scenery::Ice, false},
    {"island", {70, 160, 240, 255}, {190, 235, 255, 255}, {60, 140, 90, 255}, {230, 210, 150, 255}, {190, 170, 110, 255}, {80, 200, 230, 255}, Scenery::Ocean, false},
    {"ocean", {70, 150, 235, 255}, {180, 225, 255, 255}, {40, 110, 180, 255}, {40, 110, 190, 255}, {20, 70, 140, 255}, {200, 240, 255, 255}, Scenery::Ocean, false},
    {"lava", {40, 10, 10, 255}, {200, 70, 30, 255}, {70, 30, 26, 255}, {80, 50, 44, 255}, {50, 30, 28, 255}, {255, 140, 40, 255}, Scenery::Lava, true},
    {"morgessa", {60, 90, 170, 255}, {240, 190, 150, 255}, {140, 110, 90, 255}, {180, 160, 130, 255}, {130, 110, 90, 255}, {255, 210, 90, 255}, Scenery::Arena, false},
    {"tournament", {90, 150, 235, 255}, {220, 235, 255, 255}, {160, 140, 120, 255}, {200, 190, 170, 255}, {150, 140, 120, 255}, {255, 220, 100, 255}, Scenery::Arena, false},
    {"trabbo", {110, 140, 210, 255}, {250, 220, 180, 255}, {150, 120, 110, 255}, {190, 170, 140, 255}, {140, 120, 100, 255}, {220, 80, 80, 255}, Scenery::Arena, false},
    {"ustaro", {60, 40, 110, 255}, {230, 170, 210, 255}, {120, 90, 150, 255}, {200, 190, 210, 255}, {140, 120, 160, 255}, {255, 220, 120, 255}, Scenery::Arena, false},
    {"morvash", {50, 100, 80, 255}, {160, 220, 180, 255}, {60, 120, 100, 255}, {110, 160, 120, 255}, {70, 110, 80, 255}, {190, 255, 220, 255}, Scenery::Alien, false},
    {"neo_morvash", {40, 60, 110, 255}, {140, 200, 230, 255}, {60, 90, 130, 255}, {110, 130, 160, 255}, {70, 86, 110, 255}, {150, 240, 255, 255}, Scenery::Alien, false},
    {"nexol", {20, 20, 50, 255}, {90, 60, 140, 255}, {50, 40, 90, 255}, {80, 70, 110, 255}, {50, 44, 70, 255}, {200, 120, 255, 255}, Scenery::Alien, true},
    {"quarrox", {30, 20, 40, 255}, {120, 70, 60, 255}, {70, 50, 50, 255}, {100, 80, 70, 255}, {60, 48, 44, 255}, {255, 120, 60, 255}, Scenery::Cave, true},
    {"time_chamber", {240, 240, 245, 255}, {255, 255, 255, 255}, {225, 225, 232, 255}, {245, 245, 248, 255}, {210, 210, 220, 255}, {200, 200, 210, 255}, Scenery::Void, false},
    {"tullo", {100, 170, 240, 255}, {220, 240, 255, 255}, {100, 150, 110, 255}, {130, 180, 90, 255}, {90, 130, 60, 255}, {220, 90, 70, 255}, Scenery::Hills, false},
    {"veshar", {110, 180, 240, 255}, {230, 245, 255, 255}, {110, 170, 140, 255}, {140, 190, 120, 255}, {100, 140, 90, 255}, {240, 230, 200, 255}, Scenery::Ocean, false},
    {"veshar_destroyed", {60, 40, 40, 255}, {200, 120, 80, 255}, {90, 70, 60, 255}, {110, 90, 80, 255}, {70, 56, 50, 255}, {255, 140, 60, 255}, Scenery::Lava, false},
    {"veshar_night", {10, 14, 40, 255}, {50, 60, 110, 255}, {30, 40, 70, 255}, {50, 70, 80, 255}, {30, 44, 52, 255}, {255, 250, 210, 255}, Scenery::Ocean, true},
};

// Matches the whole name exactly. An unknown subject is looked up once more as "city"; if that row
// were missing too, the first row is returned, which is what stops the recursion from going on for
// ever. The reference points into the static table, so it stays valid.
const Theme& themeFor(const std::string& subject) {
  for (const Theme& t : kThemes)
    if (subject == t.name) return t;
  return subject == "city" ? kThemes[0] : themeFor("city");
}

// A sideways-tiling wave: periods divide the width, so the left and right edges meet.
double ridge(double x, double w, uint64_t seed, double amp) {
  double v = 0;
  // The three waves make 2, 4 and 6 whole turns across w, whatever their phases, so x = 0 and x =
  // w give the same height. Dividing by k weakens the faster ones; the sum stays within 1 + 1/2 +
  // 1/3, about 1.83 times amp.
  for (int k = 1; k <= 3; ++k) v += std::sin(2 * kPi * x * k * 2 / w + paint::unit(seed, k) * 6.28) / k;
  return v * amp;
}

// Fills the whole picture, so it must run before any scenery. After the gradient it takes one of
// three skies: night, rain or sun with clouds.
void skyLayer(Image& img, const Theme& t, uint64_t seed) {
  double w = img.width, h = img.height;
  paint::verticalGradient(img, 0, 0, w, h, t.sky_top, t.sky_bottom);
  if (t.scenery == Scenery::Void) return;
  if (t.night) {
    // Star x uses draws 0 to 59 and y uses 99 to 158, so the two do not repeat each other and line
    // the stars up. The factor 0.6 keeps them in the upper part of the sky.
    for (int k = 0; k < 60; ++k)
      paint::fillCircle(img, paint::unit(seed, k) * w, paint::unit(seed, k + 99) * h * 0.6, 0.6 + paint::unit(seed, k + 7),
                        paint::withAlpha(kWhite, 0.5 + 0.5 * paint::unit(seed, k + 3)));
    // The halo goes down first so that the moon's disc stays crisp on top of it.
    paint::glow(img, w * 0.78, h * 0.2, h * 0.18, paint::withAlpha(t.accent, 0.5), 1.5);
    paint::fillCircle(img, w * 0.78, h * 0.2, h * 0.07, paint::mix(t.accent, kWhite, 0.6));
  } else if (t.ruined) {
    for (int k = 0; k < 7; ++k)
      paint::fillEllipse(img, paint::unit(seed, k + 40) * w, h * (0.08 + 0.25 * paint::unit(seed, k + 50)), h * 0.25, h * 0.07,
                         paint::withAlpha({50, 52, 60, 255}, 0.6));
    // Each of the 140 streaks falls 9 and drifts 2 to the left. The offsets 200 and 400 lie
    // further apart than the streak count, so x and y never share a draw.
    for (int k = 0; k < 140; ++k) {
      const double x = paint::unit(seed, k + 200) * w, y = paint::unit(seed, k + 400) * h;
      paint::line(img, x, y, x - 2, y + 9, 0.6, paint::withAlpha({200, 210, 235, 255}, 0.35));
    }
  } else {
    paint::glow(img, w * 0.8, h * 0.18, h * 0.3, paint::withAlpha({255, 250, 220, 255}, 0.6), 1.5);
    paint::fillCircle(img, w * 0.8, h * 0.18, h * 0.06, {255, 252, 235, 255});
    // A cloud is four overlapping ellipses centred on cx: j - 1.5 runs from -1.5 to 1.5, which
    // spreads them from -0.075 to 0.075 of the height, with every second one slightly lower.
    for (int k = 0; k < 5; ++k) {
      double cx = paint::unit(seed, k + 20) * w, cy = h * (0.12 + 0.3 * paint::unit(seed, k + 30));
      for (int j = 0; j < 4; ++j)
        paint::fillEllipse(img, cx + (j - 1.5) * h * 0.05, cy + (j % 2) * h * 0.012, h * 0.06, h * 0.03,
                           paint::withAlpha(kWhite, 0.7));
    }
  }
  // Drawn after the other sky parts and far to the left, away from the moon at 0.78 and the sun at
  // 0.8 of the width.
  if (t.scenery == Scenery::Alien)
    paint::fillCircle(img, w * 0.22, h * 0.25, h * 0.1, paint::withAlpha(paint::mix(t.accent, t.sky_top, 0.4), 0.8));
}

// Silhouettes of the theme along a skyline with its top clear.
// `tall` scales the silhouettes' heights (a far strip half hidden behind the floor stands taller).
void sceneryLayer(Image& img, const Theme& t, uint64_t seed, double base, Rgba c, double tall = 1) {
  // Rolling ridges may rise far; buildings, stems and peaks would be cut flat by the top.
  const bool ridges = t.scenery == Scenery::Hills || t.scenery == Scenery::Ocean || t.scenery == Scenery::Dunes ||
                      t.scenery == Scenery::Forest;
  // The tallest building is 0.65 of h. With the base at 0.95 of the picture, a factor of 1.4 lifts
  // it to 0.91 and it still fits; the 2.8 that drawStage passes for far strips would push it well
  // past the top.
  if (!ridges) tall = std::min(tall, 1.4);
  // Only the heights above base grow with tall. The shapes still reach down to the real lower
  // edge, so no gap opens beneath them.
  double w = img.width, h = img.height * tall;
  const double bottom = img.height;
  Rgba light = paint::mix(c, t.accent, 0.5);
  switch (t.scenery) {
    case Scenery::City: {
      // Each building is 18 to 48 wide and starts where the last one ended, so the loop always
      // moves on. The last one may run past the right edge. The whole part of x picks the random
      // draws; starts lie far enough apart that the offsets 1 to 4 do not run into the next
      // building's.
      for (double x = 0; x < w;) {
        // With both draws at 0.5 a building is 33 wide and 0.425 of h tall.
        double bw = 18 + 30 * paint::unit(seed, static_cast<int>(x)), bh = h * (0.2 + 0.45 * paint::unit(seed, static_cast<int>(x) + 1));
        const int k = static_cast<int>(x);
        if (t.ruined) {
          // Broken tops: a jagged edge and a slanted shear, most windows dark.
          const double top = base - bh, x1 = x + bw - 2;
          paint::polygon(img, {{x, bottom}, {x, top + bh * 0.15 * paint::unit(seed, k + 2)}, {x + bw * 0.3, top + 6},
                               {x + bw * 0.45, top + bh * 0.25 * paint::unit(seed, k + 3)}, {x + bw * 0.7, top},
                               {x1, top + bh * 0.3 * paint::unit(seed, k + 4)}, {x1, bottom}},
                         c);
        } else {
          paint::fillRect(img, x, base - bh, x + bw - 2, bottom, c);
        }
        // The share of windows that are lit: about one in eight in a ruin, nearly half elsewhere.
        const double lit = t.ruined ? 0.12 : 0.45;
        // In a ruin the windows start at 0.6 of the height, because the broken edge can drop to
        // 0.7 and lit windows above it would hang in the air. Rows are 8 apart and columns 6.
        for (double wy = base - bh * (t.ruined ? 0.6 : 1) + 5; wy < base - 4; wy += 8)
          for (double wx = x + 3; wx < x + bw - 6; wx += 6)
            if (paint::unit(seed, static_cast<int>(wx * 7 + wy)) < lit) paint::fillRect(img, wx, wy, wx + 2.5, wy + 3.5, light);
        x += bw;
      }
      break;
    }
    case Scenery::Forest:
      // One tree stands in the middle of each of 16 equal slots. The lower branches reach 16 to
      // either side, so nothing is cut at the left and right edges once the picture is at least
      // 512 wide.
      for (int k = 0; k < 16; ++k) {
        double x = (k + 0.5) * w / 16, th = h * (0.35 + 0.3 * paint::unit(seed, k));
        paint::fillRect(img, x - 2, base - th * 0.3, x + 2, bottom, paint::scaled(c, 0.7));
        paint::polygon(img, {{x - 16, base - th * 0.25}, {x, base - th}, {x + 16, base - th * 0.25}}, c);
        // The upper tier overlaps the lower and rises a tenth above th, so it sets the true height
        // of the tree.
        paint::polygon(img, {{x - 12, base - th * 0.55}, {x, base - th * 1.1}, {x + 12, base - th * 0.55}}, c);
      }
      // Joins the stems into solid ground from just above base down to the lower edge.
      paint::fillRect(img, 0, base - 4, w, bottom, c);
      break;
    case Scenery::Cave:
    case Scenery::Lava:
    case Scenery::Ice: {
      // Jagged peaks; icy ones pale, lava ones glowing at their feet.
      std::vector<Pt> pts{{0, bottom}};
      // Even points are peaks and odd ones dips. The draw uses k % 16, so point 16 repeats point 0
      // and the outline has the same height at both edges, which lets the strip tile.
      for (int k = 0; k <= 16; ++k) {
        double x = k * w / 16, y = base - h * (k % 2 ? 0.15 : 0.45) * (0.6 + 0.4 * paint::unit(seed, k % 16));
        pts.push_back({x, y});
      }
      pts.push_back({w, bottom});
      paint::polygon(img, pts, c);
      // Painted over the peaks, from clear to half-strength accent, so the glow grows towards the
      // bottom.
      if (t.scenery == Scenery::Lava) paint::verticalGradient(img, 0, base - h * 0.1, w, bottom, paint::withAlpha(t.accent, 0), paint::withAlpha(t.accent, 0.5));
      if (t.scenery == Scenery::Ice)
        for (int k = 0; k < 8; ++k) {
          double x = (2 * k + 1) * w / 16;
          paint::polygon(img, {{x - 5, base - h * 0.34}, {x, base - h * 0.42}, {x + 5, base - h * 0.34}}, paint::mix(c, kWhite, 0.7));
        }
      break;
    }
    case Scenery::Alien:
      for (int k = 0; k < 10; ++k) {
        // Stalks are 0.2 to 0.6 of h tall and lean 3 to the right; the bulb is centred on the
        // leaning tip and drawn after the stalk to cover its end.
        double x = (k + 0.5) * w / 10, sh = h * (0.2 + 0.4 * paint::unit(seed, k));
        paint::capsule(img, x, bottom, x + 3, base - sh, 4, 2, c);
        paint::fillCircle(img, x + 3, base - sh, 8 + 6 * paint::unit(seed, k + 5), light);
      }
      // Buries the feet of the stalks, which start at the lower edge of the picture.
      paint::fillRect(img, 0, base, w, bottom, c);
      break;
    case Scenery::Arena:
      // Stands and pillars of a fighting arena.
      paint::fillRect(img, 0, base - h * 0.25, w, bottom, paint::scaled(c, 0.9));
      // The pillars rise to twice the height of the stands behind them, and their caps are 3 wider
      // on either side.
      for (int k = 0; k < 8; ++k) {
        double x = (k + 0.5) * w / 8;
        paint::fillRect(img, x - 6, base - h * 0.5, x + 6, bottom, paint::mix(c, kWhite, 0.25));
        paint::fillRect(img, x - 9, base - h * 0.52, x + 9, base - h * 0.47, paint::mix(c, kWhite, 0.4));
      }
      // The spectators sit 0.05 to 0.23 of h above base, inside the stands' 0.25. Draws 0 to 39,
      // 40 to 79 and 80 to 119 give place, height and colour without overlap.
      for (int k = 0; k < 40; ++k)
        paint::fillCircle(img, paint::unit(seed, k) * w, base - h * (0.05 + 0.18 * paint::unit(seed, k + 40)), 2.2,
                          paint::hsv(paint::unit(seed, k + 80) * 360, 0.5, 0.8));
      break;
    case Scenery::Ocean:
    case Scenery::Hills:
    case Scenery::Dunes: {
      std::vector<Pt> pts{{0, bottom}};
      // Sampling every 4 pixels reaches the right edge exactly only when the width is a multiple
      // of 4, which the tiling of the outline needs. The wave adds at most about 0.165 of h either
      // way to the 0.18, so the crest always stays above base.
      for (int x = 0; x <= img.width; x += 4) pts.push_back({double(x), base - h * 0.18 + ridge(x, w, seed, h * 0.09)});
      pts.push_back({w, bottom});
      paint::polygon(img, pts, c);
      // Four palms: a trunk each, and two flat ellipses crossed at 20 degrees for the leaves. They
      // come after the ridge so that it does not hide their trunks.
      if (t.scenery == Scenery::Ocean)
        for (int k = 0; k < 4; ++k) {
          double x = (k + 0.5) * w / 4;
          paint::fillRect(img, x - 1.5, base - h * 0.3, x + 1.5, base - h * 0.12, {110, 80, 50, 255});
          paint::fillEllipse(img, x, base - h * 0.32, 12, 5, {60, 150, 70, 255}, 20);
          paint::fillEllipse(img, x, base - h * 0.32, 12, 5, {60, 150, 70, 255}, -20);
        }
      break;
    }
    case Scenery::Void: break;
  }
}

// Row 0 is the surface of the ground, marked by a light lip 3 high. Callers that want the ground
// lower down draw it in a picture of its own and paste that in, as the room style does.
void groundLayer(Image& img, const Theme& t, uint64_t seed) {
  double w = img.width, h = img.height;
  paint::verticalGradient(img, 0, 0, w, h, t.ground, t.ground_dark);
  paint::fillRect(img, 0, 0, w, 3, paint::mix(t.ground, kWhite, 0.3));
  switch (t.scenery) {
    case Scenery::City:
    case Scenery::Arena:
    case Scenery::Void:
      // Paving: tiles that repeat across the width.
      for (int x = 0; x < img.width; x += 32) paint::line(img, x, 4, x - 8, h, 1, paint::scaled(t.ground_dark, 0.85));
      for (int y = 16; y < img.height; y += 24) paint::line(img, 0, y, w, y, 1, paint::scaled(t.ground_dark, 0.9));
      break;
    case Scenery::Lava:
      // Six pools in equal slots, varied only in depth, between 0.3 and 0.8 of the height. Their
      // glow reaches 30 to the side, so a picture at least 360 wide holds it whole.
      for (int k = 0; k < 6; ++k) {
        double x = (k + 0.5) * w / 6, y = h * (0.3 + 0.5 * paint::unit(seed, k));
        paint::fillEllipse(img, x, y, 28, 6, t.accent);
        paint::glow(img, x, y, 30, paint::withAlpha(t.accent, 0.5));
      }
      break;
    default:
      paint::speckle(img, 0, 3, w, h, paint::scaled(t.ground_dark, 0.8), 0.08, seed);
      // The seed + 1 scatters the light grains differently from the dark ones; with the same seed
      // they could fall on the same spots.
      paint::speckle(img, 0, 3, w, h, paint::mix(t.ground, kWhite, 0.25), 0.04, seed + 1);
      // Blades start below the lip and end above row 0, so they break up the straight upper edge
      // of the ground and rely on the paint call to clip what lies outside.
      if (t.scenery == Scenery::Hills || t.scenery == Scenery::Forest)
        for (int x = 0; x < img.width; x += 6) paint::line(img, x, 4, x + 2, -2, 1.2, paint::mix(t.ground, {40, 90, 30, 255}, 0.5));
      break;
  }
}

// Wandering fissures cut clear through a ground layer.
void openFissures(Image& img, uint64_t seed) {
  // Each fissure starts within the middle part of its own fifth of the width, between 0.3 and 0.7
  // of it, so two do not begin side by side.
  for (int k = 0; k < 5; ++k) {
    double x = (k + 0.3 + 0.4 * paint::unit(seed, k + 70)) * img.width / 5;
    for (int y = 0; y < img.height; ++y) {
      // A random walk of up to 1.5 pixels per row. Multiplying k by 1000 gives each fissure its
      // own run of draws as long as the picture is under 1000 high.
      x += (paint::unit(seed, k * 1000 + y) - 0.5) * 3;
      // Half the width: 3 to 8 at the surface, narrowing to about 3 at the bottom.
      const double half = 3 + 5 * paint::unit(seed, k + 90) * (1 - double(y) / img.height);
      // Only alpha is cleared; the colour bytes keep their values. The range check is needed
      // because the walk may leave the picture, and without it the index would run into a
      // neighbouring row.
      for (int px = static_cast<int>(x - half); px <= static_cast<int>(x + half); ++px)
        if (px >= 0 && px < img.width) img.rgba[(static_cast<size_t>(y) * img.width + px) * 4 + 3] = 0;
    }
  }
}

// A smoking cone with a glowing crater and lava running down its flanks.
void volcano(Image& img, const Theme& t) {
  const double w = img.width, h = img.height, cx = w * 0.55, top = h * 0.3, base = h * 0.95;
  // The glow and smoke are painted before the cone, so its rim hides their lower parts.
  paint::glow(img, cx, top, h * 0.35, paint::withAlpha(t.accent, 0.55), 1.4);
  // Each puff sits 16 higher and 9 further right, is 5 larger and fades by 0.07: the last has a
  // radius of 39 and an alpha of 0.2.
  for (int k = 0; k < 6; ++k)
    paint::fillCircle(img, cx - 10 + k * 9, top - 18 - k * 16, 14 + k * 5, paint::withAlpha({70, 50, 50, 255}, 0.55 - k * 0.07));
  paint::polygon(img, {{cx - w * 0.42, base}, {cx - w * 0.06, top}, {cx + w * 0.06, top}, {cx + w * 0.42, base}}, {62, 34, 30, 255});
  paint::polygon(img, {{cx - w * 0.06, top}, {cx + w * 0.06, top}, {cx + w * 0.04, top + 8}, {cx - w * 0.04, top + 8}}, t.accent);
  // The three streams start 10 apart at the crater and spread to 60 apart at the foot, all shifted
  // 8 to the right there.
  for (int k = -1; k <= 1; ++k)
    paint::line(img, cx + k * 10, top + 6, cx + k * 60 + 8, base, 3, paint::withAlpha(t.accent, 0.9));
}

// The core boss: an armoured orb whose two sockets sit where the battle draws its irises, (90.5,
// 95) and (128, 100) of this picture, which the origin puts on the room's fixed eye points.
void coreBody(Image& img, const Theme& t) {
  // These are fixed pixels that do not follow the size of the picture. The glow spans 10 to 210
  // across and 0 to 200 down, so a smaller picture would crop it. Moving or scaling the orb means
  // moving the plate and sockets with it.
  const double cx = 110, cy = 100, r = 94;
  paint::glow(img, cx, cy, r + 6, paint::withAlpha(t.accent, 0.5), 1.6);
  paint::fillCircle(img, cx, cy, r, {52, 44, 60, 255});
  // Six discs, each smaller, lighter and further up and left, shade the orb as if lit from there.
  // The last is centred on (90, 75) with a radius of 31.
  for (int k = 0; k < 6; ++k)
    paint::fillCircle(img, cx - k * 4, cy - k * 5, r - 8 - k * 11, paint::mix({52, 44, 60, 255}, {130, 120, 140, 255}, k / 6.0));
  // Armour seams and glowing conduits.
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4 + 0.3;
    paint::line(img, cx + std::cos(a) * 40, cy + std::sin(a) * 40, cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4), 2,
                {24, 20, 30, 255});
    paint::line(img, cx + std::cos(a + 0.2) * 50, cy + std::sin(a + 0.2) * 50, cx + std::cos(a + 0.2) * (r - 8),
                cy + std::sin(a + 0.2) * (r - 8), 1.4, paint::withAlpha(t.accent, 0.9));
  }
  paint::ring(img, cx, cy, r - 2, 3, {20, 16, 24, 255});
  // The face plate and the two sockets.
  paint::fillEllipse(img, 109, 98, 44, 28, {34, 26, 36, 255}, 8);
  paint::ring(img, 109, 98, 40, 2, paint::withAlpha(t.accent, 0.8));
  // The sockets are 16.5 in radius and their centres about 37.8 apart, so they stay clear of each
  // other. The glow goes first, or it would wash over the dark hole.
  for (const Pt& eye : {Pt{90.5, 95}, Pt{128, 100}}) {
    paint::glow(img, eye.x, eye.y, 22, {255, 60, 40, 200}, 1.8);
    paint::fillCircle(img, eye.x, eye.y, 16.5, {16, 8, 10, 255});
    paint::ring(img, eye.x, eye.y, 16.5, 1.5, {255, 110, 80, 255});
  }
}

// Chooses the theme by subject and the picture by style. The seed also comes from the subject, so
// layers of one place agree from run to run, and an unknown subject gets the city colours with a
// skyline of its own. Only the cloud uses f. An unknown style leaves the blank frame untouched.
void drawStage(Image& img, const ArtSpec& s, int f) {
  const Theme& t = themeFor(s.subject);
  uint64_t seed = paint::hashName(s.subject);
  double w = s.width, h = s.height;
  const std::string& st = s.style;
  if (st == "sky") {
    // A view layer is the whole backdrop above the floor strip: sky, then the place's far and
    // near scenery along its bottom.
    skyLayer(img, t, seed);
    // Painted between sky and scenery, so that the nearer silhouettes hide the foot of the
    // mountain. It depends on the sprite's name, not on its theme.
    if (s.name == "background_volcano") volcano(img, t);
    // Set high enough to stand above the floor strips with the camera at rest.
    sceneryLayer(img, t, seed + 5, h * 0.62, paint::mix(t.far, t.sky_bottom, 0.5), 0.8);
    // The nearer strip stands lower and mixes in less of the sky colour, so the one behind looks
    // hazier. A different seed offset keeps the two outlines from matching.
    sceneryLayer(img, t, seed + 6, h * 0.7, paint::mix(t.far, t.sky_bottom, 0.2), 0.7);
  } else if (st == "room") {
    // A whole backdrop in one picture: sky, far scenery, near scenery, ground.
    skyLayer(img, t, seed);
    sceneryLayer(img, t, seed, h * 0.72, paint::mix(t.far, t.sky_bottom, 0.45));
    sceneryLayer(img, t, seed + 1, h * 0.78, t.far);
    // The height and the paste position round the same product, so the ground ends exactly at the
    // lower edge: a room 200 high gives 156 rows above and 44 of ground.
    Image ground(s.width, s.height - static_cast<int>(h * 0.78));
    groundLayer(ground, t, seed);
    paint::blit(img, ground, 0, static_cast<int>(h * 0.78));
  } else if (st == "far" || st == "mountains") {
    sceneryLayer(img, t, seed + (st == "far" ? 0 : 3), h * 0.95, st == "far" ? t.far : paint::mix(t.far, t.sky_bottom, 0.35),
                 st == "far" ? 2.8 : 1);
  } else if (st == "ground") {
    // Must come before the fissures, as painting the ground afterwards would close them again.
    groundLayer(img, t, seed);
    // Broken ground over lava, cracked ice over the sea: the row drawn behind shows through.
    if (s.subject == "veshar_destroyed" || s.subject == "ice") openFissures(img, seed);
  } else if (st == "tile") {
    paint::fillRect(img, 0, 0, w, h, t.ground);
    paint::fillRect(img, 0, 0, w, 1, paint::mix(t.ground, kWhite, 0.3));
    paint::fillRect(img, 0, h - 1, w, h, t.ground_dark);
    // Painted last, so the dark right side also takes the final pixel of the light top line.
    paint::fillRect(img, w - 1, 0, w, h, t.ground_dark);
  } else if (st == "cloud") {
    // Each frame moves the wave on by one radian, so the five puffs bob up and down by up to 0.08
    // of the height instead of standing still.
    for (int j = 0; j < 5; ++j)
      paint::fillEllipse(img, w * (0.25 + 0.12 * j), h * (0.5 + 0.08 * std::sin(j * 2.0 + f)), w * 0.16, h * 0.22,
                         paint::withAlpha(t.night ? paint::mix(t.sky_bottom, kWhite, 0.3) : kWhite, 0.85));
  } else if (st == "water") {
    paint::verticalGradient(img, 0, 0, w, h, paint::mix(t.accent, {40, 120, 200, 255}, 0.5), {20, 60, 130, 255});
    for (int k = 0; k < 24; ++k) {
      // The ripples keep 4 away from the top and bottom, so at a height of 64 they lie between 4
      // and 60. They are 10 to 26 long and may run off the right edge.
      double x = paint::unit(seed, k) * w, y = 4 + paint::unit(seed, k + 30) * (h - 8);
      paint::line(img, x, y, x + 10 + paint::unit(seed, k + 60) * 16, y, 1.2, paint::withAlpha(kWhite, 0.5));
    }
  } else if (st == "fog") {
    // Puffs sit 0.125 of the width apart and reach 0.12 to either side, so neighbours overlap
    // deeply and their faint alpha builds up into an uneven veil.
    for (int k = 0; k < 8; ++k)
      paint::fillEllipse(img, (k + 0.5) * w / 8, h * 0.5, w * 0.12, h * 0.35, paint::withAlpha(paint::mix(t.accent, kWhite, 0.5), 0.18));
  } else if (st == "lava") {
    paint::verticalGradient(img, 0, 0, w, h, {255, 200, 80, 255}, {200, 50, 20, 255});
    for (int k = 0; k < 12; ++k)
      paint::fillEllipse(img, paint::unit(seed, k) * w, paint::unit(seed, k + 20) * h, 14, 4, {255, 240, 150, 220});
  } else if (st == "rock_large" || st == "rock_small") {
    std::vector<Pt> pts{{w * 0.05, h}, {w * 0.15, h * 0.35}, {w * 0.4, h * 0.08}, {w * 0.7, h * 0.2}, {w * 0.92, h * 0.55}, {w * 0.97, h}};
    paint::polygon(img, pts, paint::scaled(t.far, 1.2));
    // A lighter facet inside the outline, which makes the flat shape look lit from above.
    paint::polygon(img, {{w * 0.4, h * 0.1}, {w * 0.7, h * 0.22}, {w * 0.55, h * 0.5}}, paint::mix(t.far, kWhite, 0.3));
    paint::outline(img, {20, 16, 20, 255});
  } else if (st == "core_body") {
    coreBody(img, t);
  } else if (st == "core_ray") {
    // Three nested capsules from the outside in: a see-through red halo, a solid red body and a
    // near-white core. Another order would bury the core.
    paint::capsule(img, w * 0.08, h / 2, w * 0.92, h / 2, h * 0.45, h * 0.45, {255, 40, 40, 150});
    paint::capsule(img, w * 0.12, h / 2, w * 0.88, h / 2, h * 0.3, h * 0.3, {255, 90, 80, 255});
    paint::capsule(img, w * 0.2, h / 2, w * 0.85, h / 2, h * 0.12, h * 0.12, {255, 240, 230, 255});
  } else if (st == "house" || st == "house_front") {
    // The two house styles differ only in wall colour. The roof hangs 10 over either side and
    // starts 2 below the top of the wall, so no gap shows between them.
    double x0 = w * 0.15, x1 = w * 0.85, y0 = h * 0.4;
    paint::fillRect(img, x0, y0, x1, h, st == "house" ? Rgba{230, 220, 200, 255} : Rgba{240, 235, 220, 255});
    paint::polygon(img, {{x0 - 10, y0 + 2}, {w / 2, h * 0.08}, {x1 + 10, y0 + 2}}, t.accent);
    paint::fillRect(img, w * 0.45, h * 0.65, w * 0.55, h, {110, 70, 40, 255});
    paint::fillRect(img, w * 0.25, h * 0.55, w * 0.35, h * 0.68, {120, 180, 230, 255});
    paint::fillRect(img, w * 0.65, h * 0.55, w * 0.75, h * 0.68, {120, 180, 230, 255});
    paint::outline(img, {30, 26, 30, 255});
  }
}

}  // namespace

// Each frame is drawn on its own into the blank picture that blankFrames made for it, so no frame
// depends on the one before.
std::vector<Image> drawStageFrames(const ArtSpec& spec) {
  std::vector<Image> frames = blankFrames(spec);
  for (int f = 0; f < spec.frames; ++f) drawStage(frames[f], spec, f);
  return frames;
}

}  // namespace content
