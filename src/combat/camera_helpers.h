#pragma once
// The camera helpers: what fighters, moves, sequences and the battle controller call to direct
// the one battle camera. The camera is the battle's: it hands a `CameraDirector` down to the
// engine (platform::Services) that acts on the live camera; with none, or no camera alive, they
// do nothing (or answer the engine's view). Targets are instance ids.
#include <vector>

namespace combat {

// The camera rectangle in room pixels: what stage drawers, backdrop effects, frame players and
// arena hazards place themselves against.
struct CameraRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// What the helpers ask; the answers without a camera.
class CameraDirector {
 public:
  virtual ~CameraDirector() = default;
  // The engine's view.
  virtual CameraRect rect();
  virtual void fijar(int /*target*/, int /*duration*/, double /*zoom*/, bool /*instant*/) {}
  virtual void fijar(const std::vector<int>& /*targets*/, int /*duration*/, double /*zoom*/, bool /*instant*/) {}
  virtual void desfijar() {}
  virtual void temblar(int /*frames*/) {}
  virtual void setZoom(double /*zoom*/) {}
  virtual void fijarPosition(double /*x*/, double /*y*/, int /*frames*/, double /*zoom*/, bool /*instant*/) {}
  virtual void setSequenceZoom(double /*zoom*/, bool /*forced*/) {}
};

// The camera's rectangle; the engine's view when no camera lives.
CameraRect cameraRect();

// Frames only the target until released. The duration has no effect; the helper's zoom
// defaults to 0.5 where the camera's own method defaults to 1.
void fijarCamara(int target, int duration, double zoom = 0.5, bool instant = false);
void fijarCamara(const std::vector<int>& targets, int duration, double zoom = 0.5, bool instant = false);
void fijarCamaraIndeterminado(int target, double zoom = 1);
void fijarCamaraIndeterminado(const std::vector<int>& targets, double zoom = 1);
// Writes "Desfijar" to the debug output, then returns the camera to rest.
void desfijarCamara();
// Shakes by up to 5 px an axis; `frames` frames disturb frames + 1 updates.
void temblarCamara(int frames);
// The smallest zoom the camera eases to (smaller is closer), and a border of 100 x zoom.
void setZoom(double zoom);
// Frames the point; after `frames` frames (when positive) the camera returns to rest.
void fijarPosition(double x = 0, double y = 0, int frames = -1, double zoom = 1, bool instant = false);
// The zoom the next sequence camera takes, applied now: eased, or at once.
void setSequenceZoom(double zoom);
void setSequenceZoomForced(double zoom);
// Left and top of the camera rectangle.
double getCameraX();
double getCameraY();

}  // namespace combat
