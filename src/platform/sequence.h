#pragma once
// Animation sequences played on room layers. A sequence asset is named by its number (its place
// in the name order of all sequence assets) and holds sprite tracks keyed over its frames; an
// element is one playing copy of an asset on a named layer, with its own position, scale and
// speed. Layers and elements are instances of the room, so they draw among the other instances
// by depth and end with the room; the layer draws nothing itself.
//
// No authored sequences ship: every number plays a generated placeholder (sequence_assets.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace platform {

// One key of a sprite track. Position and scale are in the asset's own pixels around its origin,
// and ease linearly to the next key; the sprite frame, colour and frame speed hold until it.
struct SequenceKey {
  int frame = 0;  // the sequence frame the key stands at
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double alpha = 1;
  int image = 0;            // sprite frame at the key
  double image_speed = 0;   // sprite frames per sequence frame after the key
  uint32_t colour = 0xFFFFFF;  // blend, blue in the high byte
  double angle = 0;            // degrees, anticlockwise; eases like the position
};

// A sprite shown from its first key's frame through its last key's frame.
struct SequenceSpriteTrack {
  std::string sprite;
  std::vector<SequenceKey> keys;  // in frame order
  bool centred = false;  // the keys place the sprite's centre rather than its origin
};

// An instance of a registered object, made when the head reaches its first key, placed at the
// keys (position and angle, eased, in the asset's pixels like a sprite track) each step, and
// destroyed after its last key or with the element.
struct SequenceInstanceTrack {
  std::string object;  // the registered object name, e.g. "SequenceTarget"
  std::vector<SequenceKey> keys;  // in frame order; only frame, x, y and angle are read
};

// A text broadcast to every live instance once, as the head passes its frame.
struct SequenceMessage {
  int frame = 0;
  std::string text;  // fields joined by "_", the command first: "zoom_0.8", "end_30_90"
};

// A registered function run once as the head passes its frame.
struct SequenceMoment {
  int frame = 0;
  std::string function;
};

struct SequenceAsset {
  std::string name;
  int length = 1;     // frames, at one frame a game step at speed scale 1
  bool loop = false;  // a looping sequence starts again; one that does not holds its last frame
  std::vector<SequenceSpriteTrack> tracks;  // drawn in order, the last on top
  std::vector<SequenceInstanceTrack> instances;
  std::vector<SequenceMessage> messages;  // in frame order
  std::vector<SequenceMoment> moments;    // in frame order
};

// Sequence asset numbers run from 0 to kSequenceAssetCount - 1.
inline constexpr int kSequenceAssetCount = 88;
// The asset of a number; nullptr for a number that names none.
const SequenceAsset* sequenceAsset(int number);

// A named layer of the room. Elements created on it take its depth.
class RoomLayer : public Instance {
  GAME_OBJECT(RoomLayer, Instance)
 public:
  std::string name;
  void onDraw() override {}
};

// One playing sequence on a layer.
class SequenceElement : public Instance {
  GAME_OBJECT(SequenceElement, Instance)
 public:
  std::string layer;
  int asset = -1;
  double head = 0;  // the sequence frame shown
  double speed_scale = 1;
  double xscale = 1, yscale = 1;
  bool playing = false;
  bool finished = false;  // a sequence that does not loop reached its last frame

  // Takes the asset to play and looks its sprites up.
  void bind(int number, const SequenceAsset& asset);
  void onStep() override;
  void onDraw() override;

 private:
  const SequenceAsset* asset_ = nullptr;
  std::vector<int> sprites_;  // each track's sprite index
};

// Layers of the current room, by name.
bool layerExists(const std::string& name);
// Creates the layer at the depth unless the room has one of that name (which keeps its depth).
void layerCreate(int depth, const std::string& name);

// Creates a stopped element of the asset on the layer at (x, y) in room pixels; its id, or
// noone (with a log line) when the layer or the asset does not exist.
int layerSequenceCreate(const std::string& layer, double x, double y, int sequence);
// Whether the element lives and stands on the layer.
bool layerSequenceExists(const std::string& layer, int element);
// The calls below do nothing for an element that does not exist.
void layerSequenceDestroy(int element);
void layerSequencePlay(int element);
// Holds the element on the frame it shows; layerSequencePlay plays it on from there.
void layerSequencePause(int element);
void layerSequenceXscale(int element, double scale);
void layerSequenceYscale(int element, double scale);
// Sequence frames advanced a game step.
void layerSequenceSpeedscale(int element, double speed);
// Whether a sequence that does not loop has played to its end; a paused one never has. An
// element that does not exist counts as finished, so nobody waits on it for ever.
bool layerSequenceIsFinished(int element);

}  // namespace platform
