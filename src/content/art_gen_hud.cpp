// Battle HUD and interface pieces: bars, frames, buttons, icons, arrows, text boxes and digits.
// Layouts follow where the HUD draws them: the battle bar's slots sit under the hit-point and
// ki bars the HUD stretches over it (at scale 3 from (50, 100)).
#include <algorithm>
#include <cmath>

#include "content/art_gen.h"
#include "platform/mathutil.h"

namespace content {

namespace {

using paint::Pt;
using paint::Rgba;
using paint::kWhite;

// Paints interface sprites frame by frame: drawHudFrames makes blank images and passes each to
// drawHud, which compares the spec's style with a chain of names and returns after the first
// match. Larger pieces go to helpers such as battleBar, reserveCard, menuIcon and touchButton; a
// style that matches nothing becomes a plain panel. What the frame number means depends on the
// style: a colour, an icon, a digit, a highlight or an animation step. Many sizes are fractions of
// the cell, while the battle bar and reserve card convert screen positions to art pixels. Shapes
// are layers painted back to front, so their order matters.
const Rgba kInk{20, 18, 32, 255};
const Rgba kPanel{28, 34, 58, 235};
const Rgba kGold{255, 206, 70, 255};

// The rim is a full rounded rectangle and the fill a smaller one painted over it, so the fill must
// come second. Inner corner radii shrink with the inset, and the max stops them going negative: r
// = 3 and rim_w = 1.5 give 3, 1.5 and 0.5.
void panel(Image& img, double x0, double y0, double x1, double y1, double r, Rgba fill, Rgba rim, double rim_w) {
  paint::roundRect(img, x0, y0, x1, y1, r, rim);
  paint::roundRect(img, x0 + rim_w, y0 + rim_w, x1 - rim_w, y1 - rim_w, std::max(0.0, r - rim_w), fill);
  // A light band along the top for a little depth.
  paint::roundRect(img, x0 + rim_w + 1, y0 + rim_w + 1, x1 - rim_w - 1, y0 + (y1 - y0) * 0.35, std::max(0.0, r - rim_w - 1),
                   paint::withAlpha(kWhite, 0.12));
}

void star(Image& img, double cx, double cy, double r, Rgba c) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    // Starting at -90 degrees puts the first corner at the top, since y grows downwards. Corners
    // follow every 36 degrees, alternating between r and 0.45 r, which makes five points.
    double a = -kPi / 2 + i * kPi / 5, q = (i % 2 ? 0.45 : 1.0) * r;
    pts.push_back({cx + std::cos(a) * q, cy + std::sin(a) * q});
  }
  paint::polygon(img, pts, c);
}

// One seven-cornered polygon: a shaft 0.36 of the height up to 55 percent of the width, then a
// head of full height. A box from (0, 0) to (100, 50) gives a shaft from y 16 to 34, a head from x
// 55 and the tip at (100, 25).
void arrowRight(Image& img, double x0, double y0, double x1, double y1, Rgba c) {
  double cy = (y0 + y1) / 2, h = y1 - y0;
  paint::polygon(img, {{x0, cy - h * 0.18}, {x0 + (x1 - x0) * 0.55, cy - h * 0.18}, {x0 + (x1 - x0) * 0.55, y0},
                       {x1, cy}, {x0 + (x1 - x0) * 0.55, y1}, {x0 + (x1 - x0) * 0.55, cy + h * 0.18}, {x0, cy + h * 0.18}},
                 c);
}

Rgba hpColour(int frame) {
  // From the last hundred (red) up through the layers of a tough fighter.
  static const Rgba colours[] = {{230, 40, 40, 255},   {255, 130, 30, 255}, {250, 210, 40, 255}, {80, 210, 60, 255},
                                 {40, 200, 190, 255},  {50, 120, 240, 255}, {140, 70, 230, 255}, {220, 60, 200, 255},
                                 {255, 110, 160, 255}, {255, 230, 140, 255}, {200, 210, 225, 255}, {255, 255, 255, 255}};
  // Frames past the end stay white and negative ones red. The limit 11 is the table's last index
  // and has to change with its length.
  return colours[std::clamp(frame, 0, 11)];
}

