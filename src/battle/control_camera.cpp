/*
 * Sets the engine's view each step, either around the midpoint of two fighters or around a fixed
 * instance or point. The fijar calls choose the target and go through hold, which arms alarm 0 for
 * the duration and alarm 3 for a gradual zoom. The alarms change the hold time, scales and shake
 * offsets that onStep reads.
 */
#include "battle/control_camera.h"

#include <algorithm>
#include <cmath>

#include "battle/controller_hook.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace battle {
namespace {

constexpr double kScaleStep = 0.1;  // of the fixed view's scales, a frame

// Lands exactly on the target once within a step, so the equality test in alarm 3 can succeed.
double approach(double value, double target, double step) {
  if (std::abs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

}  // namespace

void obj_control_camera::onCreate() {
  depth = kDepth;
  HEIGHT_CAMERA = 180;
}

// Leaves alarm 1 alone, so a running shake continues after the hold ends.
void obj_control_camera::stopFijacion() {
  fijar = false;
  focus_position = false;
  scale_focus_x = scale_focus_y = scale_target = 1;
  alarm[0] = alarm[3] = -1;
}

void obj_control_camera::hold(int frames, double zoom, bool instant) {
  scale_target = zoom;
  fijar = true;
  fijarTime = frames;
  // A negative count holds until stopFijacion. With 3, the alarm counts 3, 2, 1 and releases on
  // its fourth firing.
  if (frames >= 0) {
    alarm[0] = 1;
  } else {
    alarm[0] = alarm[3] = -1;
  }
  if (instant) {
    scale_focus_x = scale_focus_y = zoom;
  } else {
    alarm[3] = 1;
  }
}

void obj_control_camera::fijarCamera(int target, int frames, double zoom, bool instant) {
  focus_position = false;
  objetivo = target;
  hold(frames, zoom, instant);
}

void obj_control_camera::fijarPosition(double px, double py, int frames, double zoom, bool instant) {
  focus_position = true;
  _position_x = px;
  _position_y = py;
  hold(frames, zoom, instant);
}

void obj_control_camera::onAlarm(int index) {
  switch (index) {
    case 0:
      if (fijarTime > 0) {
        --fijarTime;
        alarm[0] = 1;
      } else {
        stopFijacion();
      }
      break;
    case 1:
      if (shakeTime > 0) {
        platform::Random& random = platform::engine().random();
        offsetX = random.integer(-4, 4);
        offsetY = random.integer(-4, 4);
        --shakeTime;
        alarm[1] = 1;
      } else {
        offsetX = offsetY = 0;
      }
      break;
    case 3:
      scale_focus_x = approach(scale_focus_x, scale_target, kScaleStep);
      scale_focus_y = approach(scale_focus_y, scale_target, kScaleStep);
      // The alarm is not rearmed here, so the view stays at the zoom it reached even though the
      // target returns to 1.
      if (scale_focus_x == scale_target && scale_focus_y == scale_target) {
        scale_target = 1;
      } else {
        alarm[3] = 1;
      }
      break;
    default:
      break;
  }
}

void obj_control_camera::onStep() {
  platform::World& world = platform::engine().world();
  if (!fijar && !focus_position) {
    // Without a controller or either fighter there is nothing to stand between.
    const platform::Instance* p1 = world.find(battleControllerPlayer(0));
    const platform::Instance* p2 = world.find(battleControllerPlayer(1));
    if (!p1 || !p2) return;
    x = (p1->x + p2->x) / 2;
    y = (p1->y + p2->y) / 2;
    distance_total = std::hypot(p2->x - p1->x, p2->y - p1->y);
    // Fighters 100 apart use the minimum of 180, a 234 by 180 view before shake; 300 apart gives
    // 390 by 300.
    const double fit = std::max(HEIGHT_CAMERA, distance_total);
    setView(1.3 * fit + offsetY, fit + offsetX);
    return;
  }
  if (focus_position) {
    x = _position_x;
    // If the target is gone, x and y keep their last values.
    y = _position_y;
  } else if (const platform::Instance* target = world.find(objetivo)) {
    x = target->x;
    y = target->y;
  }
  // A larger scale shows more: 2 gives 720 by 480.
  setView(360 * scale_focus_y + offsetY, 240 * scale_focus_x + offsetX);
}

void obj_control_camera::setView(double width, double height) {
  // A zoom of 0 or below would leave no view at all; keep the last one.
  if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) return;
  platform::View& view = platform::engine().view();
  view.x = x - width / 2;
  view.y = y - height / 2;
  view.width = width;
  view.height = height;
  set_view_ = true;
}

void obj_control_camera::onDestroy() {
  // Resets the view only if this camera ever set it.
  if (set_view_) platform::engine().view() = platform::View{};
}

}  // namespace battle
