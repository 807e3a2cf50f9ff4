/*
 * Saves the game behind a notice that reports how it went. onStep takes the view through three
 * states: the first step saves and picks the text, the next ones count the display time down, and
 * the last ones fade the notice, call onFinish and destroy it. onDrawGui shows the message and
 * opacity those steps leave. init has to run before the first step, which uses what it sets.
 */
#include <algorithm>
#include <utility>

#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/overlay_common.h"
#include "shell/overlays.h"
#include "shell/save_data.h"

namespace shell {

std::string saveFailedMessage() {
  const std::string lang = global().LANG.value_or("ESP");
  if (lang == "ENG") return "Could not save the data!";
  if (lang == "PRT") return "Erro ao salvar os dados!";
  return "Error al guardar los datos!";
}

void SaveProfileSubView::onCreate() {
  show_time = overlay::stepsFor(kDefaultSeconds);
  fade_time = overlay::stepsFor(kFadeSeconds);
}

void SaveProfileSubView::init(OverlayCallback finish, std::optional<double> seconds, std::optional<std::string> text,
                              std::optional<std::string> done_text) {
  // The text in message shows only until the first step, which puts done_message or the failure
  // text in its place.
  onFinish = std::move(finish);
  if (text) message = std::move(*text);
  if (done_text) done_message = std::move(*done_text);
  show_time = overlay::stepsFor(overlay::numberOrNone(seconds).value_or(kDefaultSeconds));
  fade_time = overlay::stepsFor(kFadeSeconds);
  depth = kDepth;
  x = platform::guiWidth() / 2.0;
  y = platform::guiHeight() / 2.0;
}

void SaveProfileSubView::onStep() {
  if (state == 0) {
    // A failed save must not read as saved: the player would lose the progress unawares.
    saved = saveData(SaveFailureReport::ByCaller);
    message = *saved ? done_message : saveFailedMessage();
    show_timer = show_time;
    state = 1;
  } else if (state == 1) {
    // Two units go each step, so the notice holds for half of show_time in steps: 120 lasts 60
    // steps.
    show_timer -= 2;
    if (show_timer <= 0) {
      roster::sound_play("snd_ui_fade_out");
      state = 2;
    }
  } else {
    ++fade_step;
    // Testing for the end first keeps a fade_time of 0 out of the division; with 4, the opacity
    // runs 0.75, 0.5, 0.25, 0.
    opacity = fade_step >= fade_time ? 0 : 1 - static_cast<double>(fade_step) / fade_time;
    if (opacity <= 0) {
      if (onFinish) {
        // Calling a copy keeps the running callback alive even if it resets onFinish.
        OverlayCallback callback = onFinish;
        callback();
      }
      destroy();
    }
  }
}

void SaveProfileSubView::onDrawGui() {
  // Notices opened in quick succession share one veil, drawn under them all by the oldest at
  // the strongest of their opacities: stacked veils would turn the screen black.
  platform::World& w = platform::engine().world();
  if (w.first<SaveProfileSubView>() == this) {
    double strongest = 0;
    w.each<SaveProfileSubView>([&](SaveProfileSubView& notice) { strongest = std::max(strongest, notice.opacity); });
    overlay::dimScreen(0.9 * strongest);
  }
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_window"), 0, x, y, 1, 1, 0, platform::c_white, opacity);
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(opacity);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(platform::HAlign::Center);
  platform::drawSetValign(platform::VAlign::Middle);
  platform::drawText(x, y, message);
  overlay::resetDrawState();
}

SaveProfileSubView* showSaveProfileView(OverlayCallback onFinish, std::optional<double> seconds,
                                        std::optional<std::string> message, std::optional<std::string> done_message) {
  // Nothing is saved yet when this returns: that waits for the view's first step. The view
  // destroys itself after its fade, so the pointer must not be used beyond that.
  auto* view = platform::engine().world().createDepth<SaveProfileSubView>(0, 0, SaveProfileSubView::kCreateDepth);
  view->init(std::move(onFinish), seconds, std::move(message), std::move(done_message));
  return view;
}

}  // namespace shell