// Drawn at scale 3 from (50, 100) with its origin 24 rows down; these give art coordinates for
// the GUI points the HUD draws at, so each slot sits exactly under its bar.
double barX(double gui_x) { return (gui_x - 50) / 3; }
// The 24 makes room above the bar's origin: GUI row 133 becomes 33 / 3 + 24 = 35, and GUI row 28,
// the top of the portrait frame, becomes 0.
double barY(double gui_y) { return (gui_y - 100) / 3 + 24; }
Pt barPt(double gui_x, double gui_y) { return {barX(gui_x), barY(gui_y)}; }

// Erases a polygon from img by scaling alpha with the inverse of a mask: mask alpha 255 leaves 0,
// mask alpha 0 leaves the pixel as it was, and values between give a soft edge. Colour bytes are
// not changed. The mask has img's size, so the same index fits both.
void clearInside(Image& img, const std::vector<Pt>& pts) {
  Image mask(img.width, img.height);
  paint::polygon(mask, pts, kWhite);
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    img.rgba[i] = static_cast<uint8_t>(std::lround(img.rgba[i] * (1 - mask.rgba[i] / 255.0)));
}

// Frame 0 is the rim the HUD draws over its bars, with the bars' windows cut out; frame 1 the
// dark slots it draws under them.
void battleBar(Image& img, int f) {
  // Both frames are built from these two polygons, which keeps the slots of frame 1 lined up with
  // the openings of frame 0. In art pixels the hit-point window runs from (53, 35) to (203, 44).
  const std::vector<Pt> hp_window{barPt(209, 133), barPt(659, 133), barPt(659, 160), barPt(209, 160)};
  const std::vector<Pt> ki_window{barPt(210, 178), barPt(322, 178), barPt(311, 214), barPt(190, 214)};
  if (f == 1) {
    paint::polygon(img, hp_window, {6, 6, 14, 235});
    paint::polygon(img, ki_window, {6, 6, 14, 235});
    return;
  }
  const Rgba plate{16, 18, 34, 230}, rim{140, 170, 230, 255};
  // The plate under the pips and the hit points, the ki bar's ledge and the tech level's.
  paint::polygon(img, {barPt(180, 100), barPt(686, 100), barPt(664, 166), barPt(338, 166), barPt(326, 224),
                       barPt(176, 224)},
                 plate);
  paint::polygon(img, {barPt(180, 100), barPt(686, 100), barPt(684, 106), barPt(180, 106)}, paint::withAlpha(rim, 0.9));
  paint::roundRect(img, barX(52), barY(208), barX(200), barY(262), 2, plate);
  paint::roundRect(img, barX(52), barY(208), barX(200), barY(211), 1, paint::withAlpha(rim, 0.6));
  // Rims round the windows.
  paint::polygon(img, {barPt(203, 127), barPt(665, 127), barPt(665, 166), barPt(203, 166)}, rim);
  // Rims start as solid shapes that reach 6 GUI units, or 2 art pixels, beyond their windows at
  // the top and bottom; the cut below turns them into frames.
  paint::polygon(img, {barPt(203, 172), barPt(331, 172), barPt(318, 220), barPt(181, 220)}, rim);
  // The cut has to follow the plate and both rims, because it clears whatever is already there.
  // The portrait frame comes later and does not overlap either window.
  clearInside(img, hp_window);
  clearInside(img, ki_window);
  // The portrait's frame.
  paint::roundRect(img, barX(64), barY(28), barX(202), barY(162), 3, {200, 210, 235, 255});
  paint::roundRect(img, barX(70), barY(31), barX(196), barY(156), 2, kGold);
  paint::fillRect(img, barX(73), barY(34), barX(193), barY(153), {16, 18, 34, 255});
}

