/*
 * Plays sequences: timed tracks of sprites, created instances, messages and function calls, run by
 * a SequenceElement in the world. The layer functions look elements up by id and change their
 * fields; a missing element is ignored or answered with a default. onStep moves the head, brings
 * the instances to the new pose, then fires the messages and functions whose frames were passed,
 * while onDraw only reads the head. An element keeps a pointer to its asset, not a copy, so the
 * asset must outlive the element's use of it.
 */
#include "platform/sequence.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mathutil.h"

namespace platform {
namespace {

// What an engine's sequences read: the game's asset source and functions, a test's stand-ins,
// and the element whose message is being broadcast.
struct SequenceSetup {
  SequenceAssetSource source;
  std::map<int, std::unique_ptr<SequenceAsset>> overrides;
  std::map<std::string, SequenceFunction> functions;
  int message_source = noone;
};

SequenceSetup& setupOf(Engine& engine) { return engine.services().get<SequenceSetup>(); }
SequenceSetup& setup() { return setupOf(engine()); }

// Overrides win over the game's assets here, while sequenceAsset reads just the source.
const SequenceAsset* playable(int number) {
  SequenceSetup& s = setup();
  if (auto it = s.overrides.find(number); it != s.overrides.end()) return it->second.get();
  return sequenceAsset(number);
}

RoomLayer* findLayer(const std::string& name) {
  RoomLayer* found = nullptr;
  engine().world().each<RoomLayer>([&](RoomLayer& layer) {
    if (!found && layer.name == name) found = &layer;
  });
  return found;
}

SequenceElement* findElement(int element) { return engine().world().get<SequenceElement>(element); }

// The key in force at `t` (the last at or before it) and the fraction of the way to the next.
struct KeyAt {
  const SequenceKey* key;
  const SequenceKey* next;
  double t;
};

// Needs keys in ascending frame order. With keys at 0, 10 and 20, a head of 5 gives the first key
// and 0.5, a head of 10 the second key and 0, and a head of 20 the second key and 1. A lone key
// has no next and a fraction of 0.
bool keyAt(const std::vector<SequenceKey>& keys, double head, KeyAt& out) {
  if (keys.empty() || head < keys.front().frame || head > keys.back().frame) return false;
  // The last key only ends the span before it, so an animated pose runs on to its end.
  size_t i = 0;
  while (i + 2 < keys.size() && keys[i + 1].frame <= head) ++i;
  const SequenceKey* next = i + 1 < keys.size() ? &keys[i + 1] : nullptr;
  const double span = next ? next->frame - keys[i].frame : 0;
  out = {&keys[i], next, span > 0 ? (head - keys[i].frame) / span : 0};
  return true;
}

}  // namespace

void setSequenceAssetSource(Engine& engine, SequenceAssetSource source) { setupOf(engine).source = std::move(source); }

const SequenceAsset* sequenceAsset(int number) {
  const SequenceSetup& s = setup();
  return s.source ? s.source(number) : nullptr;
}

// Elements bound to this asset point into the override, so they must not be stepped or drawn after
// this object ends.
ScopedSequenceAsset::ScopedSequenceAsset(int number, SequenceAsset asset) : engine_(engine()), number_(number) {
  setupOf(engine_).overrides[number] = std::make_unique<SequenceAsset>(std::move(asset));
}

ScopedSequenceAsset::~ScopedSequenceAsset() { setupOf(engine_).overrides.erase(number_); }

void registerSequenceFunction(const std::string& name, SequenceFunction function) {
  setup().functions[name] = std::move(function);
}

bool sequenceFunctionExists(const std::string& name) { return setup().functions.count(name) > 0; }

int sequenceMessageSource() { return setup().message_source; }

bool layerExists(const std::string& name) { return findLayer(name) != nullptr; }

void layerCreate(int depth, const std::string& name) {
  if (findLayer(name)) return;
  RoomLayer* layer = engine().world().createDepth<RoomLayer>(0, 0, depth);
  layer->name = name;
}

// Instances and events, even those of frame 0, wait for the element's first step. The depth is
// taken from the layer once, at creation.
int layerSequenceCreate(const std::string& layer, double x, double y, int sequence) {
  RoomLayer* on = findLayer(layer);
  const SequenceAsset* asset = playable(sequence);
  if (!on || !asset) {
    debugLog("sequence " + std::to_string(sequence) + " not created on layer " + layer +
             (on ? ": no such sequence" : ": no such layer"));
    return noone;
  }
  SequenceElement* element = engine().world().createDepth<SequenceElement>(x, y, on->depth);
  element->layer = layer;
  element->bind(sequence, *asset);
  return element->id();
}

bool layerSequenceExists(const std::string& layer, int element) {
  const SequenceElement* e = findElement(element);
  return e && e->layer == layer;
}

void layerSequenceDestroy(int element) {
  if (SequenceElement* e = findElement(element)) e->destroy();
}

void layerSequencePlay(int element) {
  if (SequenceElement* e = findElement(element)) e->playing = true;
}

void layerSequencePause(int element) {
  if (SequenceElement* e = findElement(element)) e->playing = false;
}

// An element that no longer exists counts as finished, so code waiting for the end does not wait
// for ever.
bool layerSequenceIsFinished(int element) {
  const SequenceElement* e = findElement(element);
  return !e || e->finished;
}

void layerSequenceXscale(int element, double scale) {
  if (SequenceElement* e = findElement(element)) e->xscale = scale;
}

void layerSequenceYscale(int element, double scale) {
  if (SequenceElement* e = findElement(element)) e->yscale = scale;
}

void layerSequenceX(int element, double x) {
  if (SequenceElement* e = findElement(element)) e->x = x;
}

void layerSequenceY(int element, double y) {
  if (SequenceElement* e = findElement(element)) e->y = y;
}

void layerSequenceAngle(int element, double angle) {
  if (SequenceElement* e = findElement(element)) e->angle = std::isfinite(angle) ? angle : 0;
}

std::vector<int> layerSequenceInstances(int element, const std::string& object) {
  const SequenceElement* e = findElement(element);
  return e ? e->trackInstances(object) : std::vector<int>{};
}

bool layerSequenceMadeInstance(int element, int instance) {
  const SequenceElement* e = findElement(element);
  return e && e->madeInstance(instance);
}

// A NaN or infinite speed would spoil the head for good, so it becomes 0, which holds the head
// still.
void layerSequenceSpeedscale(int element, double speed) {
  if (SequenceElement* e = findElement(element)) e->speed_scale = std::isfinite(speed) ? speed : 0;
}

// Sprite names are resolved once here. sprites_ matches the asset's tracks index for index, and
// live_ and done_ match its instances.
void SequenceElement::bind(int number, const SequenceAsset& asset) {
  this->asset = number;
  asset_ = &asset;
  sprites_.clear();
  for (const SequenceSpriteTrack& track : asset.tracks) sprites_.push_back(spriteIndex(track.sprite));
  live_.assign(asset.instances.size(), noone);
  done_.assign(asset.instances.size(), false);
  made_.clear();
  started_ = false;
}

std::vector<int> SequenceElement::trackInstances(const std::string& object) const {
  std::vector<int> out;
  for (const Made& m : made_)
    if (object.empty() || asset_->instances[m.track].object == object) out.push_back(m.id);
  return out;
}

bool SequenceElement::madeInstance(int instance) const {
  return std::any_of(made_.begin(), made_.end(), [&](const Made& m) { return m.id == instance; });
}

// Scales, then turns, then moves. At angle 90 and scale 1 the point (10, 0) lands at (x, y - 10),
// straight up.
void SequenceElement::toRoom(double ax, double ay, double& rx, double& ry) const {
  const double dx = ax * xscale, dy = ay * yscale;
  const double c = std::cos(degtorad(angle)), s = std::sin(degtorad(angle));
  // Anticlockwise on a screen whose y grows downward.
  rx = x + dx * c + dy * s;
  ry = y - dx * s + dy * c;
}

// A flip on one axis reverses the direction of turning, while flips on both amount to a half turn
// and leave it. With xscale -1, yscale 1, angle 10 and a key angle of 30, the result is -20.
double SequenceElement::roomAngle(double key_angle) const {
  const bool mirrored = (xscale < 0) != (yscale < 0);
  return angle + (mirrored ? -key_angle : key_angle);
}

void SequenceElement::onStep() {
  if (!asset_ || !playing || finished) return;
  const double length = asset_->length;
  const double from = head;
  const bool first = !started_;
  started_ = true;
  head += speed_scale;
  bool wrapped = false;
  // Forward, the frames after the last head through the new one; backward the other way round.
  // The first step passes frame 0 itself and a finishing one every frame past its end, so a
  // message keyed on the first or last frame (or beyond it) is never lost.
  // At most two spans (a loop's wrap), kept on the stack: a playing sequence allocates nothing a step.
  Span spans[2];
  int count = 1;
  const bool forward = speed_scale >= 0;
  if (asset_->loop) {
    if (head >= length || head < 0) {
      wrapped = true;
      // With length 60, a head going from 59 to 61 becomes 1 and passes the frames after 59 and
      // below 60, then 0 to 1. Going back from 1 to -1 it becomes 59 and passes 0, then 59.
      head -= length * std::floor(head / length);
      if (head >= length) head = 0;  // rounding right under the length
      count = 2;
      if (forward) spans[0] = {from, length, first, false}, spans[1] = {0, head, true, true};
      else spans[0] = {0, from, true, first}, spans[1] = {head, length, true, false};
    } else if (forward) {
      spans[0] = {from, head, first, true};
    } else {
      spans[0] = {head, from, true, false};
    }
  } else if (head >= length - 1) {
    // A length of 60 has frames 0 to 59, so it finishes at 59. The head stays there and onDraw
    // goes on showing that pose.
    head = length - 1;
    finished = true;
    spans[0] = {from, INFINITY, first, true};
  } else if (head < 0) {
    head = 0;  // played backwards to its start
    finished = true;
    spans[0] = {-INFINITY, from, true, first};
  } else if (forward) {
    spans[0] = {from, head, first, true};
  } else {
    spans[0] = {head, from, true, first};
  }
  // Instances come first, so a message handler or function run for this step finds them made and
  // in their new places.
  updateInstances(wrapped);
  for (int i = 0; i < count; ++i) passEvents(spans[i]);
}

// Within a span the messages go out before the functions are called, each group in the asset's own
// order, not sorted by frame.
void SequenceElement::passEvents(const Span& span) {
  auto passes = [&](int frame) {
    return (span.from_closed ? frame >= span.from : frame > span.from) &&
           (span.to_closed ? frame <= span.to : frame < span.to);
  };
  const int me = id();
  for (const SequenceMessage& m : asset_->messages) {
    if (!passes(m.frame)) continue;
    int& source = setup().message_source;
    // A handler may set off another broadcast, so the outer value is put back afterwards rather
    // than cleared.
    const int outer = source;
    source = me;
    world().broadcast(m.text);
    source = outer;
  }
  for (const SequenceMoment& m : asset_->moments) {
    if (!passes(m.frame)) continue;
    const auto& functions = setup().functions;
    auto it = functions.find(m.function);
    if (it == functions.end()) debugLog("sequence " + asset_->name + ": no function " + m.function);
    else if (it->second) it->second(me);
  }
}

// A track makes its instance when the head reaches the first key, moves it along the keys and
// destroys it past the last. live_ keeps the id even then, so an instance destroyed by something
// else is not made again until the loop wraps.
void SequenceElement::updateInstances(bool wrapped) {
  World& w = world();
  for (size_t i = 0; i < asset_->instances.size(); ++i) {
    const SequenceInstanceTrack& track = asset_->instances[i];
    if (track.keys.empty()) continue;
    if (wrapped) {  // a loop starts the track's life again
      if (Instance* inst = w.find(live_[i])) inst->destroy();
      live_[i] = noone;
      done_[i] = false;
    }
    const double first = track.keys.front().frame, last = track.keys.back().frame;
    const double at = std::clamp(head, first, last);
    KeyAt k{};
    keyAt(track.keys, at, k);
    const SequenceKey& n = k.next ? *k.next : *k.key;
    double rx = 0, ry = 0;
    toRoom(lerp(k.key->x, n.x, k.t), lerp(k.key->y, n.y, k.t), rx, ry);
    const double ra = roomAngle(lerp(k.key->angle, n.angle, k.t));
    Instance* inst = w.find(live_[i]);
    // The head may already be past the last key. With keys from 11 to 13 and a step from 10 to 15,
    // the instance is made at the last pose and destroyed below in the same step, so speed does
    // not skip it.
    if (!inst && live_[i] == noone && !done_[i] && head >= first) {
      inst = w.createByName(track.object, rx, ry, depth);
      if (!inst) {
        debugLog("sequence " + asset_->name + ": no object " + track.object);
        done_[i] = true;
        continue;
      }
      live_[i] = inst->id();
      made_.push_back({inst->id(), i});
    }
    if (!inst) continue;
    inst->x = rx;
    inst->y = ry;
    inst->image_angle = ra;
    // On the last key itself the instance still lives. If the sequence finishes on that frame, it
    // stays until the element is destroyed.
    if (head > last) {
      inst->destroy();
      done_[i] = true;
    }
  }
}

void SequenceElement::onDestroy() {
  for (int id : live_)
    if (Instance* inst = world().find(id)) inst->destroy();
}

// Works from the head alone, so a paused or finished sequence stays visible. Position, scale,
// angle and alpha are blended between two keys, while image and colour come from the key in force.
void SequenceElement::onDraw() {
  if (!asset_) return;
  for (size_t i = 0; i < asset_->tracks.size(); ++i) {
    const SequenceSpriteTrack& track = asset_->tracks[i];
    KeyAt at{};
    if (!keyAt(track.keys, head, at)) continue;
    const SequenceKey& k = *at.key;
    const SequenceKey& n = at.next ? *at.next : k;
    const double sx = lerp(k.xscale, n.xscale, at.t) * xscale, sy = lerp(k.yscale, n.yscale, at.t) * yscale;
    const double alpha = lerp(k.alpha, n.alpha, at.t);
    const double sprite_angle = roomAngle(lerp(k.angle, n.angle, at.t));
    const int sprite = sprites_[i];
    const int frames = spriteFrames(sprite);
    int image = k.image + static_cast<int>(std::floor(k.image_speed * (head - k.frame)));
    // The first remainder is negative when the image number is: with 4 frames, -1 becomes 3.
    if (frames > 0) image = ((image % frames) + frames) % frames;
    double px = 0, py = 0;
    toRoom(lerp(k.x, n.x, at.t), lerp(k.y, n.y, at.t), px, py);
    if (track.centred) {
      // From the centre the key names to where the sprite's origin must go, turned with the sprite.
      const double ox = (spriteWidth(sprite) / 2.0 - spriteXOffset(sprite)) * sx;
      const double oy = (spriteHeight(sprite) / 2.0 - spriteYOffset(sprite)) * sy;
      const double c = std::cos(degtorad(sprite_angle)), s = std::sin(degtorad(sprite_angle));
      px -= ox * c + oy * s;
      py -= -ox * s + oy * c;
    }
    drawSpriteExt(sprite, image, px, py, sx, sy, sprite_angle, k.colour, alpha * image_alpha);
  }
}

}  // namespace platform
