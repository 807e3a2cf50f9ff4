// What the fighter selection draws: the preview, the card row, the picks, the details and the
// buttons. Everything here only reads the screen's state.
#include <algorithm>
#include <string>

#include "combat/hability_info.h"
#include "modes/select_character_view.h"
#include "platform/draw.h"
#include "roster/character_record.h"
#include "shell/menu_art.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace modes {
namespace {

// Layout of the screen in GUI coordinates, shared by the drawing functions below.
constexpr double kCardScale = 3, kCardTop = 850;
constexpr double kPickCardScale = 2, kPickCardStep = 90, kPicksLeft = 1110, kPicksTop = 150, kPicksRowStep = 95;
constexpr double kPreviewX = 460, kPreviewY = 440, kPreviewScale = 7;
constexpr double kPanelTop = 135, kPanelBottom = 812;
constexpr double kDetailsLeft = 930;
constexpr double kStatTitleY = 470, kStatFirstY = 520, kStatStep = 40;
constexpr double kBarLeft = 1110, kBarWidth = 300, kBarHeight = 24, kBarFrame = 2;
constexpr double kNeutralSpacing = 20;
constexpr double kAbilityLeft = 40, kAbilityBottom = 800, kAbilityPad = 16, kAbilityWrap = 850, kAbilityLine = 28;
constexpr double kArrowScale = 6, kArrowUp = 90;

// One row of the stat list. The row order must agree with the cases of statValue and the entries
// of stat_bar_display, since a single index selects from all three. `label_key` is looked up with
// get_text.
struct StatBar {
  double maximum;
  uint32_t colour;
  int label_key;
};
// hp, attack, defense, speed, valoration_point.
const std::array<StatBar, 5> kStatBars{{
    {1000, platform::makeColourRgb(80, 200, 90), 102},
    {15, platform::makeColourRgb(230, 80, 60), 103},
    {20, platform::makeColourRgb(70, 140, 230), 104},
    {10, platform::makeColourRgb(240, 200, 60), 105},
    {100, platform::makeColourRgb(190, 110, 230), 106},
}};

// Index 4 and anything outside 0 to 3 fall through to valoration_point.
int statValue(const roster::CharacterStats& s, int stat) {
  switch (stat) {
    case 0: return s.hp;
    case 1: return s.attack;
    case 2: return s.defense;
    case 3: return s.speed;
    default: return s.valoration_point;
  }
}

// An empty `marco` draws the empty-slot sprite, which drawPicks relies on for a pick without a
// record.
void drawCard(const std::string& marco, double x, double y, double scale) {
  const int sprite = platform::spriteIndex(marco.empty() ? "spr_hud_characterEmpty" : marco);
  platform::drawSpriteExt(sprite, 0, x, y, scale, scale, 0, platform::c_white, 1);
}

void neutral(const std::string& text, double x, double y, double scale) {
  shell::dibujarTextoNeutro(text, x, y, kNeutralSpacing, scale);
}

void centredRect(const ViewSelectPlayers::Rect& r, double& cx, double& cy) {
  cx = (r.left + r.right) / 2;
  cy = (r.top + r.bottom) / 2;
}

}  // namespace

void ViewSelectPlayers::drawStatBar(const roster::CharacterRecord& r, int stat, double maximum, uint32_t colour,
                                    int label_key, double y) const {
  // A fraction of the full bar: 0.5 fills 150 of the 300 pixels. The bar's length comes from this
  // array and the figure beside it from the record, so the two can differ.
  const double shown = stat_bar_display[std::clamp(stat, 0, 4)];
  neutral(shell::get_text(label_key), kDetailsLeft, y - 4, 0.85);
  // Drawn back to front: a black frame 2 pixels wider on each side, the dark track, then the
  // coloured part. At y = 520 the frame spans 1108 to 1412 across and 518 to 546 down.
  platform::drawRectangleColour(kBarLeft - kBarFrame, y - kBarFrame, kBarLeft + kBarWidth + kBarFrame,
                                y + kBarHeight + kBarFrame, platform::c_black, 1, false);
  platform::drawRectangleColour(kBarLeft, y, kBarLeft + kBarWidth, y + kBarHeight, platform::makeColourRgb(34, 36, 48),
                                1, false);
  if (shown > 0) platform::drawRectangleColour(kBarLeft, y, kBarLeft + shown * kBarWidth, y + kBarHeight, colour, 1, false);
  // The maximum is cast to int because to_string on a double would add six decimals; an hp of 450
  // reads "450/1000".
  const std::string value = std::to_string(statValue(r.stats, stat)) + "/" + std::to_string(static_cast<int>(maximum));
  neutral(value, kBarLeft + kBarWidth + 16, y - 4, 0.85);
}