// The reserve card's panel: the card's seat, the tag sign, and (frame 0, the left card) the
// grooves of its hit-point and readiness bars. Drawn at scale 3 from (51, 301).
void reserveCard(Image& img, int f) {
  auto X = [](double gui_x) { return (gui_x - 51) / 3; };
  auto Y = [](double gui_y) { return (gui_y - 301) / 3; };
  paint::roundRect(img, X(90), Y(303), X(140), Y(330), 1, kGold);
  // The dark seat is inset by 3 GUI units, one art pixel, at the sides and bottom only; both
  // rectangles start at 303, so the top has no rim.
  paint::fillRect(img, X(93), Y(303), X(137), Y(327), kInk);
  // Two arrows, one each way: a member comes in, the other goes out.
  paint::polygon(img, {{X(148), Y(322)}, {X(158), Y(310)}, {X(168), Y(322)}}, kGold);
  // Each shaft runs 1 GUI unit into its arrowhead so that no gap shows. The shafts also overlap
  // each other between 326 and 330, where the blue one, painted later, wins.
  paint::fillRect(img, X(154), Y(321), X(162), Y(330), kGold);
  paint::polygon(img, {{X(148), Y(334)}, {X(158), Y(346)}, {X(168), Y(334)}}, {120, 200, 255, 255});
  paint::fillRect(img, X(154), Y(326), X(162), Y(335), {120, 200, 255, 255});
  if (f != 0) return;
  // Each groove is a light box with a dark one inset by 3 GUI units, leaving a rim one art pixel
  // wide. The lower groove is the same size, 11 units further left.
  paint::fillRect(img, X(182), Y(308), X(278), Y(327), {140, 170, 230, 255});
  paint::fillRect(img, X(185), Y(311), X(275), Y(324), {6, 6, 14, 255});
  paint::fillRect(img, X(171), Y(336), X(267), Y(355), {140, 170, 230, 255});
  paint::fillRect(img, X(174), Y(339), X(264), Y(352), {6, 6, 14, 255});
}

// One icon of the menu: battle, shop, trophy, laboratory, credits ... drawn in a cell.
void menuIcon(Image& img, int f, double s) {
  double c = s / 2;
  // The hue moves 30 degrees per frame, so frame 3 is at 90. The picture repeats after 12 frames
  // through f % 12.
  Rgba hue = paint::hsv(f * 360.0 / 12, 0.65, 0.95);
  paint::fillCircle(img, c, c, s * 0.46, paint::scaled(hue, 0.45));
  paint::ring(img, c, c, s * 0.44, 2, hue);
  switch (f % 12) {
    case 0:  // crossed fists: battle
      paint::capsule(img, s * 0.25, s * 0.75, s * 0.62, s * 0.38, 3, 3, kWhite);
      paint::capsule(img, s * 0.75, s * 0.75, s * 0.38, s * 0.38, 3, 3, kWhite);
      paint::fillCircle(img, s * 0.36, s * 0.34, s * 0.11, kWhite);
      paint::fillCircle(img, s * 0.64, s * 0.34, s * 0.11, kWhite);
      break;
    case 1:  // bag: shop
      paint::roundRect(img, s * 0.28, s * 0.4, s * 0.72, s * 0.78, 3, kGold);
      paint::ring(img, c, s * 0.38, s * 0.12, 2, kGold);
      break;
    case 2:  // cup: tournament
      paint::polygon(img, {{s * 0.3, s * 0.26}, {s * 0.7, s * 0.26}, {s * 0.6, s * 0.56}, {s * 0.4, s * 0.56}}, kGold);
      paint::fillRect(img, s * 0.46, s * 0.55, s * 0.54, s * 0.68, kGold);
      paint::fillRect(img, s * 0.36, s * 0.68, s * 0.64, s * 0.74, kGold);
      break;
    case 3:  // flask: laboratory
      paint::polygon(img, {{s * 0.44, s * 0.22}, {s * 0.56, s * 0.22}, {s * 0.56, s * 0.42}, {s * 0.72, s * 0.76},
                           {s * 0.28, s * 0.76}, {s * 0.44, s * 0.42}},
                     kWhite);
      // The liquid keeps just inside the glass: at height 0.6 s the flask's right wall is at about
      // 0.645 s and the liquid ends at 0.64 s.
      paint::polygon(img, {{s * 0.36, s * 0.6}, {s * 0.64, s * 0.6}, {s * 0.7, s * 0.74}, {s * 0.3, s * 0.74}}, {90, 240, 120, 255});
      break;
    case 4:  // scroll: credits and leaving
      paint::roundRect(img, s * 0.3, s * 0.26, s * 0.7, s * 0.74, 3, {245, 230, 200, 255});
      for (int i = 0; i < 3; ++i) paint::line(img, s * 0.38, s * (0.4 + i * 0.1), s * 0.62, s * (0.4 + i * 0.1), 1.2, kInk);
      break;
    case 5: star(img, c, c, s * 0.3, kGold); break;
    case 6:  // book
      paint::roundRect(img, s * 0.28, s * 0.28, s * 0.72, s * 0.72, 2, {200, 60, 60, 255});
      paint::fillRect(img, s * 0.34, s * 0.32, s * 0.4, s * 0.68, kWhite);
      break;
    case 7:  // map pin
      paint::fillCircle(img, c, s * 0.42, s * 0.16, {255, 90, 80, 255});
      paint::polygon(img, {{s * 0.38, s * 0.48}, {s * 0.62, s * 0.48}, {c, s * 0.76}}, {255, 90, 80, 255});
      paint::fillCircle(img, c, s * 0.42, s * 0.06, kWhite);
      break;
    case 8:  // cards
      paint::roundRect(img, s * 0.3, s * 0.3, s * 0.58, s * 0.72, 2, kWhite);
      paint::roundRect(img, s * 0.42, s * 0.26, s * 0.7, s * 0.68, 2, {120, 200, 255, 255});
      break;
    case 9:  // gear: options
      paint::ring(img, c, c, s * 0.16, s * 0.09, kWhite);
      for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        paint::line(img, c + std::cos(a) * s * 0.18, c + std::sin(a) * s * 0.18, c + std::cos(a) * s * 0.28,
                    c + std::sin(a) * s * 0.28, s * 0.08, kWhite);
      }
      break;
    case 10:  // person: profile
      paint::fillCircle(img, c, s * 0.38, s * 0.11, kWhite);
      paint::roundRect(img, s * 0.32, s * 0.52, s * 0.68, s * 0.74, s * 0.1, kWhite);
      break;
    default:  // tower
      paint::fillRect(img, s * 0.4, s * 0.3, s * 0.6, s * 0.74, kWhite);
      paint::polygon(img, {{s * 0.36, s * 0.32}, {c, s * 0.18}, {s * 0.64, s * 0.32}}, {255, 120, 90, 255});
      break;
  }
}

