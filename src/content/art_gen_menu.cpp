// Screen art: title banner and logo, headers, avatars and portraits, saga cards, trophies and
// the boss pieces of the unfinished minigame.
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

const Rgba kInk{20, 18, 32, 255};
const Rgba kGold{255, 206, 70, 255};

// Paints every second one of n equal wedges around the centre, so 24 gives twelve 15-degree rays
// with gaps of the same width. An odd n would put the last painted wedge right beside the first,
// so n should be even.
void rays(Image& img, double cx, double cy, double r, int n, Rgba c) {
  for (int k = 0; k < n; k += 2) {
    double a0 = k * 2 * kPi / n, a1 = (k + 1) * 2 * kPi / n;
    paint::polygon(img, {{cx, cy}, {cx + std::cos(a0) * r, cy + std::sin(a0) * r}, {cx + std::cos(a1) * r, cy + std::sin(a1) * r}}, c);
  }
}

// The gold bars come first and the one-unit ink border goes over their outer edge, so t must
// exceed 1 for gold to show: 1.5 leaves half a unit. Where bars cross, the later side bars win the
// corners.
void goldFrame(Image& img, double w, double h, double t) {
  paint::fillRect(img, 0, 0, w, t, kGold);
  paint::fillRect(img, 0, h - t, w, h, paint::scaled(kGold, 0.7));
  paint::fillRect(img, 0, 0, t, h, paint::scaled(kGold, 0.85));
  paint::fillRect(img, w - t, 0, w, h, paint::scaled(kGold, 0.8));
  paint::fillRect(img, 0, 0, w, 1, kInk);
  paint::fillRect(img, 0, h - 1, w, h, kInk);
  paint::fillRect(img, 0, 0, 1, h, kInk);
  paint::fillRect(img, w - 1, 0, w, h, kInk);
}

