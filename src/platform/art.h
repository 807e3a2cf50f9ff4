#pragma once
// Where sprite pixels come from: the sources of the art library, asked in order (a PNG under
// assets/sprites/ first, then the game's generated art), else a labelled placeholder. Pixels are
// made once and kept for the run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprites.h"

namespace platform {

// An RGBA image, 4 bytes a pixel (R, G, B, A; straight alpha), rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
};

struct SpriteArt {
  SpriteInfo info;
  std::vector<Image> frames;  // info.frames images of info.width x info.height
};

// One place art can come from.
class ArtSource {
 public:
  virtual ~ArtSource() = default;
  // Cheap: the sprite's metadata if this source knows the name.
  virtual std::optional<SpriteInfo> describe(const std::string& name) = 0;
  // The pixels; called once per name, the library keeps them.
  virtual std::optional<SpriteArt> make(const std::string& name) = 0;
};

class ArtLibrary {
 public:
  // Sources are asked in the order added.
  void addSource(std::unique_ptr<ArtSource> source);
  // Art made in memory (tests, or art built at run time); it takes precedence over all sources.
  void add(SpriteArt art);

  std::optional<SpriteInfo> describe(const std::string& name);
  // Frames of a sprite, made on first use; nullptr when no source knows the name.
  const SpriteArt* art(const std::string& name);
  bool made(const std::string& name) const { return cache_.count(name) > 0 || added_.count(name) > 0; }
  // The first source of a kind; nullptr when none was added.
  template <class T>
  T* source() {
    for (auto& s : sources_)
      if (auto* found = dynamic_cast<T*>(s.get())) return found;
    return nullptr;
  }

 private:
  std::vector<std::unique_ptr<ArtSource>> sources_;
  std::unordered_map<std::string, SpriteArt> cache_;
  std::unordered_map<std::string, SpriteArt> added_;
};

// Makes the pixels of these sprites now (at load or room start), so that no frame stalls on
// them later; names no source knows are skipped. Returns how many were made.
int prepareArt(ArtLibrary& library, const std::vector<std::string>& names);

}  // namespace platform
