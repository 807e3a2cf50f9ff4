#pragma once
// Sounds by name. A name resolves, in this order, to a WAV or OGG file in the sound directory
// (assets/sounds/ by default), to a sound of the game's table, to an entry of a fighter's voice
// bank; a name shaped like a voice-bank entry that the bank lacks does not exist. Any other
// unknown name gets a short neutral sound and one log line, so a misspelt sound is heard and
// reported but never breaks a screen.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sound_gen.h"

namespace platform {

inline constexpr int kNoSound = -4;

struct SoundAsset {
  std::string name;
  SoundKind kind = SoundKind::Neutral;
  std::string file;   // the file it plays from; empty for a generated sound
  double seconds = 0;
  bool neutral_stand_in = false;  // an unknown name
};

class SoundLibrary {
 public:
  SoundLibrary();
  // Where sound files are looked for; read once, at the first look-up after the change.
  void setSoundDir(std::string dir);

  // The index of a sound, or kNoSound when no sound has that name. Never makes a stand-in.
  int find(const std::string& name);
  bool exists(const std::string& name) { return find(name) != kNoSound; }
  // As find, but an unknown name that is not a voice-bank entry gets the neutral stand-in.
  int index(const std::string& name);

  const SoundAsset* asset(int sound) const;
  int size() const { return static_cast<int>(assets_.size()); }

  // The samples of a generated sound, made at the first call and kept until released; nullptr
  // for a file sound (the device loads the file itself) or a bad index.
  const Pcm* samples(int sound);
  void releaseSamples(int sound);
  bool hasSamples(int sound) const;

  // "sfx_" + key + "_" + a voice suffix (hit, hurt, strong_hit, defeat, charge, carga, each
  // optionally followed by "_" and a number): the names the voice look-up forms at run time.
  static bool isVoiceBankName(const std::string& name);

  // The sound names of a group; nullptr for an unknown group.
  const std::vector<std::string>* group(const std::string& name) const;

 private:
  int add(SoundAsset asset);
  void scanSoundDir();

  std::string sound_dir_;
  bool scanned_ = false;
  std::unordered_map<std::string, std::string> files_;  // name -> path
  std::vector<SoundAsset> assets_;
  std::vector<std::unique_ptr<Pcm>> samples_;
  std::unordered_map<std::string, int> by_name_;
  std::unordered_set<std::string> absent_;  // voice-bank names known not to exist
  std::unordered_map<std::string, std::vector<std::string>> groups_;
};

}  // namespace platform
