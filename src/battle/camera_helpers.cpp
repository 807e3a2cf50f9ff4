// The battle camera's director (combat/camera_helpers.h): each call acts on the live camera.
#include <memory>

#include "battle/battle_link.h"
#include "battle/multi_track_camera.h"
#include "combat/camera_helpers.h"
#include "platform/engine.h"

namespace battle {

// The camera is looked up afresh on every call, so nothing here holds a pointer to one that has
// been destroyed. Null means the world has none, and callers must test for it.
MultiTrackCamera* battleCamera() { return platform::engine().world().first<MultiTrackCamera>(); }

namespace {

// Orders are passed on to the live camera and dropped when there is none, so combat code can ask
// for a shake or a cut without checking for a camera first.
class BattleCameraDirector final : public combat::CameraDirector {
 public:
  combat::CameraRect rect() override {
    if (const MultiTrackCamera* camera = battleCamera()) return camera->rect();
    // With no camera the base class answers, since the caller needs a rectangle either way.
    return CameraDirector::rect();
  }
  void fijar(int target, int duration, double zoom, bool instant) override {
    if (MultiTrackCamera* camera = battleCamera()) camera->fijarCamera(target, duration, zoom, instant);
  }
  void fijar(const std::vector<int>& targets, int duration, double zoom, bool instant) override {
    if (MultiTrackCamera* camera = battleCamera()) camera->fijarCamera(targets, duration, zoom, instant);
  }
  void desfijar() override {
    if (MultiTrackCamera* camera = battleCamera()) camera->stopFijacion();
  }
  void temblar(int frames) override {
    // The caller chooses only the length; the strength is the camera's own constant.
    if (MultiTrackCamera* camera = battleCamera()) camera->Shake_Camera(MultiTrackCamera::kShakeMagnitude, frames);
  }
  void setZoom(double zoom) override {
    if (MultiTrackCamera* camera = battleCamera()) camera->setZoom(zoom);
  }
  void fijarPosition(double x, double y, int frames, double zoom, bool instant) override {
    if (MultiTrackCamera* camera = battleCamera()) camera->fijarPosition(x, y, frames, zoom, instant);
  }
  void setSequenceZoom(double zoom, bool forced) override {
    if (MultiTrackCamera* camera = battleCamera()) camera->setSequenceZoomValue(zoom, forced);
  }
};

}  // namespace

void installCameraDirector(platform::Engine& engine) {
  platform::Services& services = engine.services();
  // A director already registered is kept, so a repeated call changes nothing. The services own
  // the new one.
  if (!services.find<combat::CameraDirector>())
    services.set<combat::CameraDirector>(std::make_unique<BattleCameraDirector>());
}

}  // namespace battle
