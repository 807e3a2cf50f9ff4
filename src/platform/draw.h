#pragma once
// Drawing for game code, in the current layer: the room (through the view) inside draw events,
// GUI space (1920 x 1080) inside GUI draw events. A small draw state (colour, alpha, font,
// alignment, blend mode) applies to primitives and text, as the game's screens expect.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render.h"

namespace platform {

// Colours: 24-bit integers with blue in the high byte.
inline constexpr uint32_t c_white = 0xFFFFFF, c_black = 0x000000, c_red = 0x0000FF, c_lime = 0x00FF00,
                          c_blue = 0xFF0000, c_yellow = 0x00FFFF, c_gray = 0x808080, c_dkgray = 0x404040,
                          c_ltgray = 0xC0C0C0, c_orange = 0x40A0FF, c_aqua = 0xFFFF00, c_fuchsia = 0xFF00FF;
inline constexpr uint32_t makeColourRgb(int r, int g, int b) {
  return static_cast<uint32_t>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
// Hue, saturation and value each 0 to 255.
uint32_t makeColourHsv(double hue, double saturation, double value);
uint32_t mergeColour(uint32_t a, uint32_t b, double amount);
inline int colourRed(uint32_t c) { return c & 255; }
inline int colourGreen(uint32_t c) { return (c >> 8) & 255; }
inline int colourBlue(uint32_t c) { return (c >> 16) & 255; }

// Sprites by name (a placeholder and one log line for an unknown name).
int spriteIndex(std::string_view name);
bool spriteExists(std::string_view name);
int spriteFrames(int sprite);
int spriteWidth(int sprite);
int spriteHeight(int sprite);
int spriteXOffset(int sprite);
int spriteYOffset(int sprite);

// Draw state.
void drawSetColour(uint32_t colour);
uint32_t drawGetColour();
void drawSetAlpha(double alpha);
double drawGetAlpha();
void drawSetFont(int font);
int drawGetFont();
void drawSetHalign(HAlign h);
void drawSetValign(VAlign v);
void setBlendMode(BlendMode mode);
BlendMode getBlendMode();

// Sprites.
void drawSprite(int sprite, double frame, double x, double y);
void drawSpriteExt(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                   uint32_t colour, double alpha);
void drawSpriteStretched(int sprite, double frame, double x, double y, double w, double h);
void drawSpriteStretchedExt(int sprite, double frame, double x, double y, double w, double h, uint32_t colour,
                            double alpha);
void drawSpritePart(int sprite, double frame, double left, double top, double width, double height, double x,
                    double y);
void drawSpritePartExt(int sprite, double frame, double left, double top, double width, double height, double x,
                       double y, double xscale, double yscale, uint32_t colour, double alpha);
// Corners in order top-left, top-right, bottom-right, bottom-left.
void drawSpritePos(int sprite, double frame, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4, double alpha);
void drawSpriteTiled(int sprite, double frame, double x, double y);

// Primitives, in the draw colour and alpha.
void drawRectangle(double x1, double y1, double x2, double y2, bool outline);
void drawRectangleColour(double x1, double y1, double x2, double y2, uint32_t colour, double alpha, bool outline);
void drawRoundRect(double x1, double y1, double x2, double y2, double radius, bool outline);
void drawCircle(double x, double y, double r, bool outline);
void drawEllipse(double x1, double y1, double x2, double y2, bool outline);
void drawLine(double x1, double y1, double x2, double y2);
void drawLineWidth(double x1, double y1, double x2, double y2, double width);
void drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);

// TTF fonts by name (the default font and one log line for an unknown name).
int fontIndex(const std::string& name);

// TTF text in the draw font, colour, alpha and alignment.
void drawText(double x, double y, const std::string& text);
void drawTextExt(double x, double y, const std::string& text, double separation, double width);
void drawTextTransformed(double x, double y, const std::string& text, double xscale, double yscale, double angle);
void drawTextExtTransformed(double x, double y, const std::string& text, double separation, double width,
                            double xscale, double yscale, double angle);
double stringWidth(const std::string& text);
double stringHeight(const std::string& text);
double stringWidthExt(const std::string& text, double separation, double width);
double stringHeightExt(const std::string& text, double separation, double width);

// Sizes of the GUI space and of the display (the window, or the GUI size headless).
int guiWidth();
int guiHeight();
int displayWidth();
int displayHeight();

// Texture groups load on first use; these exist so screens can ask ahead and let go.
void textureGroupLoad(const std::string& group);
void textureGroupUnload(const std::string& group);

}  // namespace platform
