#pragma once
// The battle camera. It owns the room's view from its creation to its end. Every end step it
// frames what it tracks (or a fixed point), pads that box by its border, widens it to 16:9, keeps
// it in the room, eases its centre and zoom toward it, adds the shake and publishes the view:
// `x`, `y` is the centre and `view_width` by `view_height` the size in room pixels. A zoom of 1
// shows the port's 1920 x 1080, the GUI the game is laid out for; the resting 0.5 shows half of
// it each way, so a fight at rest is drawn twice as large. No view is larger than the room: a
// zoom that would show more is held at the room's size.
// A story cinematic makes one that tracks nothing and steers it through the helpers alone.
#include <optional>
#include <vector>

#include "combat/camera_helpers.h"
#include "platform/curves.h"
#include "platform/instance.h"

namespace battle {

struct ControllerQueries;

class MultiTrackCamera : public platform::Instance {
  GAME_OBJECT(MultiTrackCamera, platform::Instance)

 public:
  // Hands the camera helpers' director down to the engine (battle/battle_link.h).
  MultiTrackCamera();
  static constexpr double kPortWidth = 1920, kPortHeight = 1080;
  static constexpr double IDEAL_ASPECT_RATIO = 16.0 / 9.0;
  static constexpr double kShakeMagnitude = 5;  // what temblarCamara shakes by

  struct Point {
    double x = 0, y = 0;
  };
  // Screen pixels (of the 1920 x 1080 GUI the view fills) kept clear on each side.
  struct ScreenInsets {
    double left = 0, top = 0, right = 0, bottom = 0;
  };

  double xTo = 0, yTo = 0;  // the centre this frame's update aims at
  double view_width = kPortWidth * 0.5, view_height = kPortHeight * 0.5;
  double camera_zoom_factor = 0.5;  // view size = base size x factor
  double zoom_factor = 0.5;         // copy of camera_zoom_factor, refreshed every update
  double DEFAULT_ZOOM = 0.5;        // the smallest factor eased to: the camera never comes closer
  double CAMERA_BORDER = 60;        // room pixels around the framed box, half on each side
  double SMOOTHING_FACTOR = 1;      // position easing divisor: 1 jumps
  double ZOOM_SMOOTHING = 0.2;      // share of the zoom gap closed an update
  bool clamp_to_room = true;
  bool initialized = false;  // the first update jumps to its target
  int viewport_number = 0;   // the engine has one view; this is it
  double port_width = kPortWidth, port_height = kPortHeight;  // the view port the base size fits
  std::vector<int> to_track;         // framed now; repeats are harmless
  std::vector<int> tracked_players;  // the resting set
  int focus_type = 0;                // 0 frames to_track, 1 frames position_to_focus
  Point position_to_focus;
  double sequence_zoom = 0.2;  // what the next sequence camera fixes at (sequences reset it)
  bool sequence_zoom_forced = true;
  double _shake_magnitude = 0;
  int _shake_remain = 0;  // tested every update, then decreased while 0 or more
  int _shake_duration = 0;
  int _shake_counter = 0;
  std::optional<platform::AnimationCurve> _curve;
  int _xcurve_channel = -1, _ycurve_channel = -1;
  // At rest the framed box lands inside the screen less these insets (the battle's are what the
  // HUD and the dialogue line leave free); a move's fixation frames on the whole screen.
  ScreenInsets rest_band;

  // Methods in the camera's own order.
  double getRestingCameraBorder() const;
  void Shake_Camera(double magnitude = kShakeMagnitude, int duration = 60,
                    const platform::AnimationCurve* curve = nullptr);
  void init(const std::vector<int>& targets);
  void removePlayer(int fighter);
  int Track_Objects(int instance);
  int Track_Objects(std::vector<int>& instances);  // empties the list, from its end
  bool Stop_Tracking_Objects(int instance);
  bool Stop_Tracking_Objects(std::vector<int>& instances);  // empties the list
  void Stop_Tracking_All();
  void stopFijacion();
  // The duration has no effect: a fixation holds until the next release or fixation.
  void fijarCamera(int target, int duration, double zoom = 1, bool instant = false);
  void fijarCamera(const std::vector<int>& targets, int duration, double zoom = 1, bool instant = false);
  void fijarPosition(double x = 0, double y = 0, int frames = -1, double zoom = 1, bool instant = false);
  void setZoom(double zoom);
  void setSequenceZoomValue(double zoom, bool forced = false);

  // Whether no move holds the camera: the resting set is framed inside the band.
  bool atRest() const { return resting_; }
  // Room pixels by which the arena keeps a fighter's box from each room edge so that, framed at
  // rest with the resting border, it lands inside the band even in the largest view the room
  // allows, clamped to the room; and never less than the resting border.
  ScreenInsets arenaInsets() const;

  // The camera rectangle.
  combat::CameraRect rect() const { return {x - view_width / 2, y - view_height / 2, view_width, view_height}; }

  // The end-of-frame update, after every instance has moved.
  void update();

  void onCreate() override;
  void onEndStep() override { update(); }
  void onAlarm(int index) override;
  void onDraw() override {}
  // Gives the view back whole, so the next room is not seen through this camera.
  void onDestroy() override;

 private:
  // The engine's controller queries, kept once set: the resting border is asked several times a
  // frame.
  mutable const ControllerQueries* controller_ = nullptr;
  void fixEasing(double zoom, bool instant);
  void applyView();
  // The port fitted to 16:9, which a zoom of 1 shows, and the largest zoom the room allows.
  void baseSize(double& base_w, double& base_h) const;
  double roomZoom(double base_w, double base_h) const;

  bool resting_ = true;  // created at rest; fixations hold it until the next release

  // How much of what it framed the last update ended with on screen, and what that was: while
  // the same set stays framed, that much is kept on screen.
  enum class Kept { None, Bare, Padded };
  Kept kept_ = Kept::None;
  int kept_focus_type_ = 0;
  std::vector<int> kept_to_track_;
};

// The live battle camera, or nullptr.
MultiTrackCamera* battleCamera();

}  // namespace battle
