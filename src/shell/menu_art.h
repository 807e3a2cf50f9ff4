#pragma once
// Drawing pieces the menu screens share: the backdrop, the header band, buttons and centred
// sprite-font labels. GUI space, called from GUI draw events.
#include <cstdint>
#include <string>

#include "platform/draw.h"

namespace shell::menu_art {

inline constexpr double kNeutralGlyphHeight = 36;  // spr_font at scale 1
inline constexpr double kMenuGlyphHeight = 14;     // spr_font_menu_2 at scale 1
inline constexpr double kMinimalGlyphHeight = 15;  // spr_minimal_font at scale 1

// Width of a sprite-font text: its characters times spacing times scale.
double textWidth(const std::string& text, double spacing, double scale);

// The title banner over the whole GUI, darkened by black at `darkness`.
void drawBackdrop(double darkness);
// A title in the second menu font at the top left, with the cloud header under it; screens
// that draw the pointer line at the top left lower it by `top`.
void drawHeader(const std::string& title, double top = 0);
inline constexpr uint32_t kSlate = platform::makeColourRgb(52, 62, 92);  // panels that carry silhouettes
// Neutral-font text centred on (cx, cy), tinted when `colour` is not white.
void drawNeutralCentred(const std::string& text, double cx, double cy, double spacing, double scale,
                        uint32_t colour = platform::c_white);
// Text in the detail font (`font_map_detail`) at (x, y) with the given alignment, scale, colour
// and alpha; the font, alignment, colour and alpha stay set.
void detailText(double x, double y, const std::string& text, platform::HAlign h, platform::VAlign v, double scale = 1,
                uint32_t colour = platform::c_white, double alpha = 1);
// `spr_gui_button` stretched over the rectangle (frame 1 highlighted) with a centred label.
void drawButton(double left, double top, double right, double bottom, bool highlighted, const std::string& label,
                double label_scale);
// A translucent rounded panel with a thin light border; the draw state is left as it was.
void drawPanel(double left, double top, double right, double bottom, double alpha,
               uint32_t colour = platform::c_black);

}  // namespace shell::menu_art
