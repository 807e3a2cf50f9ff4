#pragma once
// Animation sequences played on room layers. A sequence asset is named by its number (its place
// in the name order of all sequence assets) and holds sprite tracks keyed over its frames; an
// element is one playing copy of an asset on a named layer, with its own position, scale and
// speed. Layers and elements are instances of the room, so they draw among the other instances
// by depth and end with the room; the layer draws nothing itself.
//
// An asset may also carry instance tracks (objects by registered name that follow its keys),
// broadcast messages and function moments, each run once as the head passes its frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace platform {

class Engine;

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

// Where an engine's numbered assets come from: the game's content hands its source to each engine
// as it starts. The source makes an asset at its first use and keeps it at one address while the
// engine lasts.
using SequenceAssetSource = std::function<const SequenceAsset*(int number)>;
void setSequenceAssetSource(Engine& engine, SequenceAssetSource source);
// The current engine's asset of a number; nullptr for a number that names none (or with no source).
const SequenceAsset* sequenceAsset(int number);

// For tests: while it lives, elements that the current engine creates for `number` play `asset`
// instead of the shipped one.
class ScopedSequenceAsset {
 public:
  ScopedSequenceAsset(int number, SequenceAsset asset);
  ~ScopedSequenceAsset();
  ScopedSequenceAsset(const ScopedSequenceAsset&) = delete;
  ScopedSequenceAsset& operator=(const ScopedSequenceAsset&) = delete;

 private:
  Engine& engine_;
  int number_;
};

// Functions that the current engine's sequence moments call by name; each gets the calling
// element's id. Registering a name again replaces it. A moment naming no registered function logs
// a line and does nothing.
using SequenceFunction = std::function<void(int element)>;
void registerSequenceFunction(const std::string& name, SequenceFunction function);
bool sequenceFunctionExists(const std::string& name);

// A named layer of the room. Elements created on it take its depth.
class RoomLayer : public Instance {
  GAME_OBJECT(RoomLayer, Instance)
 public:
  std::string name;
  void onDraw() override {}
};

// One playing sequence on a layer. Its tracks are placed around its origin (x, y): scaled, then
// mirrored by a negative scale, then turned by its angle.
class SequenceElement : public Instance {
  GAME_OBJECT(SequenceElement, Instance)
 public:
  std::string layer;
  int asset = -1;
  double head = 0;  // the sequence frame shown
  double speed_scale = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, anticlockwise
  bool playing = false;
  bool finished = false;  // a sequence that does not loop reached its last frame

  // Takes the asset to play and looks its sprites up.
  void bind(int number, const SequenceAsset& asset);
  // The instances its instance tracks have made, in the order made (of one object only, unless
  // `object` is empty); some may since have gone, after their last key.
  std::vector<int> trackInstances(const std::string& object = {}) const;
  // Whether one of its instance tracks made that instance (a look-up without a list).
  bool madeInstance(int instance) const;
  // Where a point of the asset's own pixels stands in the room.
  void toRoom(double ax, double ay, double& rx, double& ry) const;
  // A key's angle as it shows in the room (mirroring turns it the other way).
  double roomAngle(double key_angle) const;

  void onStep() override;
  void onDraw() override;
  void onDestroy() override;

 private:
  struct Span {  // the frames the head passed this step
    double from, to;
    bool from_closed, to_closed;
  };
  void passEvents(const Span& span);
  void updateInstances(bool wrapped);

  const SequenceAsset* asset_ = nullptr;
  std::vector<int> sprites_;  // each track's sprite index
  std::vector<int> live_;     // each instance track's instance, or noone
  std::vector<bool> done_;    // each instance track past its last key this pass
  struct Made {
    int id;
    size_t track;
  };
  std::vector<Made> made_;
  bool started_ = false;  // the first played step passes frame 0 itself
};

// The element whose message is being broadcast now, or noone: lets a receiver tell its own
// sequence's messages from another's.
int sequenceMessageSource();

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
void layerSequenceX(int element, double x);
void layerSequenceY(int element, double y);
void layerSequenceAngle(int element, double angle);
// The instances the element's instance tracks made (see SequenceElement::trackInstances); empty
// for an element that does not exist.
std::vector<int> layerSequenceInstances(int element, const std::string& object = {});
// Whether the element's instance tracks made that instance; false for no element. What a track
// object asks each step, so it builds no list.
bool layerSequenceMadeInstance(int element, int instance);
// Sequence frames advanced a game step.
void layerSequenceSpeedscale(int element, double speed);
// Whether a sequence that does not loop has played to its end; a paused one never has. An
// element that does not exist counts as finished, so nobody waits on it for ever.
bool layerSequenceIsFinished(int element);

}  // namespace platform
