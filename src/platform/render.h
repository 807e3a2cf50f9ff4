#pragma once
// The drawing interface. Every draw call of the game becomes one DrawCommand handed to the
// current Renderer: the SDL renderer (a window, or an offscreen surface in headless runs), a
// recorder that keeps the commands for tests, or nothing at all.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class BlendMode { Normal, Add, Subtract, Max };
enum class Layer { Room, Gui };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

enum class DrawKind {
  Sprite,          // sprite frame at (x, y) with scale, angle, colour, alpha
  SpriteStretched, // sprite frame stretched to (x, y)-(x2, y2)
  SpritePart,      // the part (part_left, part_top, part_width, part_height) of a frame at (x, y) with scale
  SpriteCorners,   // a frame onto four corners (x, y) (x2, y2) (x3, y3) (x4, y4): top-left, top-right, bottom-right, bottom-left
  SpriteTiled,     // a frame tiled over the whole layer, offset by (x, y)
  Rectangle,       // (x, y)-(x2, y2)
  RoundRect,       // (x, y)-(x2, y2) with corner radius
  Circle,          // centre (x, y), radius
  Ellipse,         // bounding box (x, y)-(x2, y2)
  Line,            // (x, y)-(x2, y2), line_width
  Triangle,        // (x, y) (x2, y2) (x3, y3)
  Text,            // TTF text of `font` at (x, y) with alignment, scale, angle, separation and wrap width
};

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  Layer layer = Layer::Room;
  BlendMode blend = BlendMode::Normal;
  int sprite = -1;
  int frame = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  double xscale = 1, yscale = 1, angle = 0;
  double part_left = 0, part_top = 0, part_width = 0, part_height = 0;
  double radius = 0, line_width = 1;
  uint32_t colour = 0xFFFFFF;  // blue in the high byte
  double alpha = 1;
  bool outline = false;
  int font = -1;
  std::string text;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double separation = -1;  // line spacing in pixels; -1: the font's own
  double wrap_width = -1;  // -1: no wrapping
};

// What the room layer is seen through: the camera.
struct View {
  double x = 0, y = 0;              // top-left of the view in room pixels
  double width = 1920, height = 1080;  // size of the view in room pixels (zoom: a smaller view)
  double angle = 0;                 // degrees, counter-clockwise
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(const View& /*view*/) {}
  virtual void beginGui() {}  // the room layer is done; GUI drawing follows, in the game's GUI space
  virtual void endFrame() {}
  virtual void submit(const DrawCommand& command) = 0;
  // Whether the frames begun from now on make a picture. A step whose picture nobody will see
  // (one a window runs to catch up) still runs its draw events, which may hold logic; a backend
  // that composes pictures then drops what it is given and keeps the last picture.
  virtual void setComposing(bool /*on*/) {}
  // Makes what drawing the sprite will need (its texture), so that its first draw makes nothing.
  virtual void prepareSprite(int /*sprite*/) {}
  // Writes the last frame as a PNG of the GUI size; false when this backend keeps no pixels.
  virtual bool screenshot(const std::string& /*path*/) { return false; }
  virtual long drawCalls() const = 0;  // commands of the last finished (or current) frame
};

// Draws nothing; headless runs that need no pictures.
class NullRenderer : public Renderer {
 public:
  void beginFrame(const View&) override { calls_ = 0; }
  void submit(const DrawCommand&) override { ++calls_; }
  long drawCalls() const override { return calls_; }

 private:
  long calls_ = 0;
};

// Keeps every command of the frames it sees, so a test can assert on what a screen drew.
class RecordingRenderer : public Renderer {
 public:
  void beginFrame(const View&) override { commands_.clear(); }
  void submit(const DrawCommand& command) override { commands_.push_back(command); }
  long drawCalls() const override { return static_cast<long>(commands_.size()); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  void clear() { commands_.clear(); }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace platform
