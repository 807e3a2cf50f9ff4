#include "combat/camera_helpers.h"

#include "battle/multi_track_camera.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace battle {

MultiTrackCamera* battleCamera() { return platform::engine().world().first<MultiTrackCamera>(); }

CameraRect cameraRect() {
  if (const MultiTrackCamera* camera = battleCamera()) return camera->rect();
  const platform::View& view = platform::engine().view();
  return {view.x, view.y, view.width, view.height};
}

void fijarCamara(int target, int duration, double zoom, bool instant) {
  if (MultiTrackCamera* camera = battleCamera()) camera->fijarCamera(target, duration, zoom, instant);
}

void fijarCamara(const std::vector<int>& targets, int duration, double zoom, bool instant) {
  if (MultiTrackCamera* camera = battleCamera()) camera->fijarCamera(targets, duration, zoom, instant);
}

void fijarCamaraIndeterminado(int target, double zoom) { fijarCamara(target, -1, zoom); }

void fijarCamaraIndeterminado(const std::vector<int>& targets, double zoom) { fijarCamara(targets, -1, zoom); }

void desfijarCamara() {
  platform::debugLog("Desfijar");
  if (MultiTrackCamera* camera = battleCamera()) camera->stopFijacion();
}

void temblarCamara(int frames) {
  if (MultiTrackCamera* camera = battleCamera()) camera->Shake_Camera(MultiTrackCamera::kShakeMagnitude, frames);
}

void setZoom(double zoom) {
  if (MultiTrackCamera* camera = battleCamera()) camera->setZoom(zoom);
}

void fijarPosition(double x, double y, int frames, double zoom, bool instant) {
  if (MultiTrackCamera* camera = battleCamera()) camera->fijarPosition(x, y, frames, zoom, instant);
}

void setSequenceZoom(double zoom) {
  if (MultiTrackCamera* camera = battleCamera()) camera->setSequenceZoomValue(zoom, false);
}

void setSequenceZoomForced(double zoom) {
  if (MultiTrackCamera* camera = battleCamera()) camera->setSequenceZoomValue(zoom, true);
}

double getCameraX() { return cameraRect().left; }

double getCameraY() { return cameraRect().top; }

}  // namespace battle
