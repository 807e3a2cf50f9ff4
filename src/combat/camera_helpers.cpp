/*
 * Turns free function calls into calls on whichever `CameraDirector` the engine's services hold at
 * that moment, so callers need no pointer to the camera and no check that one exists.
 */
#include "combat/camera_helpers.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace combat {

CameraRect CameraDirector::rect() {
  const platform::View& view = platform::engine().view();
  return {view.x, view.y, view.width, view.height};
}

namespace {

// The engine's director; a stateless one standing for the camera when none was handed down.
template <class Ask>
decltype(auto) ask(Ask&& question) {
  if (CameraDirector* director = platform::engine().services().find<CameraDirector>()) return question(*director);
  CameraDirector none;
  return question(none);
}

}  // namespace

CameraRect cameraRect() {
  return ask([](CameraDirector& d) { return d.rect(); });
}

void fijarCamara(int target, int duration, double zoom, bool instant) {
  ask([&](CameraDirector& d) { d.fijar(target, duration, zoom, instant); });
}

void fijarCamara(const std::vector<int>& targets, int duration, double zoom, bool instant) {
  ask([&](CameraDirector& d) { d.fijar(targets, duration, zoom, instant); });
}

// Both overloads pass -1 as the duration and leave `instant` at false. Their zoom defaults to 1,
// not the 0.5 of `fijarCamara`, so swapping one helper for the other changes the framing.
void fijarCamaraIndeterminado(int target, double zoom) { fijarCamara(target, -1, zoom); }

void fijarCamaraIndeterminado(const std::vector<int>& targets, double zoom) { fijarCamara(targets, -1, zoom); }

void desfijarCamara() {
  platform::debugLog("Desfijar");
  ask([](CameraDirector& d) { d.desfijar(); });
}

void temblarCamara(int frames) {
  ask([&](CameraDirector& d) { d.temblar(frames); });
}

void setZoom(double zoom) {
  ask([&](CameraDirector& d) { d.setZoom(zoom); });
}

void fijarPosition(double x, double y, int frames, double zoom, bool instant) {
  ask([&](CameraDirector& d) { d.fijarPosition(x, y, frames, zoom, instant); });
}

void setSequenceZoom(double zoom) {
  ask([&](CameraDirector& d) { d.setSequenceZoom(zoom, false); });
}

void setSequenceZoomForced(double zoom) {
  ask([&](CameraDirector& d) { d.setSequenceZoom(zoom, true); });
}

double getCameraX() { return cameraRect().left; }

double getCameraY() { return cameraRect().top; }

}  // namespace combat
