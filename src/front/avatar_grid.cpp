/*
 * Draws the avatar portraits and the page arrows of a grid, looking up sprites by name on each
 * call and keeping no state.
 */
#include "front/avatar_grid.h"

#include <algorithm>

#include "platform/draw.h"
#include "shell/profile.h"

namespace front {

using namespace shell;
namespace {
// Not multiplied by the portrait's scale, so the lock keeps one size in any grid.
constexpr double kLockScale = 2;
}

void drawAvatarPortrait(int frame, double x, double y, double scale) {
  const int sprite = platform::spriteIndex("spr_profile_card_list");
  const bool unlocked = isProfileAvatarUnlocked(frame);
  platform::drawSpriteExt(sprite, frame, x, y, scale, scale, 0, unlocked ? platform::c_white : platform::c_black, 1);
  if (unlocked) return;
  // Half the scaled size from the top-left corner gives the portrait's middle.
  const double cx = x + platform::spriteWidth(sprite) * scale / 2, cy = y + platform::spriteHeight(sprite) * scale / 2;
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_lock"), 0, cx, cy, kLockScale, kLockScale, 0,
                          platform::c_white, 1);
}

void drawPageArrow(double left, double top, double right, double bottom, bool pointing_right) {
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // The arrow art points right.
  const double scale = std::min(right - left, bottom - top) / platform::spriteWidth(arrow) * 0.8;
  // The arrow's width becomes 80 % of the shorter side: in a 100 by 60 rectangle it is 48 wide.
  platform::drawSpriteExt(arrow, 0, (left + right) / 2, (top + bottom) / 2, scale, scale, pointing_right ? 0 : 180,
                          platform::c_white, 1);
}

}  // namespace front
