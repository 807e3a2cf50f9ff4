/*
 * Ties the objects made by a sequence's tracks to the battle. At each step the reset and target
 * objects look up the live manager that owns them and copy their position to its caster or
 * opponent; once that manager has finished they move nobody. The camera object acts once, on
 * creation.
 */
#include "moves/sequence_tracks.h"

#include "battle/multi_track_camera.h"
#include "combat/camera_helpers.h"
#include "moves/sequence_manager.h"
#include "platform/draw.h"
#include "platform/sequence.h"
#include "platform/world.h"

namespace moves {

void SequencePlayerReset::onStep() {
  const SequenceManager* manager = sequenceManagerOwning(id());
  if (platform::Instance* caster = manager ? world().find(manager->delegate) : nullptr) {
    caster->x = x;
    caster->y = y;
  }
}

void SequenceTarget::onStep() {
  const SequenceManager* manager = sequenceManagerOwning(id());
  if (platform::Instance* opponent = manager ? world().find(manager->enemy) : nullptr) {
    opponent->x = x;
    opponent->y = y;
    opponent->image_angle = image_angle;
  }
}

void SequenceTarget::onBroadcast(const std::string& message) {
  // Accepts "temblar" alone or followed by an underscore: "temblar_3" passes, "temblar3" does not.
  if (message.rfind("temblar", 0) != 0 || (message.size() > 7 && message[7] != '_')) return;
  // Only its own sequence shakes it.
  const int source = platform::sequenceMessageSource();
  if (source != platform::noone && !platform::layerSequenceMadeInstance(source, id())) return;
  sprite_index = platform::spriteIndex("spr_osgrim_defeat_air");
}

void SequenceTrackCamera::onCreate() {
  battle::MultiTrackCamera* camera = battle::battleCamera();
  if (!camera) return;
  camera->Stop_Tracking_All();
  camera->Track_Objects(id());
  camera->fijarCamera(id(), -1, camera->sequence_zoom, camera->sequence_zoom_forced);
}

}  // namespace moves
