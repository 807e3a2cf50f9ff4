#include "battle/multi_track_camera.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_link.h"
#include "battle/controller_hook.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "shell/globals.h"

namespace battle {

MultiTrackCamera::MultiTrackCamera() {
  if (platform::Engine* engine = platform::Engine::current()) installCameraDirector(*engine);
}
namespace {

constexpr double kFallbackBorder = 60;
constexpr double kFixedEasing = 10;  // position divisor of an eased fixation
constexpr double kRestEasing = 5;    // position divisor at rest after a release

// A zoom the view can be built from.
bool usableZoom(double zoom) { return std::isfinite(zoom) && zoom > 0; }

// Keeps a half-size inside [lo, hi]; a view wider than the room has no such place and stays
// centred on the room instead.
double clampCentre(double v, double lo, double hi) {
  if (lo > hi) return (lo + hi) / 2;
  return std::clamp(v, lo, hi);
}

struct Box {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// The part of the box inside the room (a box past the room's edge cannot be shown past it).
Box clipToRoom(Box b, double room_w, double room_h) {
  b.left = std::clamp(b.left, 0.0, room_w), b.right = std::clamp(b.right, b.left, room_w);
  b.top = std::clamp(b.top, 0.0, room_h), b.bottom = std::clamp(b.bottom, b.top, room_h);
  return b;
}

void removeFirst(std::vector<int>& list, int id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void MultiTrackCamera::onCreate() {
  CAMERA_BORDER = getRestingCameraBorder();
  view_width = port_width * camera_zoom_factor;
  view_height = port_height * camera_zoom_factor;
  applyView();
}

double MultiTrackCamera::getRestingCameraBorder() const {
  // The preferences live with the globals, which a battle controller never outlives.
  if (!controller_) controller_ = controllerQueries();
  if (!battleControllerExists(controller_)) return kFallbackBorder;
  const double border = shell::global().preferences.camera_border;
  return std::isfinite(border) ? border : kFallbackBorder;
}

void MultiTrackCamera::Shake_Camera(double magnitude, int duration, const platform::AnimationCurve* curve) {
  _shake_magnitude = magnitude;
  _shake_remain = duration;
  _shake_duration = duration;
  _shake_counter = 0;
  _curve.reset();
  _xcurve_channel = _ycurve_channel = -1;
  if (curve) {
    _curve = *curve;
    _xcurve_channel = 0;
    _ycurve_channel = 1;
  }
}

void MultiTrackCamera::init(const std::vector<int>& targets) {
  tracked_players = targets;
  to_track.insert(to_track.end(), targets.begin(), targets.end());
}

void MultiTrackCamera::removePlayer(int fighter) {
  removeFirst(tracked_players, fighter);
  removeFirst(to_track, fighter);
}

int MultiTrackCamera::Track_Objects(int instance) {
  to_track.push_back(instance);
  return static_cast<int>(to_track.size());
}

int MultiTrackCamera::Track_Objects(std::vector<int>& instances) {
  while (!instances.empty()) {
    to_track.push_back(instances.back());
    instances.pop_back();
  }
  return static_cast<int>(to_track.size());
}

bool MultiTrackCamera::Stop_Tracking_Objects(int instance) {
  removeFirst(to_track, instance);
  return false;
}

bool MultiTrackCamera::Stop_Tracking_Objects(std::vector<int>& instances) {
  while (!instances.empty()) {
    removeFirst(to_track, instances.back());
    instances.pop_back();
  }
  return false;
}

void MultiTrackCamera::Stop_Tracking_All() { to_track.clear(); }

void MultiTrackCamera::stopFijacion() {
  resting_ = true;
  focus_type = 0;
  DEFAULT_ZOOM = 0.5;
  SMOOTHING_FACTOR = kRestEasing;
  ZOOM_SMOOTHING = 0.2;
  CAMERA_BORDER = getRestingCameraBorder();
  to_track = tracked_players;
}

void MultiTrackCamera::fixEasing(double zoom, bool instant) {
  resting_ = false;
  setZoom(zoom);
  SMOOTHING_FACTOR = instant ? 1 : kFixedEasing;
  ZOOM_SMOOTHING = instant ? 1 : 0.2;
}

void MultiTrackCamera::fijarCamera(int target, int /*duration*/, double zoom, bool instant) {
  focus_type = 0;
  to_track.assign(1, target);
  fixEasing(zoom, instant);
}

void MultiTrackCamera::fijarCamera(const std::vector<int>& targets, int /*duration*/, double zoom, bool instant) {
  focus_type = 0;
  to_track = targets;
  fixEasing(zoom, instant);
}

void MultiTrackCamera::fijarPosition(double px, double py, int frames, double zoom, bool instant) {
  position_to_focus = {px, py};
  focus_type = 1;
  alarm[0] = frames;
  fixEasing(zoom, instant);
}

void MultiTrackCamera::setZoom(double zoom) {
  if (!usableZoom(zoom)) return;  // a view of no size, or of no number, shows nothing
  DEFAULT_ZOOM = zoom;
  CAMERA_BORDER = 100 * zoom;
}

void MultiTrackCamera::setSequenceZoomValue(double zoom, bool forced) {
  if (!usableZoom(zoom)) return;  // nor would the next sequence camera show anything
  sequence_zoom = zoom;
  sequence_zoom_forced = forced;
  fixEasing(zoom, forced);
}

void MultiTrackCamera::onAlarm(int index) {
  if (index != 0) return;
  focus_type = 0;
  stopFijacion();
}

void MultiTrackCamera::baseSize(double& base_w, double& base_h) const {
  const double pw = std::max(1.0, port_width), ph = std::max(1.0, port_height);
  base_w = pw, base_h = pw / IDEAL_ASPECT_RATIO;
  if (pw / ph > IDEAL_ASPECT_RATIO) base_h = ph, base_w = ph * IDEAL_ASPECT_RATIO;
}

double MultiTrackCamera::roomZoom(double base_w, double base_h) const {
  if (!clamp_to_room) return HUGE_VAL;
  const platform::Engine& engine = platform::engine();
  return std::min(std::max(1.0, double(engine.roomWidth())) / base_w, std::max(1.0, double(engine.roomHeight())) / base_h);
}

MultiTrackCamera::ScreenInsets MultiTrackCamera::arenaInsets() const {
  double base_w = 0, base_h = 0;
  baseSize(base_w, base_h);
  const double zoom = roomZoom(base_w, base_h);
  const double border = getRestingCameraBorder();
  // Room pixels per screen pixel in the largest view.
  const double k = std::isfinite(zoom) ? zoom * base_w / kPortWidth : 0;
  auto inset = [&](double band) { return std::max(border, border / 2 + band * k); };
  return {inset(rest_band.left), inset(rest_band.top), inset(rest_band.right), inset(rest_band.bottom)};
}

void MultiTrackCamera::update() {
  platform::Engine& engine = platform::engine();
  const double room_w = engine.roomWidth(), room_h = engine.roomHeight();
  double base_w = 0, base_h = 0;
  baseSize(base_w, base_h);
  // No view shows past the room: the largest zoom is the one that fills it.
  const double room_zoom = roomZoom(base_w, base_h);

  // The box of what is framed; with nothing, the point the camera stands on.
  double left = x, right = x, top = y, bottom = y;
  bool any = false;
  if (focus_type == 1) {
    left = right = position_to_focus.x;
    top = bottom = position_to_focus.y;
  } else {
    for (int id : to_track) {
      const platform::Instance* inst = engine.world().find(id);
      if (!inst) continue;
      const platform::BBox b = inst->bbox();
      if (!any) {
        left = b.left, right = b.right, top = b.top, bottom = b.bottom;
        any = true;
      } else {
        left = std::min(left, b.left), right = std::max(right, b.right);
        top = std::min(top, b.top), bottom = std::max(bottom, b.bottom);
      }
    }
  }
  const double pad = CAMERA_BORDER / 2;
  left -= pad, top -= pad, right += pad, bottom += pad;
  const bool framing = focus_type == 0 && any;
  const double box_left = left, box_top = top, box_right = right, box_bottom = bottom;

  // At rest the band's insets pad the box too, in screen pixels: at the scale of the view that
  // will show it, the smallest that holds the box inside the band (or the resting zoom's).
  ScreenInsets band;
  if (resting_ && kPortWidth - rest_band.left - rest_band.right > 0 && kPortHeight - rest_band.top - rest_band.bottom > 0)
    band = rest_band;  // a band of no room frames on the whole screen
  const double free_w = kPortWidth - band.left - band.right, free_h = kPortHeight - band.top - band.bottom;
  const bool banded = band.left != 0 || band.top != 0 || band.right != 0 || band.bottom != 0;
  if (banded) {
    const double per_zoom = base_w / kPortWidth;  // room pixels per screen pixel at a zoom of 1
    double k = std::max({std::max(1.0, right - left) / free_w, std::max(1.0, bottom - top) / free_h,
                         DEFAULT_ZOOM * per_zoom});
    k = std::min(k, room_zoom * per_zoom);
    left -= band.left * k, right += band.right * k;
    top -= band.top * k, bottom += band.bottom * k;
  }

  double width = std::max(1.0, right - left), height = std::max(1.0, bottom - top);
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  if (width / height < IDEAL_ASPECT_RATIO) width = height * IDEAL_ASPECT_RATIO;
  else if (width / height > IDEAL_ASPECT_RATIO) height = width / IDEAL_ASPECT_RATIO;

  xTo = cx, yTo = cy;
  if (clamp_to_room) {
    const double scale = std::min({1.0, room_w / width, room_h / height});
    width *= scale, height *= scale;
    xTo = clampCentre(cx, width / 2, room_w - width / 2);
    yTo = clampCentre(cy, height / 2, room_h - height / 2);
  }

  const double needed = std::max(width / base_w, height / base_h);
  camera_zoom_factor += (std::min(std::max(DEFAULT_ZOOM, needed), room_zoom) - camera_zoom_factor) * ZOOM_SMOOTHING;
  camera_zoom_factor = std::min(camera_zoom_factor, room_zoom);

  if (!initialized) {
    x = xTo, y = yTo;
    initialized = true;
  }
  // What was on screen stays there (inside the band, at rest): the framed boxes with their
  // border once the view has held them so, else the bare boxes once it has held those. A newly
  // framed set may stand anywhere, and the easing brings it in.
  if (!framing || focus_type != kept_focus_type_ || to_track != kept_to_track_) kept_ = Kept::None;
  auto inRoom = [&](Box b) { return clamp_to_room ? clipToRoom(b, room_w, room_h) : b; };
  const Box padded = inRoom({box_left, box_top, box_right, box_bottom});
  const Box bare = inRoom({box_left + pad, box_top + pad, box_right - pad, box_bottom - pad});
  const Box* keep = kept_ == Kept::Padded ? &padded : kept_ == Kept::Bare ? &bare : nullptr;
  if (keep) {
    // A box that outgrows the view widens it at once.
    const double fits = std::min(std::max(keep->width() * kPortWidth / free_w / base_w,
                                          keep->height() * kPortHeight / free_h / base_h),
                                 room_zoom);
    camera_zoom_factor = std::max(camera_zoom_factor, fits);
  }
  view_width = base_w * camera_zoom_factor;
  view_height = base_h * camera_zoom_factor;
  zoom_factor = camera_zoom_factor;
  // The band in room pixels at this view's scale.
  const double k = view_width / kPortWidth;
  const Box inset{band.left * k, band.top * k, band.right * k, band.bottom * k};

  // A shake of N disturbs N + 1 updates: the count is tested before it drops.
  double dx = 0, dy = 0;
  const int remain = _shake_remain;
  if (_shake_remain >= 0) --_shake_remain;
  if (remain >= 0) {
    if (_curve) {
      const double at = _shake_duration > 0 ? static_cast<double>(_shake_counter) / _shake_duration : 0;
      const platform::CurveChannel* cx_channel = _curve->channel(_xcurve_channel);
      const platform::CurveChannel* cy_channel = _curve->channel(_ycurve_channel);
      dx = _shake_magnitude * (cx_channel ? cx_channel->evaluate(at) : 0);
      dy = _shake_magnitude * (cy_channel ? cy_channel->evaluate(at) : 0);
      ++_shake_counter;
    } else {
      const double m = std::abs(_shake_magnitude);
      platform::Random& random = engine.random();
      dx = random.real(-m, m);
      dy = random.real(-m, m);
    }
  } else {
    _shake_counter = 0;
    _curve.reset();
    _shake_magnitude = 0;
    _shake_duration = 0;
  }

  x += (xTo - x) / SMOOTHING_FACTOR + dx;
  y += (yTo - y) / SMOOTHING_FACTOR + dy;
  if (keep) {
    // ...and a fighter faster than the easing pushes the view along instead of leaving it.
    x = clampCentre(x, keep->right + inset.right - view_width / 2, keep->left - inset.left + view_width / 2);
    y = clampCentre(y, keep->bottom + inset.bottom - view_height / 2, keep->top - inset.top + view_height / 2);
  }
  if (clamp_to_room) {
    x = clampCentre(x, view_width / 2, room_w - view_width / 2);
    y = clampCentre(y, view_height / 2, room_h - view_height / 2);
  }
  kept_focus_type_ = focus_type;
  kept_to_track_ = to_track;
  auto shown = [&](const Box& b) {
    constexpr double kSlack = 1e-6;
    return b.left >= x - view_width / 2 + inset.left - kSlack && b.right <= x + view_width / 2 - inset.right + kSlack &&
           b.top >= y - view_height / 2 + inset.top - kSlack &&
           b.bottom <= y + view_height / 2 - inset.bottom + kSlack;
  };
  kept_ = !framing ? Kept::None : shown(padded) ? Kept::Padded : shown(bare) ? Kept::Bare : Kept::None;
  applyView();
}

void MultiTrackCamera::applyView() {
  platform::View& view = platform::engine().view();
  view.x = x - view_width / 2;
  view.y = y - view_height / 2;
  view.width = view_width;
  view.height = view_height;
}

void MultiTrackCamera::onDestroy() { platform::engine().view() = platform::View{}; }

}  // namespace battle
