// Battle HUD and interface pieces: bars, frames, buttons, icons, arrows, text boxes and digits.
// Layouts follow where the HUD draws them: the battle bar's slots sit under the hit-point and
// ki bars the HUD stretches over it (at scale 3 from (50, 100)).
#include <algorithm>
#include <cmath>

#include "platform/art_gen.h"
#include "platform/mathutil.h"

namespace platform {
namespace {

using paint::Pt;
using paint::Rgba;
using paint::kWhite;

const Rgba kInk{20, 18, 32, 255};
// Slightly see-through on its own, but panel() lays it over an opaque rim, so there the result
// stays opaque and takes about 8% of the rim's colour (1 - 235/255).
const Rgba kPanel{28, 34, 58, 235};
const Rgba kGold{255, 206, 70, 255};

// Layers three rounded rectangles: the whole shape in the rim colour, the fill inset by rim_w on
// each side, then a faint band. The rim is simply what the fill leaves uncovered, so the order
// matters. The inner radius shrinks by rim_w to keep the border even around the corners: r 18 with
// a rim of 2 gives 16. It stops at 0 when the rim is wider than the radius.
void panel(Image& img, double x0, double y0, double x1, double y1, double r, Rgba fill, Rgba rim, double rim_w) {
  paint::roundRect(img, x0, y0, x1, y1, r, rim);
  paint::roundRect(img, x0 + rim_w, y0 + rim_w, x1 - rim_w, y1 - rim_w, std::max(0.0, r - rim_w), fill);
  // A light band along the top for a little depth.
  paint::roundRect(img, x0 + rim_w + 1, y0 + rim_w + 1, x1 - rim_w - 1, y0 + (y1 - y0) * 0.35, std::max(0.0, r - rim_w - 1),
                   paint::withAlpha(kWhite, 0.12));
}

// Builds a five-pointed star from ten corners, 36 degrees apart, that alternate between the full
// radius and 0.45 of it.
void star(Image& img, double cx, double cy, double r, Rgba c) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    // Starting at -90 degrees puts the first point straight up, because y grows downwards. Even i
    // are tips and odd i are notches: i = 0 lands on (cx, cy - r), i = 1 at -54 degrees and 0.45
    // r.
    double a = -kPi / 2 + i * kPi / 5, q = (i % 2 ? 0.45 : 1.0) * r;
    pts.push_back({cx + std::cos(a) * q, cy + std::sin(a) * q});
  }
  paint::polygon(img, pts, c);
}

// Fills the given box with one seven-corner arrow. The shaft takes the middle 36% of the height
// and the first 55% of the width; the head then spans the full height and narrows to (x1, cy). A
// box of 100 x 50 at the origin has its shaft from y 16 to 34 and its head from x 55.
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
  // Clamped, not wrapped: frame 15 stays white like frame 11, where a modulo would bring it back
  // to a low-health colour. The upper bound must follow the length of the table.
  return colours[std::clamp(frame, 0, 11)];
}

// One icon of the menu: battle, shop, trophy, laboratory, credits ... drawn in a cell.
void menuIcon(Image& img, int f, double s) {
  // Almost all positions below are fractions of the cell size s, so the icon scales with it;
  // corner radii and thin line widths given as plain numbers stay in pixels.
  double c = s / 2;
  // Each frame moves the hue by 30 degrees, so frame 4 has hue 120, green. f needs no modulo here
  // because hsv() wraps the angle, in step with the f % 12 of the switch.
  Rgba hue = paint::hsv(f * 360.0 / 12, 0.65, 0.95);
  paint::fillCircle(img, c, c, s * 0.46, paint::scaled(hue, 0.45));
  paint::ring(img, c, c, s * 0.44, 2, hue);
  switch (f % 12) {
    case 0:  // crossed fists: battle
      // The two forearms cross at the centre of the cell, and each fist is a disc over the upper
      // end of one of them.
      paint::capsule(img, s * 0.25, s * 0.75, s * 0.62, s * 0.38, 3, 3, kWhite);
      paint::capsule(img, s * 0.75, s * 0.75, s * 0.38, s * 0.38, 3, 3, kWhite);
      paint::fillCircle(img, s * 0.36, s * 0.34, s * 0.11, kWhite);
      paint::fillCircle(img, s * 0.64, s * 0.34, s * 0.11, kWhite);
      break;
    case 1:  // bag: shop
      paint::roundRect(img, s * 0.28, s * 0.4, s * 0.72, s * 0.78, 3, kGold);
      // The ring's lower half falls on the bag in the same gold and vanishes into it, so only the
      // upper arch shows as a handle.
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
      // The liquid stays just inside the sloping glass, which leaves a thin white wall: at y = 0.6
      // s the flask reaches x = 0.645 s and the liquid 0.64 s. Change both polygons together.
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
      // Painted second, so this card overlaps the white one and hides part of it.
      paint::roundRect(img, s * 0.42, s * 0.26, s * 0.7, s * 0.68, 2, {120, 200, 255, 255});
      break;
    case 9:  // gear: options
      paint::ring(img, c, c, s * 0.16, s * 0.09, kWhite);
      // Eight teeth, 45 degrees apart. They start at 0.18 s, inside the ring's outer edge at 0.205
      // s, so no gap opens between tooth and wheel.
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
    // Reached by f % 12 == 11, the last icon of the cycle.
    default:  // tower
      paint::fillRect(img, s * 0.4, s * 0.3, s * 0.6, s * 0.74, kWhite);
      paint::polygon(img, {{s * 0.36, s * 0.32}, {c, s * 0.18}, {s * 0.64, s * 0.32}}, {255, 120, 90, 255});
      break;
  }
}