void statIcon(Image& img, int f, double s, GlyphSource& glyphs) {
  // ATK, DEF, KI, SPC and six more: a coloured badge with the stat's letter.
  static const char* letters[] = {"A", "D", "K", "S", "V", "R", "E", "C", "X", "U"};
  // Pairs with letters by index, so a new stat needs an entry in both tables and a new modulus in
  // the two lookups; frame 12 shows entry 2, K in yellow.
  static const Rgba colours[] = {{235, 70, 60, 255}, {70, 140, 240, 255}, {250, 200, 50, 255}, {180, 90, 240, 255},
                                 {60, 210, 120, 255}, {255, 140, 40, 255}, {250, 230, 90, 255}, {90, 230, 230, 255},
                                 {200, 200, 210, 255}, {255, 100, 180, 255}};
  double c = s / 2;
  paint::fillCircle(img, c, c, s * 0.47, kInk);
  paint::fillCircle(img, c, c, s * 0.4, colours[f % 10]);
  paintLabel(img, glyphs, letters[f % 10], 0, 0, s, s, kWhite, kWhite, kInk, 1);
}

void touchButton(Image& img, int f, double s, GlyphSource& glyphs) {
  // Frame order of the touch overlay: punch, block, ki, charge, rush, tech, transform.
  static const Rgba colours[] = {{230, 70, 60, 255}, {70, 130, 230, 255}, {250, 190, 40, 255}, {90, 210, 110, 255},
                                 {200, 200, 215, 255}, {160, 90, 240, 255}, {255, 215, 60, 255}};
  // The modulus must match both the colour table and the cases below, where frame 6 is the default
  // branch.
  Rgba col = colours[f % 7];
  double c = s / 2;
  paint::fillCircle(img, c, c + 2, s * 0.47, {0, 0, 0, 90});
  // Three offset discs give the button its height: the shadow 2 pixels down, the dark base in the
  // centre and the bright cap 1 pixel up, so more of the base shows below than above.
  paint::fillCircle(img, c, c, s * 0.46, paint::scaled(col, 0.55));
  paint::fillCircle(img, c, c - 1, s * 0.4, col);
  paint::fillEllipse(img, c, c - s * 0.2, s * 0.28, s * 0.12, paint::withAlpha(kWhite, 0.3));
  switch (f % 7) {
    case 0:  // fist
      paint::roundRect(img, c - s * 0.17, c - s * 0.14, c + s * 0.17, c + s * 0.16, s * 0.06, kWhite);
      for (int i = 0; i < 3; ++i) paint::line(img, c - s * 0.1 + i * s * 0.1, c - s * 0.14, c - s * 0.1 + i * s * 0.1, c - s * 0.02, 1.5, col);
      break;
    case 1:  // shield
      paint::polygon(img, {{c - s * 0.18, c - s * 0.18}, {c + s * 0.18, c - s * 0.18}, {c + s * 0.16, c + s * 0.05}, {c, c + s * 0.22},
                           {c - s * 0.16, c + s * 0.05}},
                     kWhite);
      break;
    case 2:  // ki ball
      paint::glow(img, c, c, s * 0.25, paint::withAlpha(kWhite, 0.9), 1.2);
      paint::fillCircle(img, c, c, s * 0.12, kWhite);
      break;
    case 3:  // charge: flame
      paint::polygon(img, {{c - s * 0.15, c + s * 0.18}, {c - s * 0.05, c - s * 0.22}, {c + s * 0.02, c - s * 0.05},
                           {c + s * 0.08, c - s * 0.25}, {c + s * 0.16, c + s * 0.18}},
                     kWhite);
      break;
    case 4: arrowRight(img, c - s * 0.2, c - s * 0.16, c + s * 0.22, c + s * 0.16, kWhite); break;
    case 5: paintLabel(img, glyphs, "T", c - s * 0.25, c - s * 0.25, c + s * 0.25, c + s * 0.25, kWhite, kWhite, kInk, 2); break;
    default: star(img, c, c, s * 0.22, kWhite); break;
  }
}

