/*
 * Converts overlay times into step counts and draws the dimming, header and centred text that
 * overlays have in common. Each function stands alone; resetDrawState is the one to call after
 * changing colour, alpha or alignment.
 */
#include "shell/overlay_common.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/sprite_text.h"
#include "shell/utf8.h"

namespace shell::overlay {
namespace {
constexpr double kNeutralAdvance = 24, kNeutralHeight = 36;  // one frame of spr_font at scale 1
}

// At a room speed of 60, 0.5 seconds give 30 steps and 0 seconds give 1. The 1e9 cap keeps the
// cast within int; NaN passes both limits, so callers filter with numberOrNone first.
int stepsFor(double seconds) {
  const double steps = std::round(platform::Engine::room_speed * seconds);
  return steps < 1 ? 1 : static_cast<int>(std::min(steps, 1e9));
}

std::optional<double> numberOrNone(std::optional<double> seconds) {
  if (seconds && std::isfinite(*seconds)) return seconds;
  return std::nullopt;
}

void dimScreen(double alpha) {
  platform::drawRectangleColour(0, 0, platform::guiWidth(), platform::guiHeight(), platform::c_black, alpha, false);
}

void headerBacking(double height) {
  platform::drawRectangleColour(0, 0, platform::guiWidth(), height, platform::c_black, 1, false);
}

void resetDrawState() {
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
}

void drawNeutralCentred(const std::string& text, double x, double y) {
  const double width = static_cast<double>(utf8Length(text)) * kNeutralAdvance;
  dibujarTextoNeutro(text, x - width / 2, y - kNeutralHeight / 2, kNeutralAdvance, 1);
}

}  // namespace shell::overlay
