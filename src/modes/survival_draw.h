#pragma once
// Drawing pieces the three survival screens share. GUI space, from GUI draw events.
#include <cstdint>
#include <string>

#include "platform/draw.h"

namespace modes::survival_draw {

inline constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
inline constexpr double kTitleSpacing = 10, kTitleScale = 7;
inline constexpr double kTitleX = 140, kTitleY = 20;

// Black over the GUI, the back button at the top left and the title in the menu sprite font.
void drawFrame(double veil, const std::string& title);
// A fighter's portrait card scaled to fit the box and centred in it; nothing for an id outside
// the fighter table or a portrait the art does not have.
void drawPortrait(int fighter, double left, double top, double right, double bottom, double alpha = 1);
// The record's name, or nothing for an id outside the table.
std::string fighterName(int fighter);
// One numbered dot per wave centred on (cx, y), joined by short bars; the first `done` waves
// (and the bars between them) drawn as done.
void drawWaveDots(double cx, double y, int total, int done);
// spr_gui_button stretched over the rectangle with a centred detail-font label.
void drawButton(double left, double top, double right, double bottom, const std::string& label, double scale);
// Left and top aligned, white, opaque: what the next drawer expects.
void resetDraw();

}  // namespace modes::survival_draw
