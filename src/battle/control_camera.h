#pragma once
// The older two-fighter camera. Nothing creates it; it is kept registered so a room or a
// script could. Every step it stands between the battle controller's `player1` and `player2`
// (or on what it is fixed on) and sizes the view to fit them.
#include "platform/instance.h"

namespace battle {

class obj_control_camera : public platform::Instance {
  GAME_OBJECT(obj_control_camera, platform::Instance)

 public:
  static constexpr int kDepth = -100000;

  int objetivo = 0;  // the fixed instance
  bool fijar = false;
  int fijarTime = 0;
  bool focus_position = false;
  double _position_x = 0, _position_y = 0;
  double scale_focus_x = 1, scale_focus_y = 1, scale_target = 1;
  int shakeTime = 0;
  int offsetX = 0, offsetY = 0;
  double distance_total = 0;
  // The view's least height while it follows both fighters. A game global elsewhere; only this
  // camera reads it, so it lives here.
  double HEIGHT_CAMERA = 0;

  void stopFijacion();
  void fijarCamera(int target, int frames, double zoom = 1, bool instant = false);
  void fijarPosition(double x = 0, double y = 0, int frames = -1, double zoom = 1, bool instant = false);

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDestroy() override;

 private:
  void hold(int frames, double zoom, bool instant);
  void setView(double width, double height);
  bool set_view_ = false;
};

}  // namespace battle
