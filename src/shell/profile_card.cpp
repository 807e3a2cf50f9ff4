/*
 * Paints the whole card in one pass at fixed GUI positions, reading the globals through a const
 * reference. The experience bar comes last; it changes the shared draw colour and leaves it white.
 */
#include "shell/profile_card.h"

#include <algorithm>

#include "platform/draw.h"
#include "shell/globals.h"
#include "shell/profile.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace shell {
namespace {

void drawCardText(const std::string& text, double x, double y) {
  dibujarTextoNeutro(text, x, y, ProfileCard::kTextSpacing, ProfileCard::kTextScale);
}

}  // namespace

void draw_profile_card() {
  using namespace ProfileCard;
  const Globals& g = global();
  const Profile& p = g.profile;

  // The coin's origin is its centre: it sits on the gold line's middle.
  platform::drawSprite(platform::spriteIndex("spr_item_gold"), 0, kTextLeft + 12, kGoldTop + 16);
  drawCardText(std::to_string(g.gameData ? g.gameData->gold : 0), kTextLeft + 34, kGoldTop);
  drawCardText(p.name, kTextLeft, kNameTop);
  drawCardText(get_text(kLevelKey) + " " + std::to_string(p.level), kTextLeft, kLevelTop);

  platform::drawSpriteExt(platform::spriteIndex("spr_profile_card_list"), static_cast<double>(p.avatar), kLeft,
                          kTop, kAvatarScale, kAvatarScale, 0, platform::c_white, 1);

  const int ball = platform::spriteIndex("Sprite3179");
  for (int i = 0; i < 7; ++i) {
    // The list may be shorter than seven: a missing entry counts as not collected, and so does a
    // value other than 1.
    const bool collected = i < static_cast<int>(g.ostrivan_balls.size()) && g.ostrivan_balls[i] == 1;
    // Three balls on the upper row, four on the lower: i = 5 takes column 2, so x = 1636 + 52 =
    // 1688 and y = 148 + 26 = 174.
    const double x = kTextLeft + (i < 3 ? i : i - 3) * kBallStep, y = kBallsTop + (i < 3 ? 0 : kBallStep);
    platform::drawSpriteExt(ball, 0, x, y, kBallScale, kBallScale, 0, collected ? platform::c_white : platform::c_black,
                            1);
  }

  // Loaded data may hold more experience than the need: the fill never leaves the bar.
  const double need = static_cast<double>(getProfileMaxExp(p.level, p.exp));
  const double fill = need > 0 ? std::clamp(static_cast<double>(p.exp) / need, 0.0, 1.0) : 0.0;
  platform::drawSetColour(platform::c_black);
  platform::drawRectangle(kTextLeft, kBarTop, kTextLeft + kBarWidth, kBarTop + kBarHeight, true);
  platform::drawSetColour(platform::c_white);
  // The fill keeps 2 pixels inside the outline, so its full width is 180 - 4 = 176; half the
  // needed experience ends it at 1638 + 88 = 1726.
  if (fill > 0) platform::drawRectangle(kTextLeft + 2, kBarTop + 2, kTextLeft + 2 + 176 * fill, kBarTop + 14, false);
}

}  // namespace shell
