/*
 * Paints stage layers by stretching, placing or repeating sprites, measured against the room or
 * the camera rectangle. Each draw passes the current rectangle to drawStage, where a drawer
 * combines these helpers. The clouds and the scrolling row carry their own counters: advance()
 * moves them and draw() only reads them, so without advance() they stand still.
 */
#include "battle/stage_drawer.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"

namespace battle {
int sprite(const char* name) { return platform::spriteIndex(name); }
double roomWidth() { return platform::engine().roomWidth(); }
double roomHeight() { return platform::engine().roomHeight(); }

void stretched(int sprite, double left, double top, double width, double height) {
  platform::drawSpriteStretched(sprite, 0, left, top, width, height);
}

void viewLayer(int sprite, const combat::CameraRect& view) { stretched(sprite, view.left, view.top, view.width, view.height); }

void roomLayer(int sprite) { stretched(sprite, 0, 0, roomWidth(), roomHeight()); }

void strip(int sprite, double h) { stretched(sprite, 0, roomHeight() - h, roomWidth(), h); }

void band(int sprite, double y) { stretched(sprite, 0, y, roomWidth(), roomHeight() - y); }

void placed(int sprite, double x, double y) {
  platform::drawSpriteExt(sprite, 0, x, y, 1, 1, 0, platform::c_white, 1);
}

void row(int sprite, double y, double every, double x_last) {
  // A step of zero or less would keep x from ever passing x_last, so the loop would not end.
  every = std::max(1.0, every);
  for (double x = 0; x <= x_last; x += every) placed(sprite, x, y);
}

combat::CameraRect parallaxRect(const combat::CameraRect& view) {
  // The floor of 1 avoids dividing by zero when the view is as wide as the room.
  const double t = std::clamp(view.left / std::max(1.0, roomWidth() - view.width), 0.0, 1.0);
  const double u = std::clamp(view.top / std::max(1.0, roomHeight() - view.height), 0.0, 1.0);
  const double dx = 0.1 * view.width, dy = 0.1 * view.height;
  // With a 960 wide view in a 1920 room, dx is 96: at view.left 0 the sky spans -192 to 960, at
  // 960 it spans 960 to 2112.
  return {view.left - dx + platform::lerp(-dx, dx, t), view.top - dy + platform::lerp(-dy, dy, u), 1.2 * view.width,
          1.2 * view.height};
}

void parallax(int sprite, const combat::CameraRect& view) {
  const combat::CameraRect sky = parallaxRect(view);
  stretched(sprite, sky.left, sky.top, sky.width, sky.height);
}

namespace {
struct CloudSpot {
  int frame;
  double dx, y;
};
constexpr CloudSpot kClouds[] = {{0, 0, 130},   {1, -150, 350}, {2, 250, 500},
                                 {3, 600, 950}, {0, 0, 1200},   {1, -150, 1350}};
}  // namespace

void DriftingClouds::advance() {
  time_x_offset += 1;
  if (time_x_offset > roomWidth()) time_x_offset = 0;
}

void DriftingClouds::draw(int sprite, bool first_frame_only) const {
  for (const CloudSpot& c : kClouds)
    platform::drawSpriteExt(sprite, first_frame_only ? 0 : c.frame, time_x_offset + c.dx, c.y, 1, 1, 0,
                            platform::c_white, 1);
}

void ScrollingRow::advance() {
  if (++time_x_offset >= kPeriod) time_x_offset = 0;
}

void ScrollingRow::draw(int sprite, double y) const {
  const double last = roomWidth() + kPeriod;
  // Starting one period to the left puts the first copy between -256 and -1, filling the strip the
  // slide would otherwise open at the left edge.
  for (double i = 0; i <= last; i += kPeriod) placed(sprite, i + time_x_offset - kPeriod, y);
}

void StageDrawer::onDraw() { drawStage(combat::cameraRect()); }

}  // namespace battle
