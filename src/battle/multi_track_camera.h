#pragma once
// The battle camera. It owns the room's view from its creation: `x`, `y` is the centre of what it
// shows and `view_width` by `view_height` the size in room pixels, recomputed every end step
// from the zoom (a zoom of 1 shows kBaseWidth by kBaseHeight; smaller is closer). It eases to its
// resting zoom and can be shaken. Tracking fighters is the battle's; a cinematic steers it by
// setZoom and temblarCamara alone.
#include "platform/instance.h"

namespace battle {

class MultiTrackCamera : public platform::Instance {
  GAME_OBJECT(MultiTrackCamera, platform::Instance)

 public:
  static constexpr double kBaseWidth = 3840, kBaseHeight = 2160;
  static constexpr double ZOOM_EASE = 0.1;  // share of the way to the resting zoom a step
  static constexpr double SHAKE = 5;        // pixels on each axis

  double min_zoom = 0.5;  // the resting zoom
  double zoom = 0.5;      // the zoom shown
  double camera_border = 60;
  int shake_steps = 0;
  double view_width = kBaseWidth * 0.5, view_height = kBaseHeight * 0.5;

  void setZoom(double new_zoom);
  void temblarCamara(int steps);

  void onCreate() override;
  void onEndStep() override;
  void onDraw() override {}
  // Gives the view back whole, so the next room is not seen through this camera.
  void onDestroy() override;

 private:
  void applyView();
};

// The live camera's setZoom and temblarCamara; nothing without one.
void setZoom(double zoom);
void temblarCamara(int steps);

}  // namespace battle
