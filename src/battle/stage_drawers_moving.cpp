// The stages with layers of their own motion: the plains' parallax, the Nexol arena's creeping
// far layer, the planet's bobbing layer and the dark forest's rocks and clouds.
#include <algorithm>
#include <cmath>

#include "battle/stage_drawers.h"
#include "platform/curves.h"
#include "platform/draw.h"

namespace battle {

void PlainsStageDrawer::drawStage(const combat::CameraRect& view) {
  parallax(sky_, view);
  // The mountains slide at 45 % of the camera's travel and reach below the room, under the strip.
  stretched(mountains_, 0.45 * view.left, roomHeight() - 307, roomWidth(), 400);
  strip(ground_, 140);
}

double NexolGameDrawer::tileWidth(const combat::CameraRect& view) const {
  const double w = platform::spriteWidth(far_), h = std::max(1, platform::spriteHeight(far_));
  return std::max(1.0, view.height * (w / h));
}

void NexolGameDrawer::drawStage(const combat::CameraRect& view) {
  const double tile = tileWidth(view);
  bg_offset = std::fmod(bg_offset + 0.05, tile);
  for (double x = view.left - bg_offset; x < view.left + view.width; x += tile)
    stretched(far_, x, view.top, tile, view.height);
  strip(sky_, 500);
  strip(ground_, 80);
}

void PlanetMorvashStageDrawer::onStep() {
  // Kept in whole hundredths: a hundred additions of 0.01 land a hair past 1, which wraps, so
  // the cycle is exactly 100 steps.
  percent = std::round((percent + 0.01) * 100) / 100;
  if (percent >= 1) percent = 0;
  position = platform::curves().sample(curve, "curva1", percent);
}

void PlanetMorvashStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  const double h = roomHeight(), w = roomWidth();
  roomLayer(back_);
  stretched(far_, 0, h - 310 + kBob * position, w, 310);
  stretched(ground_, 0, h - 240, w, 310);
}

void DarkForestStageDrawer::onCreate() {
  cloud_wrap = roomWidth() + 400;
  floor_h = platform::spriteHeight(floor_);
  rock_large_w = platform::spriteWidth(rock_large_);
  rock_large_h = platform::spriteHeight(rock_large_);
  rock_small_w = platform::spriteWidth(rock_small_);
  rock_small_h = platform::spriteHeight(rock_small_);
}

void DarkForestStageDrawer::drawStage(const combat::CameraRect& view) {
  const double w = roomWidth(), h = roomHeight();
  cloud_time_offset = std::fmod(cloud_time_offset + cloud_speed, cloud_wrap);
  platform::drawSpriteStretchedExt(back_, 0, view.left, view.top, view.width, view.height, background_colour, 1);
  const double floor_y = h - floor_h;
  const double large_step = std::max(rock_large_w - 32, 1.0), small_step = std::max(rock_small_w + 72, 1.0);
  for (double x = -rock_large_w; x < w + rock_large_w; x += large_step)
    placed(rock_large_, x, floor_y - rock_large_h + 12);
  for (double x = -rock_small_w / 2; x < w + rock_small_w; x += small_step)
    placed(rock_small_, x, floor_y - rock_small_h + 4);
  strip(floor_, 180);
  const int frames = std::max(1, platform::spriteFrames(cloud_));
  for (int i = 0; i < kClouds; ++i) {
    const double x = std::fmod(cloud_time_offset + cloud_offsets[i], cloud_wrap) - cloud_margin;
    platform::drawSpriteExt(cloud_, cloud_frames[i] % frames, x, cloud_heights[i], 1, 1, 0, platform::c_white, 0.85);
  }
}

}  // namespace battle
