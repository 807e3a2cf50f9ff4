#pragma once
// Poses of the generated fighter: a stick skeleton with angles per limb, and the painter that
// dresses it in a look. Angles are degrees from straight down, positive towards the facing side
// (the figure faces right; the game mirrors it), so 90 points forward and 180 straight up.
#include <string>

#include "platform/art.h"

namespace content {

struct FighterLook;

struct PoseFrame {
  double dx = 0, dy = 0;       // hip offset in figure units
  double lean = 0;             // torso tilt, positive forward
  double body_rot = 0;         // whole figure turned about the hip (lying, knocked away)
  double head_tilt = 0;        // head turned up (negative) or down (positive), in units
  double front_upper = 20, front_lower = 10, back_upper = -15, back_lower = -5;
  double front_thigh = 12, front_shin = 0, back_thigh = -10, back_shin = -8;
  double aura = 0;             // 0..1 flame around the body
  double ki_front = 0;         // radius of a ki ball in the front hand
  double ki_back = 0;          // ... in the back hand
  double ki_above = 0;         // ... above the head (gathering)
  double impact_front = 0;     // 0..1 hit flash at the front fist
  double impact_back = 0;      // ... at the back fist
  double impact_foot = 0;      // ... at the front foot
  double speed_lines = 0;      // 0..1 streaks behind the figure
  double shield = 0;           // 0..1 guard glow in front
  double ki_phase = 0;         // animates glows between frames
  int face = 0;                // 0 calm, 1 hurt (eyes shut), 2 shout
};

// The pose of frame `frame` of `frames` for a sprite role (stand, front, p1 ... spc, ult, bust).
PoseFrame poseFor(const std::string& role, int frame, int frames);

// Draws the figure with its hip at the natural place for a frame whose origin is given.
void drawPoseFrame(platform::Image& img, const FighterLook& look, const PoseFrame& pose, int xorigin, int yorigin);
// Draws the figure with its hip at (hip_x, hip_y) and one figure unit = zoom pixels.
void drawPoseFrameZoomed(platform::Image& img, const FighterLook& look, const PoseFrame& pose, double hip_x, double hip_y,
                         double zoom);

}  // namespace content
