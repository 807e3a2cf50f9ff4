/*
 * Keeps a list of current plays, each tied to one channel, and passes starts, stops and volume
 * changes on to a device when one is set. Starting a play looks the sound up, finds or frees a
 * channel and appends a record; the update run once a step ages the records and drops those that
 * have run their length. Questions about what is playing are answered from this list and not from
 * the device, so the answers are the same with or without one.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {

namespace {
constexpr double kStepsPerSecond = 60;
}

Audio::Audio(const SoundCatalogue* catalogue) : library_(catalogue) {}
Audio::~Audio() {
  // The device may still be playing from the library's samples: stop it before they go.
  if (device_)
    for (const Play& p : plays_) device_->stop(p.channel);
  device_.reset();
}

double Audio::soundLength(int sound) const {
  const SoundAsset* a = library_.asset(sound);
  return a ? a->seconds : 0;
}

// A play at gain 1 under master gain 1 reaches the device at 0.5 and a play at gain 2 at 1.0.
// Anything above that is clamped and sounds no louder.
double Audio::volume(const Play& p) const { return std::clamp(p.gain * master_gain_ * kHeadroom, 0.0, 1.0); }

// Free channels are not stored anywhere: the lowest number that no play holds is free. With plays
// on 0 and 2 the answer is 1.
int Audio::freeChannel() const {
  for (size_t c = 0; c < channel_count_; ++c)
    if (std::none_of(plays_.begin(), plays_.end(), [c](const Play& p) { return p.channel == static_cast<int>(c); }))
      return static_cast<int>(c);
  return -1;
}

// Erasing moves the later plays down by one, so callers that may remove several walk the list from
// the back.
void Audio::end(size_t index) {
  if (device_) device_->stop(plays_[index].channel);
  plays_.erase(plays_.begin() + static_cast<std::ptrdiff_t>(index));
}

int Audio::play(int sound, int priority, bool loop, double gain) {
  const SoundAsset* a = library_.asset(sound);
  if (!a) return kNoSound;
  int channel = freeChannel();
  if (channel < 0) {
    if (plays_.empty()) return kNoSound;  // no channels at all
    auto lowest = std::min_element(plays_.begin(), plays_.end(), [](const Play& x, const Play& y) {
      return x.priority != y.priority ? x.priority < y.priority : x.order < y.order;
    });
    // Only a strictly higher priority refuses the new sound; among equals the oldest play is
    // replaced.
    if (lowest->priority > priority) return kNoSound;
    // Copied before end(), which erases the play and leaves the iterator invalid.
    channel = lowest->channel;
    end(static_cast<size_t>(lowest - plays_.begin()));
  }
  Play p;
  p.handle = next_handle_++;
  p.sound = sound;
  p.priority = priority;
  p.gain = std::max(0.0, gain);
  p.loop = loop;
  // Rounded up to whole steps: 0.51 s is 30.6 steps and becomes 31. The small subtraction keeps a
  // product a hair above a whole number, such as 30.0000000001, from gaining a step, and the lower
  // bound lets even an empty sound last one step.
  p.length_steps = std::max(1L, static_cast<long>(std::ceil(a->seconds * kStepsPerSecond - 1e-9)));
  p.channel = channel;
  p.order = order_++;
  plays_.push_back(p);
  if (device_) device_->start(channel, sound, loop, volume(p));
  return p.handle;
}

void Audio::stop(int id) {
  for (size_t i = plays_.size(); i-- > 0;)
    if (isHandle(id) ? plays_[i].handle == id : plays_[i].sound == id) end(i);
}

void Audio::stopAll() {
  while (!plays_.empty()) end(plays_.size() - 1);
}

bool Audio::isPlaying(int id) const {
  return std::any_of(plays_.begin(), plays_.end(),
                     [id](const Play& p) { return isHandle(id) ? p.handle == id : p.sound == id; });
}

void Audio::setGain(int id, double gain) {
  for (Play& p : plays_) {
    if (isHandle(id) ? p.handle != id : p.sound != id) continue;
    p.gain = std::max(0.0, gain);
    if (device_) device_->setVolume(p.channel, volume(p));
  }
}

double Audio::gain(int handle) const {
  for (const Play& p : plays_)
    if (p.handle == handle) return p.gain;
  return 0;
}

void Audio::setMasterGain(double gain) {
  master_gain_ = std::max(0.0, gain);
  if (device_)
    for (const Play& p : plays_) device_->setVolume(p.channel, volume(p));
}

bool Audio::loadGroup(const std::string& name) {
  const auto* sounds = library_.group(name);
  if (!sounds) {
    if (unknown_groups_.insert(name).second) debugLog("audio group not found: " + name);
    return false;
  }
  loaded_groups_.insert(name);
  // Without a device nothing needs samples; the lengths are known without them.
  if (device_)
    for (const std::string& s : *sounds) library_.samples(library_.index(s));
  return true;
}

void Audio::releaseGroup(const std::string& name) {
  // Erasing a name that is not loaded returns 0, so a second release does nothing. Past this point
  // the group is one that loadGroup found, which is why its look-up is used without a check.
  if (!loaded_groups_.erase(name)) return;
  for (const std::string& s : *library_.group(name)) {
    int sound = library_.find(s);
    if (sound == kNoSound || isPlaying(sound)) continue;  // a playing sound keeps its samples
    if (device_) device_->release(sound);
    library_.releaseSamples(sound);
  }
}

void Audio::setChannels(int channels) {
  channel_count_ = static_cast<size_t>(std::max(1, channels));
  // Fewer channels than plays: the lowest priorities end first.
  while (plays_.size() > channel_count_) {
    auto lowest = std::min_element(plays_.begin(), plays_.end(), [](const Play& x, const Play& y) {
      return x.priority != y.priority ? x.priority < y.priority : x.order < y.order;
    });
    end(static_cast<size_t>(lowest - plays_.begin()));
  }
  // A play can survive the count above and still sit on a channel that is gone: going from 4
  // channels to 2 with plays on 0 and 3 ends the one on 3.
  for (size_t i = plays_.size(); i-- > 0;)
    if (plays_[i].channel >= static_cast<int>(channel_count_)) end(i);
}

void Audio::update(long /*frame*/) {
  for (size_t i = plays_.size(); i-- > 0;) {
    Play& p = plays_[i];
    ++p.steps;
    // A finished sound on a device has ended by itself: only the bookkeeping forgets it.
    if (!p.loop && p.steps >= p.length_steps) plays_.erase(plays_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::vector<PlayingSound> Audio::playing() const {
  std::vector<PlayingSound> out;
  out.reserve(plays_.size());
  for (const Play& p : plays_) {
    const SoundAsset* a = library_.asset(p.sound);
    double length = a ? a->seconds : 0;
    // The steps of a loop keep growing, so the remainder is the place in the current round: 90
    // steps of a 1 s sound give 0.5 s. The tiny lower bound keeps a zero length from turning the
    // result into NaN.
    double position = std::fmod(p.steps / kStepsPerSecond, std::max(length, 1e-9));
    out.push_back({a ? a->name : "", p.handle, p.sound, p.priority, p.gain, p.loop, position, length});
  }
  return out;
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
  if (device_)
    for (const Play& p : plays_) device_->stop(p.channel);
  // The old device has to be silenced before this line destroys it. The new one is then given the
  // current plays, but start() takes no position, so it is not told how far each has got.
  device_ = std::move(device);
  if (device_)
    for (const Play& p : plays_) device_->start(p.channel, p.sound, p.loop, volume(p));
}

}  // namespace platform
