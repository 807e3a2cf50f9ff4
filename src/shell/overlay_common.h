#pragma once
// What the overlay objects share: their step counts and how they leave the draw state.
#include <optional>
#include <string>

namespace shell::overlay {

// room speed x seconds, rounded to the nearest step and at least 1.
int stepsFor(double seconds);
// A time argument counts only when it is a finite number.
std::optional<double> numberOrNone(std::optional<double> seconds);
// Full black over the GUI at `alpha`.
void dimScreen(double alpha);
// Opaque black over the GUI's top `height` units, where an overlay's title stands: neither
// the screen below nor what the overlay scrolls may show through its header.
void headerBacking(double height);
// White, opaque, left and top aligned: what screens drawn after an overlay expect.
void resetDrawState();
// Neutral sprite-font text centred on (x, y).
void drawNeutralCentred(const std::string& text, double x, double y);

}  // namespace shell::overlay
