/*
 * Draws the parts the shop screens have in common, keeping nothing between calls and painting from
 * back to front, so the title and the back button end up on top of the cloud.
 */
#include "collection/shop_art.h"

#include <algorithm>

#include "platform/draw.h"
#include "shell/menu_art.h"
#include "shell/sprite_text.h"

namespace collection {
namespace {
// Scaled by 6 the button is 96 pixels wide, so it ends before the title's start at x = 130.
constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kTitleX = 130, kTitleY = 40, kTitleSpacing = 11, kTitleScale = 5;
constexpr double kCloudWidth = 900, kCloudHeight = 150, kCloudMargin = 90;
}  // namespace

void drawShopFrame(const std::string& title) {
  shell::menu_art::drawBackdrop(0.6);
  // Long titles ("Comprar capsulas") get a longer cloud.
  const double width = std::max(kCloudWidth, kTitleX + shell::menu_art::textWidth(title, kTitleSpacing, kTitleScale) +
                                                 kCloudMargin);
  // The cloud starts at x = 0, so a text 700 wide needs 130 + 700 + 90 = 920, while one 500 wide
  // keeps the minimum of 900.
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, width, kCloudHeight);
  shell::dibuarTextoMenuSimple(title, kTitleX, kTitleY, kTitleSpacing, kTitleScale);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
}

void drawShopkeeper(double x, double y, double scale, bool mirrored) {
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_morgessa"), 0, x, y, mirrored ? -scale : scale, scale, 0,
                          platform::c_white, 1);
}

}  // namespace collection
