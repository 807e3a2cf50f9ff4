/*
 * Runs the shop hub as a two-entry menu in which one highlighted index links input to drawing. The
 * step handler reads the pointer and then the keys, and moves the highlight, enters an entry's
 * room or returns to the main menu. The draw handler uses the same rectangles the taps are tested
 * against, so changing one moves both the bar and its touch zone.
 */
#include "collection/shop_view.h"

#include "collection/shop_art.h"
#include "collection/shop_rooms.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {
namespace {

constexpr double kLabelX = 280, kLabelSpacing = 10, kLabelScale = 5;
constexpr double kShopkeeperScale = 3.6;

bool inside(const ShopView::Rect& r) { return shell::verifyMouseTap(r.left, r.top, r.right, r.bottom); }

}  // namespace

void ShopView::openEntry(int entry) {
  platform::engine().gotoRoom(entry == 0 ? rooms::kCapsuleShop : rooms::kMyCapsules);
}

void ShopView::leave() {
  roster::sound_play("snd_hud_close");
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
}

void ShopView::onStep() {
  const platform::Input& in = platform::engine().input();
  if (shell::pointerLeftPressed()) {
    if (inside(kBack)) return leave();
    for (int entry = 0; entry < 2; ++entry) {
      if (!inside(kEntries[entry])) continue;
      roster::sound_play("snd_hud_move");
      // Compared before it is assigned, so the entry opens only if it was highlighted before this
      // tap; the other order would open either entry at the first tap.
      if (actual_option == entry) return openEntry(entry);
      actual_option = entry;
      break;
    }
  }
  if (in.keyPressed(platform::vk::up)) {
    actual_option = 0;
  } else if (in.keyPressed(platform::vk::down)) {
    actual_option = 1;
  } else if (in.keyPressed(platform::vk::escape)) {
    return leave();
  } else if (in.keyPressed(platform::vk::enter) || in.keyPressed(platform::vk::space)) {
    // For keyboard and pad players, who have no tap.
    roster::sound_play("snd_hud_acept");
    openEntry(actual_option);
  }
}

void ShopView::onDrawGui() {
  drawShopFrame(shell::get_text(4));
  const int bar = platform::spriteIndex("hud_big_selection_bar");
  for (int entry = 0; entry < 2; ++entry) {
    const Rect& r = kEntries[entry];
    platform::drawSpriteStretched(bar, entry == actual_option ? 0 : 1, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top);
    // Centres the label on its bar: the first bar's middle is (344 + 503) / 2 = 423.5, less half
    // the scaled glyph height.
    const double y = (r.top + r.bottom) / 2 - shell::menu_art::kMinimalGlyphHeight * kLabelScale / 2;
    shell::dibujarTextoMinimalista(shell::get_text(kEntryTextKeys[entry]), kLabelX, y, kLabelSpacing, kLabelScale);
  }
  const int portrait = platform::spriteIndex("spr_gui_morgessa");
  // Subtracting the scaled height rests the portrait on the bottom edge.
  drawShopkeeper(platform::guiWidth(), platform::guiHeight() - platform::spriteHeight(portrait) * kShopkeeperScale,
                 kShopkeeperScale, true);
}

}  // namespace collection
