#pragma once
// A move's authored sequence: a starter hides the caster and makes a SequenceManager, which plays
// the sequence on the layer "Sequence_layer", relays its messages into the battle and, when it has
// played, shows the caster again and gives the camera back. The move's timeline keeps running
// meanwhile and deals the hits itself; the sequence only draws.
//
// Two sequences may overlap (the second intro starts while the first may still play), so each
// manager acts only on its own sequence's messages and track objects.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace combat {
class PlayerBase;
}
namespace platform {
class ObjectRegistry;
}

namespace moves {

class SequenceManager : public platform::Instance {
  GAME_OBJECT(SequenceManager, platform::Instance)

 public:
  static constexpr const char* kLayer = "Sequence_layer";

  int sequence_asset = 3;
  std::string sequence_layer = kLayer;
  double sequence_speed = 1;
  bool finished = false;
  std::function<void()> on_finish;  // empty: nothing runs at the end
  int sequence_id = platform::noone;
  int delegate = platform::noone;  // the caster
  int enemy = platform::noone;     // the caster's opponent at the start

  // Makes the layer at `layer_depth` unless it exists (an existing one keeps its depth) and plays
  // the sequence on it at (x, y).
  void init(int sequence, double x, double y, int delegate, int enemy, std::function<void()> on_finish,
            int layer_depth = 0);
  void updateXandY(double x, double y);
  // Half the room's width, 50 px above the floor.
  void centerSequenceView();
  void setImageAngle();  // the caster's angle
  void updateImageAngle(double angle);
  void updateImageXscale();  // the caster's facing, so the art faces its way

  // Whether the instance is one its sequence's tracks made.
  bool ownsTrack(int instance) const;
  // Its sequence's live track instance of that object, or nullptr.
  platform::Instance* ownTrack(const std::string& object) const;

  void onStep() override;
  void onBroadcast(const std::string& message) override;
  void onDraw() override {}

 private:
  void end();
};

// The starters, run as the caster: each hides it and makes one manager.
SequenceManager* start_sequence(combat::PlayerBase& caster, int sequence, double x, double y);
// The manager and a new layer at `depth`.
SequenceManager* start_sequence_depth(combat::PlayerBase& caster, int sequence, double x, double y, int depth = 0);
// `on_finish` runs once at the end; an empty one runs nothing.
SequenceManager* start_sequence_ext(combat::PlayerBase& caster, int sequence, double x, double y,
                                    std::function<void()> on_finish);
// A new layer at `layer_depth` (the caster's depth - 1 by default); the sequence takes the caster's
// angle and facing.
SequenceManager* start_sequence_special(combat::PlayerBase& caster, int sequence, double x, double y,
                                        std::optional<int> layer_depth = std::nullopt);

// The newest live manager that `caster` started, or nullptr: what moves adjust right after a starter.
SequenceManager* liveSequenceManager(int caster);
// The live manager whose sequence made the track instance, or nullptr.
SequenceManager* sequenceManagerOwning(int track);

// The track objects, `obj_seq_manager` and the sequences' named functions, under the names the
// sequence assets use.
void registerSequenceObjects(platform::ObjectRegistry& objects);

}  // namespace moves
