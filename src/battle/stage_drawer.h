#pragma once
// The base of every stage drawer and the layer helpers they are made of. A drawer paints its
// stage's layers back to front in room pixels each frame, some against the room, some against
// the camera rectangle (skies that stay on screen whatever the camera does).
#include "combat/camera_helpers.h"
#include "platform/instance.h"

namespace battle {

// A sprite by name, looked up once by the drawer that keeps it.
int sprite(const char* name);
double roomWidth();
double roomHeight();

// Frame 0 of the sprite stretched over a rectangle of the room.
void stretched(int sprite, double left, double top, double width, double height);
// Over the camera rectangle: it stays on screen and scales with the zoom.
void viewLayer(int sprite, const combat::CameraRect& view);
// Over the whole room.
void roomLayer(int sprite);
// A band of height h resting on the room's bottom.
void strip(int sprite, double h);
// From y down to the room's bottom.
void band(int sprite, double y);
// At the sprite's own size, its origin at (x, y) (the stage layers' origins are their top-left).
void placed(int sprite, double x, double y);
// Copies at the sprite's own size every `every` pixels from x 0 while x is at most `x_last`.
void row(int sprite, double y, double every, double x_last);
// A sky 1.2 times the view that shifts by up to a tenth of the view each way as the camera
// crosses the room: at the left edge its right edge meets the view's, at the right edge the lefts.
void parallax(int sprite, const combat::CameraRect& view);
// The rectangle the parallax sky covers, for tests and the ice stage's clouds.
combat::CameraRect parallaxRect(const combat::CameraRect& view);

// Six copies of a cloud sprite drifting right together; they jump back as one once the counter
// passes the room's width.
struct DriftingClouds {
  double time_x_offset = 0;
  void advance();
  void draw(int sprite, bool first_frame_only = false) const;
};

// Copies 256 px apart sliding right 1 px a frame; the counter wraps at 256, so there is no gap.
struct ScrollingRow {
  static constexpr int kPeriod = 256;
  int time_x_offset = 0;
  void advance();
  void draw(int sprite, double y) const;
};

// What every drawer shares: the camera rectangle taken first each frame, then its own layers.
class StageDrawer : public platform::Instance {
  GAME_OBJECT(StageDrawer, platform::Instance)
 public:
  static constexpr int kDepth = 100;
  void onDraw() final;

 protected:
  virtual void drawStage(const combat::CameraRect& /*view*/) {}
  // The drawers look their layers up once, when they are made.
  static int sprite(const char* name) { return battle::sprite(name); }
};

}  // namespace battle
