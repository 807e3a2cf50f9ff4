#include "battle/multi_track_camera.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"

namespace battle {

void MultiTrackCamera::onCreate() {
  zoom = min_zoom;
  applyView();
}

void MultiTrackCamera::setZoom(double new_zoom) {
  if (!std::isfinite(new_zoom) || new_zoom <= 0) return;  // a view of no size shows nothing
  min_zoom = new_zoom;
  camera_border = 100 * new_zoom;
}

void MultiTrackCamera::temblarCamara(int steps) { shake_steps = steps > 0 ? steps : 0; }

void MultiTrackCamera::onEndStep() {
  zoom += (min_zoom - zoom) * ZOOM_EASE;
  applyView();
}

void MultiTrackCamera::applyView() {
  view_width = kBaseWidth * zoom;
  view_height = kBaseHeight * zoom;
  double dx = 0, dy = 0;
  if (shake_steps > 0) {
    --shake_steps;
    platform::Random& random = platform::engine().random();
    dx = random.real(-SHAKE, SHAKE);
    dy = random.real(-SHAKE, SHAKE);
  }
  platform::View& view = platform::engine().view();
  view.x = x - view_width / 2 + dx;
  view.y = y - view_height / 2 + dy;
  view.width = view_width;
  view.height = view_height;
}

void MultiTrackCamera::onDestroy() { platform::engine().view() = platform::View{}; }

void setZoom(double zoom) {
  if (MultiTrackCamera* camera = platform::engine().world().first<MultiTrackCamera>()) camera->setZoom(zoom);
}

void temblarCamara(int steps) {
  if (MultiTrackCamera* camera = platform::engine().world().first<MultiTrackCamera>()) camera->temblarCamara(steps);
}

}  // namespace battle
