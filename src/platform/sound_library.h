#pragma once
// Sounds by name. A name resolves, in this order, to a WAV or OGG file in the sound directory
// (assets/sounds/ by default), then to a sound the game's catalogue makes from a recipe; a name
// the catalogue knows to be absent does not exist. Any other unknown name gets the catalogue's
// stand-in sound and one log line, so a misspelt sound is heard and reported but never breaks a
// screen.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/pcm.h"

namespace platform {

inline constexpr int kNoSound = -4;

// What the game knows of its sounds: which names it makes and how. A recipe is the catalogue's
// own number, handed back to it to make the sound.
class SoundCatalogue {
 public:
  virtual ~SoundCatalogue() = default;
  enum class Answer { Made, Absent, Unknown };
  struct Lookup {
    Answer answer = Answer::Unknown;
    int recipe = 0;  // for Made
  };
  // Made: the catalogue makes the name by `recipe`. Absent: a name of a shape the game forms at
  // run time that does not exist (no stand-in, no log line). Unknown: any other name.
  virtual Lookup lookup(const std::string& name) const = 0;
  // The recipe of the stand-in for an unknown name.
  virtual int standInRecipe() const = 0;
  // How long a made sound lasts, without making it (headless runs need only this).
  virtual double seconds(int recipe, const std::string& name) const = 0;
  virtual Pcm make(int recipe, const std::string& name) const = 0;
  // The sound groups, by name, and the sounds each loads.
  virtual std::vector<std::pair<std::string, std::vector<std::string>>> groups() const = 0;
};

struct SoundAsset {
  std::string name;
  int recipe = 0;  // the catalogue's, for a generated sound
  std::string file;   // the file it plays from; empty for a generated sound
  double seconds = 0;
  bool neutral_stand_in = false;  // an unknown name
};

class SoundLibrary {
 public:
  // Without a catalogue every name is unknown and the stand-in is silence.
  explicit SoundLibrary(const SoundCatalogue* catalogue);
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

  // The sound names of a group; nullptr for an unknown group.
  const std::vector<std::string>* group(const std::string& name) const;

 private:
  int add(SoundAsset asset);
  void scanSoundDir();

  const SoundCatalogue* catalogue_ = nullptr;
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
