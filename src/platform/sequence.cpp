#include "platform/sequence.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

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

bool keyAt(const SequenceSpriteTrack& track, double head, KeyAt& out) {
  const auto& keys = track.keys;
  if (keys.empty() || head < keys.front().frame || head > keys.back().frame) return false;
  // The last key only ends the span before it, so an animated pose runs on to its end.
  size_t i = 0;
  while (i + 2 < keys.size() && keys[i + 1].frame <= head) ++i;
  const SequenceKey* next = i + 1 < keys.size() ? &keys[i + 1] : nullptr;
  const double span = next ? next->frame - keys[i].frame : 0;
  out = {&keys[i], next, span > 0 ? (head - keys[i].frame) / span : 0};
  return true;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

bool layerExists(const std::string& name) { return findLayer(name) != nullptr; }

void layerCreate(int depth, const std::string& name) {
  if (findLayer(name)) return;
  RoomLayer* layer = engine().world().createDepth<RoomLayer>(0, 0, depth);
  layer->name = name;
}

int layerSequenceCreate(const std::string& layer, double x, double y, int sequence) {
  RoomLayer* on = findLayer(layer);
  const SequenceAsset* asset = sequenceAsset(sequence);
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

void layerSequenceSpeedscale(int element, double speed) {
  if (SequenceElement* e = findElement(element)) e->speed_scale = std::isfinite(speed) ? speed : 0;
}

void SequenceElement::bind(int number, const SequenceAsset& asset) {
  this->asset = number;
  asset_ = &asset;
  sprites_.clear();
  for (const SequenceSpriteTrack& track : asset.tracks) sprites_.push_back(spriteIndex(track.sprite));
}

void SequenceElement::onStep() {
  if (!asset_ || !playing || finished) return;
  const double length = asset_->length;
  head += speed_scale;
  if (asset_->loop) {
    head -= length * std::floor(head / length);
    if (head >= length) head = 0;  // rounding right under the length
  } else if (head >= length - 1) {
    head = length - 1;
    finished = true;
  } else if (head < 0) {
    head = 0;  // played backwards to its start
    finished = true;
  }
}

void SequenceElement::onDraw() {
  if (!asset_) return;
  for (size_t i = 0; i < asset_->tracks.size(); ++i) {
    const SequenceSpriteTrack& track = asset_->tracks[i];
    KeyAt at{};
    if (!keyAt(track, head, at)) continue;
    const SequenceKey& k = *at.key;
    const SequenceKey& n = at.next ? *at.next : k;
    const double kx = lerp(k.x, n.x, at.t), ky = lerp(k.y, n.y, at.t);
    const double sx = lerp(k.xscale, n.xscale, at.t) * xscale, sy = lerp(k.yscale, n.yscale, at.t) * yscale;
    const double alpha = lerp(k.alpha, n.alpha, at.t);
    const int sprite = sprites_[i];
    const int frames = spriteFrames(sprite);
    int image = k.image + static_cast<int>(std::floor(k.image_speed * (head - k.frame)));
    if (frames > 0) image = ((image % frames) + frames) % frames;
    double px = x + kx * xscale, py = y + ky * yscale;
    if (track.centred) {
      // From the centre the key names to where the sprite's origin must go.
      px -= (spriteWidth(sprite) / 2.0 - spriteXOffset(sprite)) * sx;
      py -= (spriteHeight(sprite) / 2.0 - spriteYOffset(sprite)) * sy;
    }
    drawSpriteExt(sprite, image, px, py, sx, sy, 0, k.colour, alpha * image_alpha);
  }
}

}  // namespace platform
