// The HUD's GUI layer, twelve layers from the letterbox bars up to the clock. The left side is
// the player's; the right side mirrors its frames, and its bars still grow to the right.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_control.h"
#include "battle/hud.h"
#include "combat/mobile_device_drawer.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "shell/globals.h"
#include "shell/sprite_text.h"

namespace battle {
namespace {

void drawScaled(int spr, double frame, double x, double y, double xscale, double yscale,
                uint32_t colour = platform::c_white) {
  platform::drawSpriteExt(spr, frame, x, y, xscale, yscale, 0, colour, 1);
}

// Pips take one colour a round of six: the 7th pip is drawn over the 1st in the next colour.
constexpr uint32_t kPipRounds[] = {16777215, 16711680, 65535, 65280, 16711935};

std::string whole(double value) { return std::to_string(std::lround(value)); }

}  // namespace

void obj_hud::onDrawGui() {
  if (switched_off) return;
  const shell::Globals& g = shell::global();
  if (g.cinematic_mode) {
    const double w = platform::guiWidth(), h = platform::guiHeight(), bar = g.cinematic_bar_height;
    platform::drawRectangleColour(0, 0, w, bar, platform::c_black, 1, false);
    platform::drawRectangleColour(0, h - bar, w, h, platform::c_black, 1, false);
  }
  if (!visibility) return;
  // The frames come in two layers: the dark slots (frame 1) under the bars, the rims (frame 0)
  // over them.
  const int frame = sprites_.battle_bar;
  drawScaled(frame, 1, 50, 100, 3, 3);
  drawScaled(frame, 1, 1865, 100, -3, 3);
  drawKiBars();
  drawHpBars();
  drawScaled(frame, 0, 50, 100, 3, 3);
  drawScaled(frame, 0, 1865, 100, -3, 3);
  drawPips();
  drawComboCounters();
  drawTechLevels();
  drawReserveCards();
  drawMoveNames();
  drawPortraits();
  drawRageAndClock();
}

void obj_hud::drawKiBars() const {
  const int bar = sprites_.ki_bar;
  for (int side = 0; side < 2; ++side) {
    const combat::PlayerBase* f = shown(side);
    if (!f) continue;
    const double w = std::clamp(f->ki, 0.0, 100.0) * 132 / 100;
    if (w <= 0) continue;  // an empty bar draws nothing, not a sliver turned inside out
    const int frame = f->volmunMode ? 0 : 1;
    if (side == 0)
      platform::drawSpritePos(bar, frame, 210, 178, 190 + w, 178, 179 + w, 214, 190, 214, 1);
    else
      platform::drawSpritePos(bar, frame, 1706, 178, 1720 - w, 178, 1741 - w, 214, 1724, 214, 1);
  }
}

void obj_hud::drawHpBars() const {
  const int hp_bar = sprites_.hp;
  struct Side {
    double x, top, bottom, trail_width;
  };
  const Side sides[] = {{209, 133, 160, life_bar_width_1}, {1257, 131, 160, life_bar_width_2}};
  for (int side = 0; side < 2; ++side) {
    const combat::PlayerBase* f = shown(side);
    if (!f) continue;
    const Side& s = sides[side];
    if (s.trail_width > 0)
      platform::drawRectangleColour(s.x, s.top, s.x + s.trail_width, s.bottom, platform::c_white, 1, false);
    const HpLayers layers = hpLayers(f->hp);
    if (layers.top <= 0) continue;
    platform::drawSpriteStretched(hp_bar, life_bar_colors[layers.full], s.x, s.top,
                                  layers.top * kBarWidth / 100, s.bottom - s.top);
  }
}

void obj_hud::drawPips() const {
  const int back = sprites_.life_bar_back, filled = sprites_.bar_life;
  auto row = [&](int spr, int count, int side) {
    for (int i = 0; i < count; ++i) {
      const int place = i % 6;
      const uint32_t tint = kPipRounds[(i / 6) % 5];
      if (side == 0) drawScaled(spr, 0, 217 + 26 * place, 114, 3, 3, tint);
      else drawScaled(spr, 0, 1701 - 28 * place, 114, -3, 3, tint);
    }
  };
  for (int side = 0; side < 2; ++side) {
    const combat::PlayerBase* f = shown(side);
    if (!f) continue;
    row(back, side == 0 ? cantBarras_1 : cantBarras_2, side);
    row(filled, hpLayers(f->hp).full, side);
  }
}

namespace {

bool overlaps(const platform::BBox& a, const platform::BBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The least vertical shift that takes the block clear of every area, below the panels and on
// screen: each area's edges are where the block may come to stand. None found, it stays.
double shiftClearOf(const platform::BBox& block, const std::vector<platform::BBox>& areas) {
  std::vector<double> shifts{0};
  for (const platform::BBox& a : areas) {
    shifts.push_back(a.top - block.bottom);
    shifts.push_back(a.bottom - block.top);
  }
  std::stable_sort(shifts.begin(), shifts.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
  for (double dy : shifts) {
    const platform::BBox moved{block.left, block.top + dy, block.right, block.bottom + dy};
    if (moved.top < obj_hud::kFreeTop || moved.bottom > 1080) continue;
    if (std::none_of(areas.begin(), areas.end(), [&](const platform::BBox& a) { return overlaps(moved, a); }))
      return dy;
  }
  return 0;
}

}  // namespace

void obj_hud::drawComboCounters() const {
  const int digits = sprites_.hit_counter, label = sprites_.hits_text;
  struct Place {
    double label_x, label_y, one_x, tens_x, units_x, damage_x, right;  // right: the label's end
  };
  const Place places[] = {{105, 490, 45, 4, 46, 30, 201}, {1670, 500, 1590, 1594, 1640, 1594, 1766}};
  // The touch controls, when on screen, stand over the counters' places: these move clear.
  std::vector<platform::BBox> controls;
  if (const combat::MobileDeviceDrawer* touch = combat::mobileDevice(world())) controls = touch->controlAreas();
  for (int side = 0; side < 2; ++side) {
    const combat::PlayerBase* f = shown(side);
    if (!f) continue;
    const int hits = f->getTotalHits();
    if (hits == 0) continue;
    const Place& p = places[side];
    const std::string damage = whole(f->getTotalDamage()) + " DAMAGE";
    // From the digits' top (480) to the damage line's foot (540 + its 36 px glyphs).
    constexpr double kGlyphAdvance = 24, kGlyphHeight = 36;
    const platform::BBox block{p.tens_x, 480,
                               std::max(p.right, p.damage_x + kGlyphAdvance * static_cast<double>(damage.size())),
                               540 + kGlyphHeight};
    const double dy = controls.empty() ? 0 : shiftClearOf(block, controls);
    drawScaled(label, 0, p.label_x, p.label_y + dy, 1, 1);
    // Two digits are all the counter has: a longer streak shows 99.
    const int shown_hits = std::clamp(hits, 0, 99);
    if (shown_hits < 10) {
      drawScaled(digits, shown_hits, p.one_x, 480 + dy, 1, 1);
    } else {
      drawScaled(digits, shown_hits / 10, p.tens_x, 480 + dy, 1, 1);
      drawScaled(digits, shown_hits % 10, p.units_x, 480 + dy, 1, 1);
    }
    shell::dibujarTextoNeutro(damage, p.damage_x, 540 + dy, 24, 1);
  }
}

void obj_hud::drawTechLevels() const {
  const int tech = sprites_.tech_level;
  for (int side = 0; side < 2; ++side) {
    const combat::PlayerBase* f = shown(side);
    if (!f) continue;
    const double level = std::max(0.0, f->tech_level);
    drawScaled(tech, std::floor(level), side == 0 ? 66 : 1825, 216, 2, 2);
    const double fraction = level - std::floor(level);
    if (side == 0 && fraction > 0)
      platform::drawRectangleColour(112, 230, 112 + 78 * fraction, 244, 16776960, 1, false);
  }
}

void obj_hud::drawReserveCards() const {
  const obj_battle_control* control = battleControl();
  if (!control) return;
  const int panel = sprites_.change_char;
  if (show_changes_left && left_team_replacement_index != -1) {
    const PlayerInBattleData& r = control->_players_in_battle[0][left_team_replacement_index];
    drawScaled(panel, 0, 51, 301, 3, 3);
    drawScaled(getCardFromReplacement(r.index), 0, 95, 285, 1, 1);
    // A transformed member may hold more than its slot's maximum; an empty record has none.
    if (r.max_hp > 0) {
      const double w = std::clamp(90 * r.hp_actual / r.max_hp, 0.0, 90.0);
      if (w > 0) platform::drawRectangleColour(185, 311, 185 + w, 324, 32768, 1, false);
    }
    const double ready = std::clamp(r.waiting_time, 0.0, 100.0);
    if (ready > 0) platform::drawRectangleColour(174, 339, 174 + 0.9 * ready, 352, 16711680, 1, false);
  }
  if (show_changes_right && right_team_replacement_index != -1) {
    const PlayerInBattleData& r = control->_players_in_battle[1][right_team_replacement_index];
    drawScaled(panel, 1, 1857, 301, -3, 3);  // the panel without the bars' grooves
    drawScaled(getCardFromReplacement(r.index), 0, 1810, 285, -1, 1);
  }
}

void obj_hud::drawMoveNames() const {
  if (showAtaque1) shell::dibujarTextoMinimalista(nameAttack, 75, 278, 10, 4);
  if (showAtaque2) shell::dibujarTextoMinimalista(nameAttack2, 1300, 278, 10, 4);
}

void obj_hud::drawPortraits() const {
  for (int side = 0; side < 2; ++side) {
    const combat::PlayerBase* f = shown(side);
    if (f && !f->marco.empty()) drawScaled(platform::spriteIndex(f->marco), 0, side == 0 ? 73 : 1724, 33, 3, 3);
  }
}

void obj_hud::drawRageAndClock() const {
  if (const combat::PlayerBase* p1 = shown(0); p1 && p1->volmunMode)
    drawScaled(sprites_.thunder, _image_index, 412, 204, 4, 4);
  const obj_battle_control* control = battleControl();
  if (!control || control->time < 0) return;
  drawScaled(sprites_.time, 0, 923, 180, 8, 8);
  shell::dibujarTextoNeutro(std::to_string(control->time), 860, 150, 20, 2);
}

}  // namespace battle
