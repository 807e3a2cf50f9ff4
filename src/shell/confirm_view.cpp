/*
 * Shows a yes/no question over a dimmed screen and runs a callback when yes is pressed.
 * showConfirmView creates the window, init fixes its text and button places, and onStep tests
 * clicks against the same places that onDrawGui draws. Both answers end in close, which tells the
 * parent that the window is gone.
 */
#include <utility>

#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/overlay_common.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/texts.h"

namespace shell {

void ConfirmSubView::onCreate() {
  depth = kDepth;
  message = get_text(kDefaultMessageKey);
}

void ConfirmSubView::init(OverlayCallback yes, std::optional<std::string> text) {
  onYes = std::move(yes);
  message = text ? std::move(*text) : get_text(kDefaultMessageKey);
  depth = kDepth;
  // The layout is taken from the GUI size once: at a width of 1280 the centre is 640, with yes at
  // 440 and no at 840.
  cx = platform::guiWidth() / 2.0;
  cy = platform::guiHeight() / 2.0;
  yes_x = cx - 200;
  yes_y = cy + 100;
  no_x = cx + 200;
  no_y = cy + 100;
}

void ConfirmSubView::onStep() {
  if (!pointerLeftPressed()) return;
  const double w = kButtonHalfWidth, h = kButtonHalfHeight;
  if (verifyMouseClick(yes_x - w, yes_y - h, yes_x + w, yes_y + h)) {
    roster::sound_play("snd_hud_acept");
    // Without a callback, yes still plays its sound and closes the window.
    if (onYes) {
      // The callback may replace or end this window; run a copy.
      OverlayCallback callback = onYes;
      callback();
    }
    // Runs after the callback, so the parent's confirm_open is still set while the callback works.
    close();
  } else if (verifyMouseClick(no_x - w, no_y - h, no_x + w, no_y + h)) {
    close();
  }
}

void ConfirmSubView::close() {
  // The yes callback may already have ended this window; the parent's flag must then not be
  // cleared a second time.
  if (!alive()) return;
  // The parent is looked up by id at this moment, not kept as a pointer, and one that is no
  // ConfirmParent is left alone.
  if (auto* parent = dynamic_cast<ConfirmParent*>(world().find(parent_view))) parent->confirm_open = false;
  destroy();
}

void ConfirmSubView::onDrawGui() {
  overlay::dimScreen(0.9);
  platform::drawSprite(platform::spriteIndex("spr_gui_window"), 0, cx, cy);
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(platform::HAlign::Center);
  platform::drawSetValign(platform::VAlign::Middle);
  platform::drawText(cx, cy - 40, message);
  const int button = platform::spriteIndex("spr_gui_button");
  platform::drawSprite(button, 1, yes_x, yes_y);
  platform::drawSprite(button, 0, no_x, no_y);
  overlay::drawNeutralCentred(get_text(kYesKey), yes_x, yes_y);
  overlay::drawNeutralCentred(get_text(kNoKey), no_x, no_y);
  overlay::resetDrawState();
}

ConfirmSubView* showConfirmView(platform::Instance& self, OverlayCallback onYes) {
  auto* view = platform::engine().world().create<ConfirmSubView>(0, 0);
  view->init(std::move(onYes));
  // confirm_open is not raised here, only lowered in close.
  view->parent_view = self.id();
  return view;
}

}  // namespace shell