// Picks one branch by style, which paints the picture and returns. The frame number f changes only
// the avatars, the tournament emblem and the boss head; the other styles repeat the same picture
// in each frame.
void drawMenu(Image& img, const ArtSpec& s, int f, GlyphSource& glyphs, const FighterLooks& looks) {
  double w = s.width, h = s.height;
  const std::string& st = s.style;
  if (st == "title_banner" || st == "start_screen") {
    paint::verticalGradient(img, 0, 0, w, h, {30, 40, 110, 255}, {250, 140, 60, 255});
    rays(img, w / 2, h * 0.55, w, 24, paint::withAlpha({255, 230, 160, 255}, 0.18));
    paint::glow(img, w / 2, h * 0.55, h * 0.5, paint::withAlpha({255, 240, 200, 255}, 0.6), 1.5);
    // Two fighters facing off in silhouette on a cliff.
    paint::polygon(img, {{0, h}, {0, h * 0.82}, {w * 0.3, h * 0.78}, {w * 0.5, h * 0.86}, {w * 0.75, h * 0.76}, {w, h * 0.8}, {w, h}},
                   {30, 20, 40, 255});
    FighterLook a = looks.look("title_left"), b = looks.look("title_right");
    // Each fighter gets a full-size layer of its own, so the right one can be flipped without
    // flipping the left one or the backdrop. Both are posed at 0.32 of the width; the flip carries
    // the second to about 0.68.
    Image left(s.width, s.height), right(s.width, s.height);
    double zoom = h / 160;
    drawPoseFrameZoomed(left, a, poseFor("p1", 2, 4), w * 0.32, h * 0.6, zoom);
    drawPoseFrameZoomed(right, b, poseFor("block", 0, 2), w * 0.32, h * 0.6, zoom);
    // The right one faces left: mirror it.
    Image mirrored(s.width, s.height);
    // Column x takes its pixel from column width - 1 - x, so in a 320-wide picture column 0 reads
    // 319. The four bytes of a pixel keep their order, or the colours would change.
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        for (int c = 0; c < 4; ++c)
          mirrored.rgba[(static_cast<size_t>(y) * s.width + x) * 4 + c] = right.rgba[(static_cast<size_t>(y) * s.width + (s.width - 1 - x)) * 4 + c];
    paint::blit(img, left, 0, 0);
    paint::blit(img, mirrored, 0, 0);
    if (st == "start_screen") paintLabel(img, glyphs, "KI FIGHTERS", w * 0.1, h * 0.05, w * 0.9, h * 0.25, kWhite, kGold, kInk, 2);
    return;
  }
  if (st == "logo") {
    paint::glow(img, w / 2, h / 2, w * 0.45, paint::withAlpha({255, 200, 80, 255}, 0.5), 1.5);
    paint::roundRect(img, w * 0.06, h * 0.18, w * 0.94, h * 0.82, h * 0.2, paint::withAlpha(kInk, 0.85));
    paint::ring(img, w * 0.16, h / 2, h * 0.22, 5, kGold);
    paint::fillCircle(img, w * 0.16, h / 2, h * 0.12, {255, 150, 40, 255});
    paintLabel(img, glyphs, "KI FIGHTERS", w * 0.27, h * 0.22, w * 0.92, h * 0.78, {255, 250, 200, 255}, {255, 120, 30, 255}, kInk, 4);
    return;
  }
  if (st == "cloud_header" || st == "map_header") {
    Rgba c = st == "cloud_header" ? Rgba{250, 250, 255, 235} : Rgba{60, 80, 140, 235};
    for (int k = 0; k < 7; ++k)
      paint::fillEllipse(img, w * (0.08 + k * 0.14), h * (0.55 + 0.1 * std::sin(k * 1.7)), w * 0.1, h * 0.42, c);
    // The seven puffs are centred from 0.08 to 0.92 of the width; this bar fills the gaps below
    // their middles and gives the cloud a flat foot.
    paint::fillRect(img, w * 0.06, h * 0.5, w * 0.94, h * 0.95, c);
    paint::fillRect(img, w * 0.06, h * 0.9, w * 0.94, h * 0.96, paint::withAlpha(kInk, 0.3));
    return;
  }
  if (st == "avatars") {
    // Every avatar its own person: a family of its own, spread like the roster's.
    FighterLookSpec who;
    // The first letter turns fastest: frame 0 is "avataraa", 25 is "avatarza" and 26 is
    // "avatarab". Both stay lowercase letters up to frame 675.
    who.family = "avatar" + std::string(1, static_cast<char>('a' + f % 26)) + std::string(1, static_cast<char>('a' + f / 26));
    who.variant = f * 7 + 3;
    who.aura_colour = f % 5 == 4 ? 65535 : 0xFFFFFF;
    FighterLook look = makeFighterLook(who.family, &who);
    // The result replaces img, so the gold frame has to be drawn after it. The backdrop hue moves
    // on by 47 for each avatar to keep neighbours apart.
    img = drawBust(look, s.width, s.height, paint::hsv(f * 47.0, 0.5, 0.7));
    goldFrame(img, w, h, 1.5);
    return;
  }
  if (st == "bust") {
    FighterLook look = looks.look(s.subject);
    img = drawBust(look, s.width, s.height, paint::scaled(paint::mix(look.primary, look.aura, 0.4), 0.9));
    return;
  }
  if (st == "saga") {
    // A card: the saga's own colour, its villain's bust, a gold rim and a title band.
    uint64_t seed = paint::hashName(s.subject);
    Rgba c = paint::hsv(paint::unit(seed, 1) * 360, 0.6, 0.75);
    paint::verticalGradient(img, 0, 0, w, h, paint::scaled(c, 1.2), paint::scaled(c, 0.4));
    rays(img, w / 2, h * 0.45, h, 16, paint::withAlpha(kWhite, 0.12));
    // The clear backdrop lets the gradient and rays show around the bust. On a card 100 high the
    // bust fills rows 6 to 83 and the band starts at 80, hiding the bust's cut lower edge.
    Image bust = drawBust(looks.look(s.subject), s.width, static_cast<int>(h * 0.78), {0, 0, 0, 0});
    paint::blit(img, bust, 0, static_cast<int>(h * 0.06));
    paint::fillRect(img, 0, h * 0.8, w, h, paint::withAlpha(kInk, 0.85));
    // Comes last so that bust and band cannot cover the rim, which is 4% of the width but at least
    // 2: a 40-wide card gets 2, a 200-wide one 8.
    goldFrame(img, w, h, std::max(2.0, w * 0.04));
    return;
  }
  if (st == "trophy") {
    paint::polygon(img, {{w * 0.15, h * 0.1}, {w * 0.85, h * 0.1}, {w * 0.7, h * 0.5}, {w * 0.3, h * 0.5}}, kGold);
    paint::ring(img, w * 0.15, h * 0.25, w * 0.12, 3, kGold);
    paint::ring(img, w * 0.85, h * 0.25, w * 0.12, 3, kGold);
    paint::fillRect(img, w * 0.44, h * 0.5, w * 0.56, h * 0.75, paint::scaled(kGold, 0.8));
    paint::fillRect(img, w * 0.25, h * 0.75, w * 0.75, h * 0.9, {120, 70, 40, 255});
    paint::outline(img, kInk);
    return;
  }
  if (st == "tournament_emblem") {
    paint::fillCircle(img, w / 2, h / 2, h * 0.45, f == 0 ? kGold : Rgba{220, 60, 60, 255});
    paint::fillCircle(img, w / 2, h / 2, h * 0.36, kInk);
    paintLabel(img, glyphs, "VS", w * 0.3, h * 0.2, w * 0.7, h * 0.8, kWhite, kGold, kInk, 1);
    return;
  }
  if (st == "tower_tile") {
    paint::fillRect(img, w * 0.1, 0, w * 0.9, h, {150, 140, 130, 255});
    // Courses are 16 high and every second one starts 16 further right, half of the 32 between
    // joints. The pattern repeats after 32 rows, so tiles stack without a break if the height is a
    // multiple of 32.
    for (int y = 0; y < s.height; y += 16) {
      paint::fillRect(img, w * 0.1, y, w * 0.9, y + 1, {110, 100, 94, 255});
      for (double x = w * 0.1 + ((y / 16) % 2) * 16; x < w * 0.9; x += 32) paint::fillRect(img, x, y, x + 1, y + 16, {110, 100, 94, 255});
    }
    paint::fillRect(img, w * 0.1, 0, w * 0.14, h, {90, 84, 80, 255});
    paint::fillRect(img, w * 0.86, 0, w * 0.9, h, {90, 84, 80, 255});
    return;
  }
  if (st == "boss_body" || st == "boss_head" || st == "boss_eye") {
    // Drawn light: the minigame tints them with its own colour.
    if (st == "boss_eye") {
      paint::fillCircle(img, w / 2, h / 2, w * 0.45, kWhite);
      paint::fillCircle(img, w / 2, h / 2, w * 0.2, {200, 30, 30, 255});
    } else if (st == "boss_head") {
      paint::roundRect(img, w * 0.1, h * 0.1, w * 0.9, h * 0.95, h * 0.25, {230, 230, 235, 255});
      // Any frame but 0 squeezes the eyes from 0.12 to 0.04 of the height, which narrows them to
      // slits.
      paint::fillEllipse(img, w * 0.35, h * 0.5, w * 0.1, h * (f ? 0.04 : 0.12), kInk);
      paint::fillEllipse(img, w * 0.65, h * 0.5, w * 0.1, h * (f ? 0.04 : 0.12), kInk);
      paint::polygon(img, {{w * 0.2, h * 0.1}, {w * 0.3, 0}, {w * 0.35, h * 0.1}}, {240, 240, 240, 255});
      paint::polygon(img, {{w * 0.65, h * 0.1}, {w * 0.7, 0}, {w * 0.8, h * 0.1}}, {240, 240, 240, 255});
    } else {
      paint::roundRect(img, w * 0.1, h * 0.05, w * 0.9, h * 0.95, w * 0.2, {225, 225, 232, 255});
      paint::fillCircle(img, w / 2, h * 0.4, w * 0.12, {255, 200, 120, 255});
    }
    paint::outline(img, kInk);
    return;
  }
  // An unknown style ends here and gets a plain panel instead of an empty picture.
  paint::roundRect(img, 0.5, 0.5, w - 0.5, h - 0.5, 4, {60, 70, 110, 255});
}

}  // namespace

std::vector<Image> drawMenuFrames(const ArtSpec& spec, GlyphSource& glyphs, const FighterLooks& looks) {
  std::vector<Image> frames = blankFrames(spec);
  for (int f = 0; f < spec.frames; ++f) drawMenu(frames[f], spec, f, glyphs, looks);
  return frames;
}

}  // namespace content