// The same f % 10 picks the letter and the colour, so both tables need ten entries in the same
// order; frame 10 repeats frame 0.
void statIcon(Image& img, int f, double s, GlyphSource& glyphs) {
  // ATK, DEF, KI, SPC and six more: a coloured badge with the stat's letter.
  static const char* letters[] = {"A", "D", "K", "S", "V", "R", "E", "C", "X", "U"};
  static const Rgba colours[] = {{235, 70, 60, 255}, {70, 140, 240, 255}, {250, 200, 50, 255}, {180, 90, 240, 255},
                                 {60, 210, 120, 255}, {255, 140, 40, 255}, {250, 230, 90, 255}, {90, 230, 230, 255},
                                 {200, 200, 210, 255}, {255, 100, 180, 255}};
  double c = s / 2;
  paint::fillCircle(img, c, c, s * 0.47, kInk);
  // Smaller than the ink disc below it, which leaves a dark rim 0.07 s wide.
  paint::fillCircle(img, c, c, s * 0.4, colours[f % 10]);
  paintLabel(img, glyphs, letters[f % 10], 0, 0, s, s, kWhite, kWhite, kInk, 1);
}

// Draws a round button from back to front and then the symbol of its action. f wraps at 7, the
// length of the colour table, and the switch has to keep the same order as that table.
void touchButton(Image& img, int f, double s, GlyphSource& glyphs) {
  // Frame order of the touch overlay: punch, block, ki, charge, rush, tech, transform.
  static const Rgba colours[] = {{230, 70, 60, 255}, {70, 130, 230, 255}, {250, 190, 40, 255}, {90, 210, 110, 255},
                                 {200, 200, 215, 255}, {160, 90, 240, 255}, {255, 215, 60, 255}};
  Rgba col = colours[f % 7];
  double c = s / 2;
  // The shadow sits 2 pixels low and the face 1 pixel high; together with the darker rim between
  // them and the pale ellipse on top, this makes the button look raised.
  paint::fillCircle(img, c, c + 2, s * 0.47, {0, 0, 0, 90});
  paint::fillCircle(img, c, c, s * 0.46, paint::scaled(col, 0.55));
  paint::fillCircle(img, c, c - 1, s * 0.4, col);
  paint::fillEllipse(img, c, c - s * 0.2, s * 0.28, s * 0.12, paint::withAlpha(kWhite, 0.3));
  switch (f % 7) {
    case 0:  // fist
      paint::roundRect(img, c - s * 0.17, c - s * 0.14, c + s * 0.17, c + s * 0.16, s * 0.06, kWhite);
      // The finger gaps are lines in the button's own colour over the white fist, at c - 0.1 s, c
      // and c + 0.1 s.
      for (int i = 0; i < 3; ++i) paint::line(img, c - s * 0.1 + i * s * 0.1, c - s * 0.14, c - s * 0.1 + i * s * 0.1, c - s * 0.02, 1.5, col);
      break;
    case 1:  // shield
      paint::polygon(img, {{c - s * 0.18, c - s * 0.18}, {c + s * 0.18, c - s * 0.18}, {c + s * 0.16, c + s * 0.05}, {c, c + s * 0.22},
                           {c - s * 0.16, c + s * 0.05}},
                     kWhite);
      break;
    case 2:  // ki ball
      // The soft halo goes down first, then the solid core covers its bright middle.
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

// Draws one frame by its style name. Each branch paints the whole picture and returns, so at most
// one applies, and the frame number f means something different in each. The image is expected to
// be blank, since the shapes blend over whatever is already there. Most sizes are fractions of w
// and h; the battle bar uses fixed pixels.
void drawHud(Image& img, const ArtSpec& s, int f, GlyphSource& glyphs) {
  const std::string& st = s.style;
  double w = s.width, h = s.height;
  if (st == "battle_bar") {
    // Portrait ring on the left, the hit-point slot and the slanted ki slot beside it.
    paint::polygon(img, {{20, 2}, {w - 4, 2}, {w - 10, 23}, {20, 23}}, {16, 18, 34, 220});
    paint::polygon(img, {{20, 2}, {w - 4, 2}, {w - 5, 5}, {20, 5}}, paint::withAlpha({140, 170, 230, 255}, 0.9));
    // The hit-point slot. With the scale and position given at the top of the file, it covers x
    // 203 to 665 and y 128.5 to 164.5 on screen (50 + 51 * 3, 100 + 9.5 * 3 and so on), so it
    // cannot move without the bar that is stretched over it.
    paint::fillRect(img, 51, 9.5, 205, 21.5, {6, 6, 12, 255});
    // The ki slot leans: its top edge lies 4 pixels further right than its bottom edge. The dark
    // polygon inside it follows nearly the same slope.
    paint::polygon(img, {{44, 24}, {95, 24}, {91, 40}, {40, 40}}, {16, 18, 34, 230});
    paint::polygon(img, {{46, 25.5}, {92.5, 25.5}, {89.5, 38.5}, {42.5, 38.5}}, {6, 6, 12, 255});
    // Painted after the bars because their left ends, from x = 20, must disappear behind this
    // disc, which reaches to x = 42.5.
    paint::fillCircle(img, 22, 21, 20.5, {200, 210, 235, 255});
    paint::fillCircle(img, 22, 21, 18, {16, 18, 34, 255});
    paint::ring(img, 22, 21, 16.5, 1.2, kGold);
    return;
  }
  if (st == "hp_bar") {
    Rgba c = hpColour(f);
    // Runs from a tint 35% towards white down to 70% brightness. For the red of frame 0 that is
    // from about (239, 115, 115) to (161, 28, 28).
    paint::verticalGradient(img, 0, 0, w, h, paint::mix(c, kWhite, 0.35), paint::scaled(c, 0.7));
    paint::fillRect(img, 0, 1, w, 2, paint::withAlpha(kWhite, 0.5));
    return;
  }
  if (st == "ki_bar") {
    Rgba c = f == 0 ? Rgba{255, 70, 50, 255} : Rgba{70, 200, 255, 255};  // frame 0: rage mode
    paint::verticalGradient(img, 0, 0, w, h, paint::mix(c, kWhite, 0.45), paint::scaled(c, 0.65));
    // Faint slanted hatching every 8 pixels. Starting at x = 4 keeps the first line's lower end, 3
    // pixels to the left, inside the image.
    for (int x = 4; x < s.width; x += 8) paint::line(img, x, 1, x - 3, h - 1, 1, paint::withAlpha(kWhite, 0.25));
    return;
  }
  if (st == "pip" || st == "pip_back") {
    // Filled pips are white so the HUD can tint each round of six.
    if (st == "pip") paint::roundRect(img, 0.5, 0.5, w - 0.5, h - 0.5, 1.5, kWhite);
    else {
      // A dark plate with a grey one inset by a pixel, which gives the empty pip a border.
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
    // Only the selection bar has a lit state; the other styles of this group look the same in
    // every frame.
    bool lit = st == "selection_bar" && f == 0;  // frame 0: the selected bar
    Rgba rim = lit ? kGold : Rgba{130, 150, 200, 255};
    Rgba fill = lit ? Rgba{70, 60, 120, 240} : kPanel;
    // Radius and rim follow the shorter side. A window is much larger than a bar, so it takes
    // smaller shares: a bar 40 high gets radius 10 and rim 3.2, a window 200 high gets 12 and 3,
    // where the bar's share would give a rim of 16.
    double r = std::min(w, h) * (st == "window" ? 0.06 : 0.25);
    // At least one pixel, so that the rim of a very small box does not fade away.
    double rim_w = std::max(1.0, std::min(w, h) * (st == "window" ? 0.015 : 0.08));
    panel(img, 0.5, 0.5, w - 0.5, h - 0.5, r, fill, rim, rim_w);
    // Placed from the right edge in units of the height, so the arrow keeps its shape on a box of
    // any width: at 100 x 20 it spans x 82 to 97 and y 4 to 16.
    if (st == "change_char") arrowRight(img, w - h * 0.9, h * 0.2, w - h * 0.15, h * 0.8, kGold);
    return;
  }
  if (st == "button") {
    Rgba c = f == 1 ? Rgba{255, 190, 50, 255} : Rgba{70, 110, 200, 255};  // frame 1: highlighted
    // A radius of 0.45 h rounds the ends almost to half circles.
    panel(img, 0.5, 0.5, w - 0.5, h - 0.5, h * 0.45, paint::scaled(c, 0.85), paint::mix(c, kWhite, 0.4), 2);
    return;
  }
  if (st == "touch_a" || st == "touch_b") {
    // These two styles reuse the fist (0) and the ki ball (2) of the action buttons and ignore f.
    // Only the width is passed on, so the cell should be square.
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
      // The two strokes of the tick share the point (0.44 w, 0.68 h), where their round ends close
      // the joint.
      paint::line(img, w * 0.28, h * 0.52, w * 0.44, h * 0.68, w * 0.12, kWhite);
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
    // Has to come last, since the rim is derived from the alpha of everything drawn before it. The
    // margin around the shape leaves the rim room inside the image.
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
    // The smaller star leaves the ink one showing as a border. Both centres are a pixel low, which
    // helps to balance a star whose lower tips reach only 0.81 r below its centre.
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
    // The hue falls by 35 degrees a level: 190 (cyan) at 0, 85 (green) at 3, 15 (orange) at 5.
    // From level 6 the angle is negative and hsv() wraps it, so -20 becomes 340.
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
    // Colours the left half over the white body. Its right end is round too, so the colour bulges
    // past the middle: in a 20 x 20 cell it ends at x = 15.2, while the white ends at 19.2.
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
    // The shackle is a full ring; the body drawn next covers its lower part and leaves the arch.
    paint::ring(img, w / 2, h * 0.4, w * 0.26, w * 0.1, {200, 200, 210, 255});
    paint::roundRect(img, w * 0.15, h * 0.42, w * 0.85, h * 0.95, 3, kGold);
    paint::fillCircle(img, w / 2, h * 0.65, w * 0.08, kInk);
    paint::outline(img, kInk);
    return;
  }
  if (st == "alert") {
    paint::polygon(img, {{w / 2, h * 0.08}, {w * 0.95, h * 0.9}, {w * 0.05, h * 0.9}}, kInk);
    // Inset within the ink triangle, so the difference between the two forms the border.
    paint::polygon(img, {{w / 2, h * 0.2}, {w * 0.84, h * 0.84}, {w * 0.16, h * 0.84}}, kGold);
    paintLabel(img, glyphs, "!", w * 0.3, h * 0.35, w * 0.7, h * 0.84, kInk, kInk, {0, 0, 0, 0}, 0);
    return;
  }
  if (st == "clock") {
    paint::fillCircle(img, w / 2, h / 2, h * 0.48, kInk);
    paint::fillCircle(img, w / 2, h / 2, h * 0.38, kWhite);
    paint::line(img, w / 2, h / 2, w / 2, h * 0.2, 1, kInk);
    paint::line(img, w / 2, h / 2, w * 0.68, h / 2, 1, kInk);
    return;
  }
  if (st == "thunder") {
    // Flickers between 60% opacity on even frames (alpha 153) and full opacity on odd ones.
    paint::polygon(img, {{w * 0.55, 0}, {w * 0.2, h * 0.55}, {w * 0.48, h * 0.55}, {w * 0.35, h}, {w * 0.8, h * 0.4},
                         {w * 0.52, h * 0.4}, {w * 0.7, 0}},
                   paint::withAlpha({255, 240, 120, 255}, 0.6 + 0.4 * (f % 2)));
    return;
  }
  if (st == "stunned" || st == "confused") {
    // Little stars (or question marks) circling over a head.
    for (int k = 0; k < 3; ++k) {
      // The three marks stand 120 degrees apart and turn by 30 degrees a frame. After 4 frames
      // each has reached the place of the next, so a frame count that is a multiple of 4 loops
      // without a jump.
      double a = 2 * kPi * (k / 3.0 + f / 12.0);
      // A wide, flat ellipse, so the circle seems to be seen from the side.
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
    // A solid plate first; then the loops clear the alpha of all but a 3-pixel border. They write
    // the bytes directly because blend() returns early on a transparent colour and cannot erase.
    // An image 6 pixels or less in either direction has no inside to clear and stays solid.
    paint::roundRect(img, 0, 0, w, h, 4, kGold);
    // The inside is cut out: only the rim shows over the card.
    for (int y = 3; y < s.height - 3; ++y)
      for (int x = 3; x < s.width - 3; ++x) img.rgba[(static_cast<size_t>(y) * s.width + x) * 4 + 3] = 0;
    return;
  }
  // A style that matches no branch ends here, so a misspelt name shows up as a plain panel and not
  // as an empty image.
  panel(img, 0.5, 0.5, w - 0.5, h - 0.5, 3, kPanel, {130, 150, 200, 255}, 1.5);
}

}  // namespace

// Draws each frame on its own blank image with the same spec, so frames differ only through f.
// blankFrames() has to return at least spec.frames images, as the loop indexes them by that count.
std::vector<Image> drawHudFrames(const ArtSpec& spec, GlyphSource& glyphs) {
  std::vector<Image> frames = blankFrames(spec);
  for (int f = 0; f < spec.frames; ++f) drawHud(frames[f], spec, f, glyphs);
  return frames;
}

}  // namespace platform
