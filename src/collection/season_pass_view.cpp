/*
 * Draws the season's name, the profile card and a bar filled by progress over maximum, and returns
 * to the main menu on escape or a click on the back button. The two numbers are only read here.
 */
#include "collection/season_pass_view.h"

#include <algorithm>
#include <string>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"

namespace collection {
namespace {

constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr uint32_t kTrackColour = 2636840, kFillColour = 7257680, kBorderColour = 1315860;

// A sprite that does not exist is skipped before its index is asked for, so the page still draws
// without it.
void drawSpriteIfAny(const char* name, double x, double y, double w, double h) {
  if (!platform::spriteExists(name)) return;
  platform::drawSpriteStretched(platform::spriteIndex(name), 0, x, y, w, h);
}

}  // namespace

double SeasonPassView::progressFraction() const {
  // Guards the division: a maximum of zero or less gives an empty bar. The cast below avoids
  // integer division, which would turn 28 / 50 into 0 instead of 0.56, and the clamp holds
  // progress past the maximum at a full bar.
  if (season_max <= 0) return 0;
  return std::clamp(static_cast<double>(season_progress) / season_max, 0.0, 1.0);
}

void SeasonPassView::onStep() {
  const bool escape = platform::engine().input().keyPressed(platform::vk::escape);
  // The click zone, 102 by 117, is a little larger than the 96 by 96 button drawn in onDrawGui.
  if (!escape && !(shell::pointerLeftPressed() && shell::verifyMouseClick(0, 0, 102, 117))) return;
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
  roster::sound_play("snd_hud_close");
}

void SeasonPassView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.6);
  drawSpriteIfAny("spr_cloud_header", 0, 0, 900, 150);
  drawSpriteIfAny("spr_button_cancel", 0, 0, 16 * kBackScale, 16 * kBackScale);
  shell::dibuarTextoMenuSimple(season_name, 140, 40, 10, 7);
  shell::draw_profile_card();

  const double right = kBarLeft + kBarWidth, bottom = kBarTop + kBarHeight;
  platform::drawRectangleColour(kBarLeft, kBarTop, right, bottom, kTrackColour, 1, false);
  const double fill = kBarWidth * progressFraction();
  // At 28 of 50 the fill is 820 * 0.56 = 459.2 wide; at zero progress the track stays bare.
  if (fill > 0) platform::drawRectangleColour(kBarLeft, kBarTop, kBarLeft + fill, bottom, kFillColour, 1, false);
  // The outline runs 4 units outside the track, from 316 to 1144 across, so it does not cover the
  // fill.
  platform::drawRectangleColour(kBarLeft - kBarBorder, kBarTop - kBarBorder, right + kBarBorder, bottom + kBarBorder,
                                kBorderColour, 1, true);

  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Middle);
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawText(right + 30, kBarTop + kBarHeight / 2,
                     std::to_string(season_progress) + " / " + std::to_string(season_max));
  // The middle alignment would otherwise carry over to later text.
  platform::drawSetValign(platform::VAlign::Top);

  // 63 letters at 30 px: the line fills the width, centred.
  const std::string footer = "Completa misiones para subir niveles y desbloquear recompensas.";
  // Measured with the same spacing and scale as the draw call; changing only one would put the
  // line off centre.
  const double width = shell::menu_art::textWidth(footer, 10, 3);
  shell::dibuarTextoMenuSimple(footer, (platform::guiWidth() - width) / 2, platform::guiHeight() - 110, 10, 3);
}

}  // namespace collection