// Tests run from top to bottom and each branch ends in a return, so a new style needs its own
// return or it would also get the panel at the end.
void drawHud(Image& img, const ArtSpec& s, int f, GlyphSource& glyphs) {
  const std::string& st = s.style;
  double w = s.width, h = s.height;
  if (st == "battle_bar") {
    battleBar(img, f);
    return;
  }
  if (st == "hp_bar") {
    Rgba c = hpColour(f);
    paint::verticalGradient(img, 0, 0, w, h, paint::mix(c, kWhite, 0.35), paint::scaled(c, 0.7));
    paint::fillRect(img, 0, 1, w, 2, paint::withAlpha(kWhite, 0.5));
    return;
  }
  if (st == "ki_bar") {
    Rgba c = f == 0 ? Rgba{255, 70, 50, 255} : Rgba{70, 200, 255, 255};  // frame 0: rage mode
    paint::verticalGradient(img, 0, 0, w, h, paint::mix(c, kWhite, 0.45), paint::scaled(c, 0.65));
    // A stripe every 8 pixels, leaning 3 to the left on its way down: the first goes from x 4 to x
    // 1.
    for (int x = 4; x < s.width; x += 8) paint::line(img, x, 1, x - 3, h - 1, 1, paint::withAlpha(kWhite, 0.25));
    return;
  }
  if (st == "pip" || st == "pip_back") {
    // Filled pips are white so the HUD can tint each round of six.
    if (st == "pip") paint::roundRect(img, 0.5, 0.5, w - 0.5, h - 0.5, 1.5, kWhite);
    else {
      paint::roundRect(img, 0.5, 0.5, w - 0.5, h - 0.5, 1.5, {10, 10, 18, 255});
      paint::roundRect(img, 1.5, 1.5, w - 1.5, h - 1.5, 1, {70, 74, 96, 255});
    }
    return;
  }
  if (st == "digits") {
    paintLabel(img, glyphs, std::to_string(f % 10), 0, 0, w, h, {255, 250, 180, 255}, {255, 140, 30, 255}, kInk, 3);
    return;
  }
  if (st == "hits_text") {
    paintLabel(img, glyphs, "HITS", 0, 0, w, h, kWhite, {255, 210, 80, 255}, kInk, 2);
    return;
  }
  if (st == "ready") {
    paintLabel(img, glyphs, f == 0 ? "READY" : "FIGHT!", 0, 0, w, h, {255, 250, 190, 255}, {255, 120, 30, 255}, kInk, 3);
    return;
  }
  if (st == "selection_bar" || st == "select_bar" || st == "select_box" || st == "text_box" || st == "change_char" ||
      st == "board" || st == "window") {
    bool lit = st == "selection_bar" && f == 0;  // frame 0: the selected bar
    Rgba rim = lit ? kGold : Rgba{130, 150, 200, 255};
    Rgba fill = lit ? Rgba{70, 60, 120, 240} : kPanel;
    double r = std::min(w, h) * (st == "window" ? 0.06 : 0.25);
    // Corner and rim follow the shorter side: a 100 x 20 bar gets radius 5 and rim 1.6, a 300 x
    // 200 window radius 12 and rim 3. The max keeps the rim at one pixel or more on small pieces.
    double rim_w = std::max(1.0, std::min(w, h) * (st == "window" ? 0.015 : 0.08));
    panel(img, 0.5, 0.5, w - 0.5, h - 0.5, r, fill, rim, rim_w);
    // The panel must be down first, since the reserve card's parts are painted on top of it.
    if (st == "change_char") reserveCard(img, f);
    return;
  }
  if (st == "button") {
    Rgba c = f == 1 ? Rgba{255, 190, 50, 255} : Rgba{70, 110, 200, 255};  // frame 1: highlighted
    panel(img, 0.5, 0.5, w - 0.5, h - 0.5, h * 0.45, paint::scaled(c, 0.85), paint::mix(c, kWhite, 0.4), 2);
    return;
  }
  if (st == "touch_a" || st == "touch_b") {
    // These two styles show a fixed picture, punch or ki, whatever the frame; touch_actions takes
    // its picture from the frame number.
    touchButton(img, st == "touch_a" ? 0 : 2, w, glyphs);
    return;
  }
  if (st == "touch_actions") {
    touchButton(img, f, w, glyphs);
    return;
  }
  if (st == "pause") {
    paint::fillCircle(img, w / 2, h / 2, w * 0.46, {20, 20, 30, 200});
    paint::roundRect(img, w * 0.33, h * 0.28, w * 0.45, h * 0.72, 2, kWhite);
    paint::roundRect(img, w * 0.55, h * 0.28, w * 0.67, h * 0.72, 2, kWhite);
    return;
  }
  if (st == "joystick") {
    paint::fillCircle(img, w / 2, h / 2, w * 0.48, kWhite);
    return;
  }
  if (st == "confirm" || st == "cancel") {
    Rgba c = st == "confirm" ? Rgba{60, 190, 90, 255} : Rgba{210, 60, 60, 255};
    paint::fillCircle(img, w / 2, h / 2, w * 0.48, kInk);
    paint::fillCircle(img, w / 2, h / 2, w * 0.4, c);
    if (st == "confirm") {
      paint::line(img, w * 0.28, h * 0.52, w * 0.44, h * 0.68, w * 0.12, kWhite);
      // The second stroke starts where the first ends, at (0.44 w, 0.68 h), which closes the
      // tick's corner.
      paint::line(img, w * 0.44, h * 0.68, w * 0.72, h * 0.34, w * 0.12, kWhite);
    } else {
      // The back button: an arrow pointing left.
      paint::polygon(img, {{w * 0.22, h * 0.5}, {w * 0.48, h * 0.26}, {w * 0.48, h * 0.4}, {w * 0.76, h * 0.4},
                           {w * 0.76, h * 0.6}, {w * 0.48, h * 0.6}, {w * 0.48, h * 0.74}},
                     kWhite);
    }
    return;
  }
  if (st == "arrow" || st == "marker") {
    if (st == "arrow") arrowRight(img, w * 0.1, h * 0.2, w * 0.9, h * 0.8, kGold);
    else paint::polygon(img, {{w * 0.15, h * 0.2}, {w * 0.85, h * 0.2}, {w * 0.5, h * 0.85}}, {255, 80, 80, 255});
    paint::outline(img, kInk);
    return;
  }
  if (st == "youtube" || st == "discord") {
    // The two link icons of the credits: a play button, and a chat bubble with two eyes.
    const bool play = st == "youtube";
    paint::roundRect(img, 0.5, h * 0.15, w - 0.5, h * 0.85, h * 0.2, play ? Rgba{225, 40, 40, 255} : Rgba{88, 101, 242, 255});
    if (play) {
      paint::polygon(img, {{w * 0.4, h * 0.32}, {w * 0.68, h * 0.5}, {w * 0.4, h * 0.68}}, kWhite);
    } else {
      paint::fillCircle(img, w * 0.37, h * 0.5, w * 0.08, kWhite);
      paint::fillCircle(img, w * 0.63, h * 0.5, w * 0.08, kWhite);
    }
    paint::outline(img, kInk);
    return;
  }
  if (st == "star") {
    // Frame 0 a won star, frame 1 an empty one (the saga map's rating).
    star(img, w / 2, h / 2 + 1, w * 0.46, kInk);
    // The smaller star leaves the ink one showing as a rim. A star reaches r above its centre but
    // only about 0.81 r below it, so the centre sits one pixel lower than the middle of the cell.
    star(img, w / 2, h / 2 + 1, w * 0.36, f == 0 ? kGold : Rgba{80, 80, 100, 255});
    return;
  }
  if (st == "menu_icons") {
    menuIcon(img, f, std::min(w, h));
    return;
  }
  if (st == "stat_icons") {
    statIcon(img, f, std::min(w, h), glyphs);
    return;
  }
  if (st == "tech_level") {
    paint::fillCircle(img, w / 2, h / 2, w * 0.48, kInk);
    // The hue starts at 190 and drops 35 a level, so level 2 gets 120. The label is the frame
    // number itself.
    paint::fillCircle(img, w / 2, h / 2, w * 0.4, paint::hsv(190 - f * 35, 0.7, 0.95));
    paintLabel(img, glyphs, std::to_string(f), 0, 0, w, h, kWhite, kWhite, kInk, 1);
    return;
  }
  if (st == "capsule") {
    // Frame = capsule type: fighter, stage, saga, avatar.
    static const Rgba colours[] = {{240, 80, 70, 255}, {80, 190, 90, 255}, {80, 130, 240, 255}, {240, 190, 60, 255}};
    Rgba c = colours[f % 4];
    paint::capsule(img, w * 0.3, h * 0.5, w * 0.7, h * 0.5, h * 0.3, h * 0.3, kInk);
    paint::capsule(img, w * 0.3, h * 0.5, w * 0.7, h * 0.5, h * 0.26, h * 0.26, kWhite);
    // The coloured half goes over a complete white capsule; its rounded end reaches past the
    // middle by 0.26 h, so the join is curved rather than straight.
    paint::capsule(img, w * 0.3, h * 0.5, w * 0.5, h * 0.5, h * 0.26, h * 0.26, c);
    paint::fillEllipse(img, w * 0.4, h * 0.4, w * 0.1, h * 0.06, paint::withAlpha(kWhite, 0.6));
    return;
  }
  if (st == "coin") {
    paint::fillCircle(img, w / 2, h / 2, w * 0.46, {170, 110, 20, 255});
    paint::fillCircle(img, w / 2, h / 2, w * 0.38, kGold);
    paint::fillRect(img, w * 0.45, h * 0.3, w * 0.55, h * 0.7, {200, 140, 30, 255});
    return;
  }
  if (st == "lock") {
    paint::ring(img, w / 2, h * 0.4, w * 0.26, w * 0.1, {200, 200, 210, 255});
    // The body covers the part of the ring below 0.42 h, which leaves the upper arc as the
    // shackle.
    paint::roundRect(img, w * 0.15, h * 0.42, w * 0.85, h * 0.95, 3, kGold);
    paint::fillCircle(img, w / 2, h * 0.65, w * 0.08, kInk);
    paint::outline(img, kInk);
    return;
  }
  if (st == "alert") {
    paint::polygon(img, {{w / 2, h * 0.08}, {w * 0.95, h * 0.9}, {w * 0.05, h * 0.9}}, kInk);
    paint::polygon(img, {{w / 2, h * 0.2}, {w * 0.84, h * 0.84}, {w * 0.16, h * 0.84}}, kGold);
    paintLabel(img, glyphs, "!", w * 0.3, h * 0.35, w * 0.7, h * 0.84, kInk, kInk, {0, 0, 0, 0}, 0);
    return;
  }
  if (st == "time_box") {
    // The clock's plate; the HUD writes the seconds over its left part.
    paint::roundRect(img, 0.5, 0.5, w - 0.5, h - 0.5, 2.5, {200, 210, 235, 255});
    paint::roundRect(img, 1.5, 1.5, w - 1.5, h - 1.5, 1.5, {22, 26, 48, 245});
    paint::fillRect(img, 2, 2, w - 2, h * 0.4, paint::withAlpha(kWhite, 0.08));
    return;
  }
  if (st == "thunder") {
    // f % 2 switches the alpha between 0.6 on even frames and 1.0 on odd ones, so the bolt
    // flashes.
    paint::polygon(img, {{w * 0.55, 0}, {w * 0.2, h * 0.55}, {w * 0.48, h * 0.55}, {w * 0.35, h}, {w * 0.8, h * 0.4},
                         {w * 0.52, h * 0.4}, {w * 0.7, 0}},
                   paint::withAlpha({255, 240, 120, 255}, 0.6 + 0.4 * (f % 2)));
    return;
  }
  if (st == "stunned" || st == "confused") {
    // Little stars (or question marks) circling over a head.
    for (int k = 0; k < 3; ++k) {
      // Three marks stand 120 degrees apart and move 30 degrees a frame. After 4 frames each has
      // reached the place of the next, so the picture repeats every 4 frames.
      double a = 2 * kPi * (k / 3.0 + f / 12.0);
      double x = w / 2 + std::cos(a) * w * 0.35, y = h * 0.5 + std::sin(a) * h * 0.2;
      if (st == "stunned") star(img, x, y, h * 0.22, kGold);
      else paintLabel(img, glyphs, "?", x - h * 0.3, y - h * 0.35, x + h * 0.3, y + h * 0.35, kWhite, kWhite, kInk, 1);
    }
    return;
  }
  if (st == "ball_icon") {
    paint::fillCircle(img, w / 2, h / 2, w * 0.46, {230, 120, 30, 255});
    paint::fillCircle(img, w * 0.42, h * 0.42, w * 0.2, {255, 200, 120, 255});
    star(img, w / 2, h * 0.55, w * 0.14, {200, 30, 30, 255});
    return;
  }
  if (st == "empty_card" || st == "empty") {
    paint::roundRect(img, 0.5, 0.5, w - 0.5, h - 0.5, 3, {40, 44, 60, 255});
    paint::roundRect(img, 2, 2, w - 2, h - 2, 2, {70, 76, 100, 255});
    if (st == "empty_card") paintLabel(img, glyphs, "?", 0, 0, w, h, {150, 156, 180, 255}, {150, 156, 180, 255}, kInk, 1);
    return;
  }
  if (st == "card_highlight") {
    // Paints a solid card first; the loops then set alpha to 0 from pixel 3 inwards on each side,
    // leaving a rim 3 pixels wide. They write the bytes directly: x = 3, y = 3 in a frame 40 wide
    // is byte (120 + 3) * 4 + 3 = 495. A frame of 6 pixels or less either way stays solid.
    paint::roundRect(img, 0, 0, w, h, 4, kGold);
    // The inside is cut out: only the rim shows over the card.
    for (int y = 3; y < s.height - 3; ++y)
      for (int x = 3; x < s.width - 3; ++x) img.rgba[(static_cast<size_t>(y) * s.width + x) * 4 + 3] = 0;
    return;
  }
  // Reached by a style that none of the tests above matched.
  panel(img, 0.5, 0.5, w - 0.5, h - 0.5, 3, kPanel, {130, 150, 200, 255}, 1.5);
}

}  // namespace

std::vector<Image> drawHudFrames(const ArtSpec& spec, GlyphSource& glyphs) {
  std::vector<Image> frames = blankFrames(spec);
  for (int f = 0; f < spec.frames; ++f) drawHud(frames[f], spec, f, glyphs);
  return frames;
}

}  // namespace content
