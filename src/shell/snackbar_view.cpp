/*
 * Shows a short message on a bar that slides up from below the screen, holds, slides back down and
 * destroys itself. onCreate places the bar out of sight, onStep moves and fades it, and onDrawGui
 * draws from the resulting top and opacities. showSnackbar keeps one bar at a time by destroying
 * those already there.
 */
#include <algorithm>
#include <utility>

#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/overlay_common.h"
#include "shell/overlays.h"

namespace shell {
namespace {
constexpr uint32_t kBarColour = platform::makeColourRgb(110, 14, 18);
constexpr uint32_t kOutlineColour = platform::makeColourRgb(214, 74, 74);
constexpr uint32_t kDiscColour = platform::makeColourRgb(220, 36, 36);
// The disc's centre lies 42 from the bar's left edge, so a radius of 22 leaves a margin of 20.
constexpr double kDiscRadius = 22, kDiscInset = 42;
}  // namespace

void SnackbarView::onCreate() {
  depth = kDepth;
  top = startTop();
}

double SnackbarView::left() const { return (platform::guiWidth() - kWidth) / 2; }
// The top rests 128 above the bottom edge: at 952 for a GUI height of 1080.
double SnackbarView::restTop() const { return platform::guiHeight() - 128.0; }
double SnackbarView::startTop() const { return platform::guiHeight() + kHeight; }

void SnackbarView::init(std::string message) { text = std::move(message); }

void SnackbarView::onStep() {
  if (state == 0) {
    top -= kSlideSpeed;
    back_opacity = std::min(kBackMax, back_opacity + kBackStep);
    text_opacity = std::min(kTextMax, text_opacity + kTextStep);
    // Position alone ends the slide, whatever the opacities have reached. Setting top to the
    // resting place removes any overshoot of the last kSlideSpeed move.
    if (top <= restTop()) {
      top = restTop();
      state = 1;
      hold_timer = overlay::stepsFor(2);
    }
  } else if (state == 1) {
    // The step that brings the timer to zero only changes the state; the bar starts down on the
    // next one.
    if (--hold_timer <= 0) state = 2;
  } else {
    top += kSlideSpeed;
    back_opacity = std::max(0.0, back_opacity - kBackStep);
    text_opacity = std::max(0.0, text_opacity - kTextStep);
    if (top >= startTop()) destroy();
  }
}

void SnackbarView::onDrawGui() {
  const double l = left(), r = l + kWidth, b = top + kHeight, mid = top + kHeight / 2;
  platform::drawRectangleColour(l, top, r, b, kBarColour, back_opacity, false);
  platform::drawRectangleColour(l, top, r, b, kOutlineColour, 0.8 * back_opacity, true);
  platform::drawSetColour(kDiscColour);
  platform::drawSetAlpha(back_opacity);
  platform::drawCircle(l + kDiscInset, mid, kDiscRadius, false);

  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(text_opacity);
  platform::drawSetHalign(platform::HAlign::Center);
  platform::drawSetValign(platform::VAlign::Middle);
  platform::drawText(l + kDiscInset, mid, "!");
  platform::drawText((l + r) / 2, mid, text);
  overlay::resetDrawState();
}

SnackbarView* showSnackbar(const std::string& text) {
  auto& world = platform::engine().world();
  // The old bars go before the new one is created, or this loop would destroy it too. They vanish
  // without sliding out.
  world.each<SnackbarView>([](SnackbarView& old) { old.destroy(); });
  auto* view = world.create<SnackbarView>(0, 0);
  view->init(text);
  return view;
}

}  // namespace shell
