#pragma once
// The audio the game hears: sounds played by index (see SoundLibrary) with a priority, a gain
// and a loop flag, each play a handle. The bookkeeping counts game steps: a sound plays for its
// length in steps, so "is playing" answers the same in a window and in a headless run, where no
// device opens. A device, when there is one, only mirrors what the bookkeeping decides.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/sound_library.h"

namespace platform {

struct PlayingSound {
  std::string name;
  int handle = -1;
  int sound = kNoSound;
  int priority = 0;
  double gain = 1;
  bool loop = false;
  double position = 0;  // seconds played, within the current round of a loop
  double length = 0;    // seconds
};

// What plays the sound on a machine. Volumes are 0 to 1, the master gain included.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void start(int channel, int sound, bool loop, double volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  // The group holding the sound was released: let go of its loaded samples.
  virtual void release(int /*sound*/) {}
};

class Audio {
 public:
  static constexpr int kDefaultChannels = 32;
  static constexpr int kFirstHandle = 100000;  // handles and sound indices never overlap
  // Gains above 1 (voices play at 2) need room: a device plays gain g at volume g * this.
  static constexpr double kHeadroom = 0.5;

  explicit Audio(const SoundCatalogue* catalogue = nullptr);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  SoundLibrary& library() { return library_; }
  // Sound look-up by name (SoundLibrary::index): kNoSound for a missing voice-bank entry.
  int sound(const std::string& name) { return library_.index(name); }
  bool soundExists(const std::string& name) { return library_.exists(name); }
  double soundLength(int sound) const;

  // Plays a sound; returns its handle, or kNoSound when it does not exist or every channel is
  // taken by sounds of a higher priority. When the channels are full the lowest priority gives
  // way (the oldest of equals); a new sound of lower priority than all of them does not play.
  int play(int sound, int priority, bool loop, double gain = 1);
  int play(const std::string& name, int priority, bool loop, double gain = 1) {
    return play(this->sound(name), priority, loop, gain);
  }
  // A handle stops that play; a sound index stops every play of that sound.
  void stop(int handle_or_sound);
  void stopAll();
  bool isPlaying(int handle_or_sound) const;
  // The gain of one play, or of every play of a sound.
  void setGain(int handle_or_sound, double gain);
  double gain(int handle) const;

  void setMasterGain(double gain);
  double masterGain() const { return master_gain_; }

  // Audio groups: loading makes a group's generated sounds ready at once (instead of at their
  // first play); releasing frees them. False for an unknown group (logged once).
  bool loadGroup(const std::string& name);
  void releaseGroup(const std::string& name);
  bool groupLoaded(const std::string& name) const { return loaded_groups_.count(name) > 0; }

  void setChannels(int channels);
  int channels() const { return static_cast<int>(channel_count_); }

  // Once a step, after the game's logic: plays that ran their length end.
  void update(long frame);
  std::vector<PlayingSound> playing() const;

  void setDevice(std::unique_ptr<AudioDevice> device);
  bool hasDevice() const { return device_ != nullptr; }

 private:
  struct Play {
    int handle;
    int sound;
    int priority;
    double gain;
    bool loop;
    long steps = 0;         // steps played
    long length_steps = 1;  // steps a round lasts
    int channel;
    long order;  // when it started, for "the oldest of equals"
  };
  static bool isHandle(int id) { return id >= kFirstHandle; }
  double volume(const Play& p) const;
  void end(size_t index);
  int freeChannel() const;

  SoundLibrary library_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Play> plays_;
  size_t channel_count_ = kDefaultChannels;
  int next_handle_ = kFirstHandle;
  long order_ = 0;
  double master_gain_ = 1;
  std::unordered_set<std::string> loaded_groups_;
  std::unordered_set<std::string> unknown_groups_;
};

}  // namespace platform
