/*
 * Pages through the global fighter table and draws one record at a time. Keys and taps go through
 * showNext and showPrevious to updateIndex, which wraps the index and refreshes the record pointer
 * and frame count that the drawing methods read. Separately, alarm 0 keeps setting itself again to
 * step the idle animation. An empty table gives a null record, and the drawing methods that need
 * one then return early.
 */
#include "collection/enciclopedy_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {

// Each bar names its stat by member pointer, so drawStats reads them all in one loop. The order
// here is the order on screen, and maximum is the value that fills the bar, not a limit on the
// stat.
const std::array<StatBar, kStatBars> kEnciclopedyStats{{
    {"VIDA", &roster::CharacterStats::hp, 1000, 65280},
    {"ATAQUE", &roster::CharacterStats::attack, 15, 255},
    {"DEFENSA", &roster::CharacterStats::defense, 20, 16711680},
    {"VELOCIDAD", &roster::CharacterStats::speed, 10, 65535},
    {"VALORACION", &roster::CharacterStats::valoration_point, 100, 16776960},
}};

namespace {

constexpr double kBackScale = 6;
constexpr double kTitleX = 140, kTitleY = 20, kTitleSpacing = 10, kTitleScale = 7;
constexpr double kFighterScale = 4, kFighterX = 330, kFighterBottom = 730;
// kArrowPeriod divides the milliseconds inside a sine, so a full sway takes 2 pi times 400, about
// 2.5 seconds.
constexpr double kArrowX = 910, kArrowUpY = 318, kArrowDownY = 985, kArrowScale = 8, kArrowSway = 18, kArrowPeriod = 400;
constexpr double kArrowUp = 90;  // the arrow art points right
constexpr double kTextLeft = 1080, kTextRight = 40;
constexpr double kNameTop = 170, kDetailTop = 250, kNameSpacing = 10, kNameScale = 5;
constexpr double kMovesTop = 360, kMoveLine = 50, kMoveSpacing = 10, kMoveScale = 3;
constexpr double kStatsTop = 690, kStatStep = 40, kStatHeadingGap = 56;
constexpr double kBarLeft = kTextLeft + 240, kBarWidth = 300, kBarHeight = 24, kBarFrame = 2;
constexpr double kLabelScale = 2, kValueSpacing = 16, kValueScale = 0.8;
constexpr uint32_t kTrackColour = 3947580;

bool inside(const EnciclopedyView::Rect& r) { return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom); }

int fighterCount() { return static_cast<int>(shell::global().character.size()); }

void goBack() {
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
  roster::sound_play("snd_hud_close");
}

}  // namespace

const roster::CharacterRecord* EnciclopedyView::getDataForIndex(int index) {
  const auto& table = shell::global().character;
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  // The pointer leads into the global table itself, so it goes stale if that vector is reallocated
  // or replaced.
  return &table[static_cast<size_t>(index)];
}

void EnciclopedyView::updateIndex() {
  const int count = fighterCount();
  // Stepping back from 0 gives -1 and wraps to the last record; stepping past the last gives count
  // and wraps to 0. With an empty table no index is valid, so the record becomes null and the
  // frame count 1.
  if (actual_index < 0) actual_index = count - 1;
  if (actual_index >= count) actual_index = 0;
  data_player = getDataForIndex(actual_index);
  max_image_index = data_player ? std::max(1, platform::spriteFrames(platform::spriteIndex(data_player->sprite_idle))) : 1;
}

void EnciclopedyView::showNext() {
  ++actual_index;
  updateIndex();
}

void EnciclopedyView::showPrevious() {
  --actual_index;
  updateIndex();
}

// The frame counter is not reset when the fighter changes, so it can exceed the new sprite's
// count: 9 on a 4-frame idle draws frame 1 until the next alarm rewinds it to 0.
int EnciclopedyView::drawnFrame() const { return actual_image_index % std::max(1, max_image_index); }

void EnciclopedyView::onCreate() {
  actual_index = 0;
  actual_image_index = 0;
  updateIndex();
  alarm[0] = 1;
}

void EnciclopedyView::onAlarm(int index) {
  if (index != 0) return;
  actual_image_index = actual_image_index >= max_image_index - 1 ? 0 : actual_image_index + 1;
  alarm[0] = kAnimationSteps;
}

void EnciclopedyView::onStep() {
  const platform::Input& in = platform::engine().input();
  // The chain lets one key act per step, Down before Up before Escape; a tap is tested separately
  // afterwards.
  if (in.keyPressed(platform::vk::down)) {
    showNext();
  } else if (in.keyPressed(platform::vk::up)) {
    showPrevious();
  } else if (in.keyPressed(platform::vk::escape)) {
    goBack();
  }
  if (!shell::pointerLeftPressed()) return;
  if (inside(kBack)) {
    goBack();
  } else if (inside(kUpArrow)) {
    showPrevious();
  } else if (inside(kDownArrow)) {
    showNext();
  }
}