void ViewSelectPlayers::drawPreview() const {
  const int fighter = highlightedFighter();
  const roster::CharacterRecord* r = record(fighter);
  if (!r) return;
  const int sprite = getSpriteForIndex(fighter);
  // A locked fighter is a still black silhouette: frame 0 at full opacity, ignoring the animation
  // frame and the fade.
  if (r->locked) {
    platform::drawSpriteExt(sprite, 0, kPreviewX, kPreviewY, kPreviewScale, kPreviewScale, 0, platform::c_black, 1);
  } else {
    platform::drawSpriteExt(sprite, actual_image_index, kPreviewX, kPreviewY, kPreviewScale, kPreviewScale, 0,
                            platform::c_white, alpha_for_character);
  }
}

void ViewSelectPlayers::drawCards() const {
  // Taken once, so the whole row is judged against the same budget.
  const int remaining = getRemainingPoints();
  for (int j = 0; j < kColumns; ++j) {
    const Rect slot = cardSlot(j);
    // Column j of the visible row becomes an index into the full fighter list, as each row above
    // accounts for kColumns entries. The index is checked before `fighters` is read, so slots past
    // the end of a short last row have no record.
    const int position = j + kColumns * fila_actual;
    const roster::CharacterRecord* r = isValidFighterIndex(position) ? record(fighters[position]) : nullptr;
    // Cards the budget can no longer pay for stand in black.
    const bool too_dear = pointsMode() && r && !r->locked && r->stats.valoration_point > remaining;
    // `sprite_slot` is indexed by column alone, unlike `fighters`, so it has to hold the sprites
    // of the row in view.
    platform::drawSpriteExt(sprite_slot[j], 0, slot.left, kCardTop, kCardScale, kCardScale, 0,
                            too_dear ? platform::c_black : platform::c_white, 1);
    // Locked cards show their cost too, although the test above never blackens them for it.
    if (pointsMode() && r) {
      const std::string cost = std::to_string(r->stats.valoration_point);
      const double cx = (slot.left + slot.right) / 2;
      platform::drawRectangleColour(cx - 30, kCardTop + 86, cx + 30, kCardTop + 118, platform::c_black, 0.6, false);
      // The label is centred on its plate, as 102 is midway between 86 and 118.
      shell::menu_art::drawNeutralCentred(cost, cx, kCardTop + 102, kNeutralSpacing, 0.8);
    }
  }
  // Drawn after the cards so that the marker lies over the chosen one.
  platform::drawSpriteExt(platform::spriteIndex("spr_selected_char"), 0, cardSlot(columna_actual).left, kCardTop,
                          kCardScale, kCardScale, 0, platform::c_white, 1);
}

void ViewSelectPlayers::drawPicks() const {
  const int sides = show_second_team ? 2 : 1;
  for (int side = 0; side < sides; ++side) {
    const std::vector<int>& list = player_selected_list[side];
    for (size_t i = 0; i < list.size(); ++i) {
      const roster::CharacterRecord* r = record(list[i]);
      // Picks run to the right and each side has its own row: the third pick of the second side
      // lands at x = 1290, y = 245.
      drawCard(r ? r->marco : "", kPicksLeft + kPickCardStep * static_cast<double>(i), kPicksTop + kPicksRowStep * side,
               kPickCardScale);
    }
  }
}

