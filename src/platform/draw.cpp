/*
 * Turns draw calls into DrawCommand records and submits them to the engine's renderer. Plain
 * shapes and text take their layer, blend mode, colour and alpha from the engine's current draw
 * state, so the state has to be set before the call. Sprites share the layer and blend mode but
 * take colour and alpha from the arguments, or are drawn white and opaque. The remaining functions
 * set or read that state, compute colours, or answer questions about sprites, fonts and sizes.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/mathutil.h"

namespace platform {
namespace {

Engine::DrawState& state() { return engine().drawState(); }

// Copies the state as it is at the moment of the call, so changing the state afterwards does not
// affect a command already built.
DrawCommand command(DrawKind kind) {
  DrawCommand c;
  c.kind = kind;
  c.layer = state().layer;
  c.blend = state().blend;
  c.colour = state().colour;
  c.alpha = state().alpha;
  return c;
}

void submit(const DrawCommand& c) { engine().renderer().submit(c); }

int frameOf(int sprite, double frame) {
  int n = engine().sprites().frameCount(sprite);
  if (n <= 0) return 0;
  int f = static_cast<int>(std::floor(frame)) % n;
  return f < 0 ? f + n : f;
}

DrawCommand spriteCommand(DrawKind kind, int sprite, double frame) {
  DrawCommand c = command(kind);
  c.sprite = sprite;
  c.frame = frameOf(sprite, frame);
  // Overrides what command() copied, so that the current draw colour and alpha do not tint
  // sprites. Callers with a tint of their own overwrite these again.
  c.colour = 0xFFFFFF;
  c.alpha = 1;
  return c;
}

DrawCommand textCommand(double x, double y, const std::string& text) {
  DrawCommand c = command(DrawKind::Text);
  c.x = x;
  c.y = y;
  c.text = text;
  c.font = state().font;
  c.halign = state().halign;
  c.valign = state().valign;
  return c;
}

}  // namespace

// All three inputs run from 0 to 255, and the hue is rescaled to a 0 to 6 range: 85 becomes 2. A
// negative hue counts as 0 and 256 wraps back to 0, while saturation and value are clamped.
uint32_t makeColourHsv(double hue, double saturation, double value) {
  double h = std::fmod(std::max(0.0, hue), 256.0) / 255.0 * 6.0, s = std::clamp(saturation, 0.0, 255.0) / 255.0,
         v = std::clamp(value, 0.0, 255.0) / 255.0;
  const Rgb01 c = hsvToRgb(h, s, v);
  return makeColourRgb(static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                       static_cast<int>(std::lround(c.b * 255)));
}

// Red, green and blue move separately from a towards b: 100 and 200 at an amount of 0.25 give 125.
// The amount is expected to be between 0 and 1, since nothing here clamps it.
uint32_t mergeColour(uint32_t a, uint32_t b, double amount) {
  auto mix = [amount](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * amount)); };
  return makeColourRgb(mix(colourRed(a), colourRed(b)), mix(colourGreen(a), colourGreen(b)),
                       mix(colourBlue(a), colourBlue(b)));
}

int spriteIndex(std::string_view name) { return engine().sprites().index(name); }
bool spriteExists(std::string_view name) { return engine().sprites().exists(name); }
int spriteFrames(int sprite) { return engine().sprites().frameCount(sprite); }
// The size and origin getters answer 0 when there is no info for the sprite, so callers need no
// check of their own before using the number in layout.
int spriteWidth(int sprite) {
  const SpriteInfo* i = engine().sprites().info(sprite);
  return i ? i->width : 0;
}
int spriteHeight(int sprite) {
  const SpriteInfo* i = engine().sprites().info(sprite);
  return i ? i->height : 0;
}
int spriteXOffset(int sprite) {
  const SpriteInfo* i = engine().sprites().info(sprite);
  return i ? i->xorigin : 0;
}
int spriteYOffset(int sprite) {
  const SpriteInfo* i = engine().sprites().info(sprite);
  return i ? i->yorigin : 0;
}

// A colour is 24 bits, and the mask drops whatever lies above them; alpha is kept as a separate
// value.
void drawSetColour(uint32_t colour) { state().colour = colour & 0xFFFFFF; }
uint32_t drawGetColour() { return state().colour; }
// Only the alpha held in the state is clamped. An alpha given straight to a sprite or rectangle
// call goes into the command as it is.
void drawSetAlpha(double alpha) { state().alpha = std::clamp(alpha, 0.0, 1.0); }
double drawGetAlpha() { return state().alpha; }
void drawSetFont(int font) { state().font = font; }
int drawGetFont() { return state().font; }
void drawSetHalign(HAlign h) { state().halign = h; }
void drawSetValign(VAlign v) { state().valign = v; }
void setBlendMode(BlendMode mode) { state().blend = mode; }
BlendMode getBlendMode() { return state().blend; }

void drawSprite(int sprite, double frame, double x, double y) {
  drawSpriteExt(sprite, frame, x, y, 1, 1, 0, 0xFFFFFF, 1);
}

void drawSpriteExt(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                   uint32_t colour, double alpha) {
  // A negative index draws nothing and returns before any state is read; the other sprite calls do
  // the same.
  if (sprite < 0) return;
  DrawCommand c = spriteCommand(DrawKind::Sprite, sprite, frame);
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = colour & 0xFFFFFF;
  c.alpha = alpha;
  submit(c);
}

void drawSpriteStretched(int sprite, double frame, double x, double y, double w, double h) {
  drawSpriteStretchedExt(sprite, frame, x, y, w, h, 0xFFFFFF, 1);
}

void drawSpriteStretchedExt(int sprite, double frame, double x, double y, double w, double h, uint32_t colour,
                            double alpha) {
  if (sprite < 0) return;
  DrawCommand c = spriteCommand(DrawKind::SpriteStretched, sprite, frame);
  c.x = x;
  c.y = y;
  // The command holds the opposite corner and not the size: x 10 with w 30 gives x2 40. A
  // stretched sprite therefore needs no scale factors.
  c.x2 = x + w;
  c.y2 = y + h;
  c.colour = colour & 0xFFFFFF;
  c.alpha = alpha;
  submit(c);
}

void drawSpritePart(int sprite, double frame, double left, double top, double width, double height, double x,
                    double y) {
  drawSpritePartExt(sprite, frame, left, top, width, height, x, y, 1, 1, 0xFFFFFF, 1);
}

void drawSpritePartExt(int sprite, double frame, double left, double top, double width, double height, double x,
                       double y, double xscale, double yscale, uint32_t colour, double alpha) {
  // A part of zero or negative size submits nothing, just like a negative sprite index.
  if (sprite < 0 || width <= 0 || height <= 0) return;
  DrawCommand c = spriteCommand(DrawKind::SpritePart, sprite, frame);
  c.part_left = left;
  c.part_top = top;
  c.part_width = width;
  c.part_height = height;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.colour = colour & 0xFFFFFF;
  c.alpha = alpha;
  submit(c);
}

// The corners go into the command in the order given, with no sorting, so the caller's order
// decides which corner is which. There is no colour argument, so the tint stays white.
void drawSpritePos(int sprite, double frame, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4, double alpha) {
  if (sprite < 0) return;
  DrawCommand c = spriteCommand(DrawKind::SpriteCorners, sprite, frame);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.x3 = x3, c.y3 = y3, c.x4 = x4, c.y4 = y4;
  c.alpha = alpha;
  submit(c);
}

// Scale and angle keep the command's defaults, and the sprite is white and opaque.
void drawSpriteTiled(int sprite, double frame, double x, double y) {
  if (sprite < 0) return;
  DrawCommand c = spriteCommand(DrawKind::SpriteTiled, sprite, frame);
  c.x = x;
  c.y = y;
  submit(c);
}

void drawRectangle(double x1, double y1, double x2, double y2, bool outline) {
  DrawCommand c = command(DrawKind::Rectangle);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.outline = outline;
  submit(c);
}

// Takes colour and alpha as arguments and leaves the draw state alone, so callers need not save
// and restore it. Layer and blend mode still come from the state.
void drawRectangleColour(double x1, double y1, double x2, double y2, uint32_t colour, double alpha, bool outline) {
  DrawCommand c = command(DrawKind::Rectangle);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.colour = colour & 0xFFFFFF;
  c.alpha = alpha;
  c.outline = outline;
  submit(c);
}

void drawRoundRect(double x1, double y1, double x2, double y2, double radius, bool outline) {
  DrawCommand c = command(DrawKind::RoundRect);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.radius = radius;
  c.outline = outline;
  submit(c);
}

void drawCircle(double x, double y, double r, bool outline) {
  DrawCommand c = command(DrawKind::Circle);
  c.x = x, c.y = y;
  c.radius = r;
  c.outline = outline;
  submit(c);
}

void drawEllipse(double x1, double y1, double x2, double y2, bool outline) {
  DrawCommand c = command(DrawKind::Ellipse);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.outline = outline;
  submit(c);
}

void drawLine(double x1, double y1, double x2, double y2) { drawLineWidth(x1, y1, x2, y2, 1); }

void drawLineWidth(double x1, double y1, double x2, double y2, double width) {
  DrawCommand c = command(DrawKind::Line);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.line_width = width;
  submit(c);
}

void drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  DrawCommand c = command(DrawKind::Triangle);
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.x3 = x3, c.y3 = y3;
  c.outline = outline;
  submit(c);
}

int fontIndex(const std::string& name) { return engine().fonts().index(name); }

void drawText(double x, double y, const std::string& text) { submit(textCommand(x, y, text)); }

// Separation and wrap width go into the command for the renderer to apply; no line breaking
// happens here. The plain and transformed forms without these arguments leave both at the
// command's defaults.
void drawTextExt(double x, double y, const std::string& text, double separation, double width) {
  DrawCommand c = textCommand(x, y, text);
  c.separation = separation;
  c.wrap_width = width;
  submit(c);
}

void drawTextTransformed(double x, double y, const std::string& text, double xscale, double yscale, double angle) {
  DrawCommand c = textCommand(x, y, text);
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  submit(c);
}

void drawTextExtTransformed(double x, double y, const std::string& text, double separation, double width,
                            double xscale, double yscale, double angle) {
  DrawCommand c = textCommand(x, y, text);
  c.separation = separation;
  c.wrap_width = width;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  submit(c);
}

double stringWidth(const std::string& text) { return stringWidthExt(text, -1, -1); }
double stringHeight(const std::string& text) { return stringHeightExt(text, -1, -1); }
// Measures with the font in the current draw state, so set the font first, as for drawing. To
// match text drawn with drawTextExt, pass the same separation and width here.
double stringWidthExt(const std::string& text, double separation, double width) {
  return engine().fonts().measure(state().font, text, separation, width).width;
}
double stringHeightExt(const std::string& text, double separation, double width) {
  return engine().fonts().measure(state().font, text, separation, width).height;
}

// The GUI size comes from the game's settings and the display size from the engine, so the two
// need not be equal.
int guiWidth() { return engine().game().gui_width; }
int guiHeight() { return engine().game().gui_height; }
int displayWidth() { return engine().displaySize().first; }
int displayHeight() { return engine().displaySize().second; }

void textureGroupLoad(const std::string& group) { engine().log().write("texture group loaded: " + group); }
void textureGroupUnload(const std::string& group) { engine().log().write("texture group released: " + group); }

}  // namespace platform