void EnciclopedyView::drawFighter() const {
  platform::drawSetColour(platform::c_black);
  platform::drawSetAlpha(1);
  platform::drawEllipse(220, 690, 440, 750, false);
  if (!data_player) return;
  const int sprite = platform::spriteIndex(data_player->sprite_idle);
  // Whatever the sprite's size and origin, its feet stand on the shadow.
  const double below_origin = platform::spriteHeight(sprite) - platform::spriteYOffset(sprite);
  // For a sprite 64 high with its origin at 32, 32 units lie below the origin, so it is placed at
  // 730 - 32 * 4 = 602 and its bottom edge meets 730. Blending with black makes the silhouette of
  // a locked fighter.
  platform::drawSpriteExt(sprite, drawnFrame(), kFighterX, kFighterBottom - below_origin * kFighterScale, kFighterScale,
                          kFighterScale, 0, data_player->locked ? platform::c_black : platform::c_white, 1);
}

void EnciclopedyView::drawTexts() const {
  if (!data_player) return;
  const bool locked = data_player->locked;
  // The longest names would run off the screen at full size: those shrink to fit.
  auto drawName = [](const std::string& text, double top) {
    const double width = shell::menu_art::textWidth(text, kNameSpacing, kNameScale);
    const double room = platform::guiWidth() - kTextRight - kTextLeft;
    // In a 1920-wide GUI the room is 800, so a text measuring 1000 is drawn at scale 5 * 800 /
    // 1000 = 4.
    const double scale = width > room ? kNameScale * room / width : kNameScale;
    shell::dibuarTextoMenu(text, kTextLeft, top, kNameSpacing, scale);
  };
  drawName(locked ? "Bloqueado" : data_player->name, kNameTop);
  drawName(locked ? "" : data_player->detalle, kDetailTop);
  const std::string none = "Sin datos";
  // Two headings and three move names, placed from 360 down to 560; the loop's bound has to follow
  // this array.
  const std::string lines[] = {"Especiales", locked ? none : data_player->special_1.name,
                               locked ? none : data_player->special_2.name, "Ultimate",
                               locked ? none : data_player->ultimate.name};
  for (int i = 0; i < 5; ++i)
    shell::dibuarTextoMenuSimple(lines[i], kTextLeft, kMovesTop + kMoveLine * i, kMoveSpacing, kMoveScale);
}

// Unlike the names and moves, the stats are shown for a locked fighter as well.
void EnciclopedyView::drawStats() const {
  if (!data_player) return;
  shell::dibuarTextoMenuSimple("ESTADISTICAS", kTextLeft, kStatsTop, kMoveSpacing, kMoveScale);
  for (int i = 0; i < kStatBars; ++i) {
    const StatBar& bar = kEnciclopedyStats[static_cast<size_t>(i)];
    const int value = data_player->stats.*bar.field;
    const double top = kStatsTop + kStatHeadingGap + kStatStep * i, bottom = top + kBarHeight;
    const double right = kBarLeft + kBarWidth;
    platform::drawRectangleColour(kBarLeft - kBarFrame, top - kBarFrame, right + kBarFrame, bottom + kBarFrame,
                                  platform::c_black, 1, false);
    platform::drawRectangleColour(kBarLeft, top, right, bottom, kTrackColour, 1, false);
    // The cast avoids integer division: attack 6 of 15 gives 0.4 and a 120-unit fill. A value
    // above the maximum fills all 300 units while the text still prints the real number; zero or
    // less draws no fill.
    const double ratio = std::clamp(static_cast<double>(value) / bar.maximum, 0.0, 1.0);
    if (ratio > 0) platform::drawRectangleColour(kBarLeft, top, kBarLeft + kBarWidth * ratio, bottom, bar.colour, 1, false);
    const double label_top = top + (kBarHeight - shell::menu_art::kMenuGlyphHeight * kLabelScale) / 2;
    shell::dibuarTextoMenuSimple(bar.label, kTextLeft, label_top, kMoveSpacing, kLabelScale);
    const double value_top = top + (kBarHeight - shell::menu_art::kNeutralGlyphHeight * kValueScale) / 2;
    shell::dibujarTextoNeutro(std::to_string(value) + "/" + std::to_string(bar.maximum), right + 16, value_top,
                              kValueSpacing, kValueScale);
  }
}

void EnciclopedyView::drawArrows() const {
  const double shift = kArrowSway * std::sin(platform::engine().currentTimeMs() / kArrowPeriod);
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // Both arrows take the same shift and move together; the tap areas stay where they are.
  platform::drawSpriteExt(arrow, 0, kArrowX, kArrowUpY + shift, kArrowScale, kArrowScale, kArrowUp, platform::c_white,
                          1);
  platform::drawSpriteExt(arrow, 0, kArrowX, kArrowDownY + shift, kArrowScale, kArrowScale, kArrowUp + 180,
                          platform::c_white, 1);
}

void EnciclopedyView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.85);
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, 1020, 150);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(shell::get_text(kTitleKey), kTitleX, kTitleY, kTitleSpacing, kTitleScale);
  drawFighter();
  drawArrows();
  drawTexts();
  drawStats();
  // Debug aid: where the pointer is, in GUI units.
  shell::dibujarTextoNeutro(shell::pointerPositionText(), 15, 15, 12, 0.5);
  platform::drawSetColour(platform::c_white);
}

}  // namespace collection