// `r.hability` must hold a value, since it is dereferenced without a test; drawDetails checks it
// before calling.
void ViewSelectPlayers::drawAbility(const roster::CharacterRecord& r) const {
  const combat::HabilityInfo info = combat::getHabilityInfo(*r.hability);
  const std::string title = shell::get_text(135) + ": " + info.name;
  // The font has to be set before the description is measured, or the panel would be sized for
  // another font.
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
  const double title_height = shell::menu_art::kNeutralGlyphHeight;
  const double text_width = platform::stringWidthExt(info.description, kAbilityLine, kAbilityWrap);
  const double text_height = platform::stringHeightExt(info.description, kAbilityLine, kAbilityWrap);
  // The wider of title and description sets the width, with padding on both sides.
  const double width = std::max(shell::menu_art::textWidth(title, kNeutralSpacing, 1), text_width) + 2 * kAbilityPad;
  const double height = title_height + 8 + text_height + 2 * kAbilityPad;
  // The bottom edge stays at 800 and the panel grows upwards, so a longer description moves the
  // title up.
  const double top = kAbilityBottom - height;
  platform::drawRectangleColour(kAbilityLeft, top, kAbilityLeft + width, kAbilityBottom, platform::c_black, 0.45,
                                false);
  neutral(title, kAbilityLeft + kAbilityPad, top + kAbilityPad, 1);
  // drawTextExt takes no colour or opacity, so both come from the drawing state set here.
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawTextExt(kAbilityLeft + kAbilityPad, top + kAbilityPad + title_height + 8, info.description,
                        kAbilityLine, kAbilityWrap);
}

void ViewSelectPlayers::drawDetails() const {
  const roster::CharacterRecord* r = record(highlightedFighter());
  if (!r) return;
  // Locking hides the name, the description and the ability, while the stats below are still
  // shown.
  if (r->locked) {
    neutral(shell::get_text(100), kDetailsLeft, 350, 1.6);
  } else {
    neutral(r->name, kDetailsLeft, 340, 1.6);
    neutral(r->detalle, kDetailsLeft, 410, 1);
  }
  neutral(shell::get_text(101), kDetailsLeft, kStatTitleY, 1.1);
  // The five rows stand 40 apart, at y = 520, 560, 600, 640 and 680.
  for (int i = 0; i < static_cast<int>(kStatBars.size()); ++i)
    drawStatBar(*r, i, kStatBars[i].maximum, kStatBars[i].colour, kStatBars[i].label_key, kStatFirstY + kStatStep * i);
  if (!r->locked && r->hability) drawAbility(*r);
}

void ViewSelectPlayers::drawButtons() const {
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 12, 12, 7, 7, 0, platform::c_white, 1);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_confirm"), 0, kPickButton.left + 19, kPickButton.top + 4,
                          12, 12, 0, platform::c_white, 1);
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // centredRect writes its result into these two, which are reused for both arrows.
  double cx, cy;
  centredRect(kUpArrow, cx, cy);
  platform::drawSpriteExt(arrow, 0, cx, cy, kArrowScale, kArrowScale, kArrowUp, platform::c_white, 1);
  centredRect(kDownArrow, cx, cy);
  // Both arrows share one sprite, turned by 90 degrees for up and 270 for down.
  platform::drawSpriteExt(arrow, 0, cx, cy, kArrowScale, kArrowScale, kArrowUp + 180, platform::c_white, 1);
  if (pointsMode()) {
    shell::menu_art::drawButton(kViewTeamButton.left, kViewTeamButton.top, kViewTeamButton.right,
                                kViewTeamButton.bottom, false, shell::get_text(107), 1.3);
  }
  if (show_difficulty_selector) {
    shell::menu_art::drawButton(kDifficultyButton.left, kDifficultyButton.top, kDifficultyButton.right,
                                kDifficultyButton.bottom, false, getDifficultyLabel(), 1.3);
  }
}

// Painted back to front: the backdrop and the two panels come first, because anything drawn before
// them would be covered. The left panel holds the preview and the right one the picks and details.
void ViewSelectPlayers::onDrawGui() {
  shell::menu_art::drawBackdrop(0.6);
  shell::menu_art::drawPanel(20, kPanelTop, 890, kPanelBottom, 0.45);
  shell::menu_art::drawPanel(905, kPanelTop, 1590, kPanelBottom, 0.6);
  shell::dibuarTextoMenuSimple(shell::get_text(99), 170, 44, 11, 5);
  if (pointsMode()) {
    neutral(std::to_string(actual_points) + "/" + std::to_string(max_points), 600, 58, 1.5);
  }
  drawPreview();
  drawCards();
  drawPicks();
  drawDetails();
  drawButtons();
}

}  // namespace modes
