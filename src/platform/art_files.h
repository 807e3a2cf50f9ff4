#pragma once
// Sprites from PNG files: "name.png" holds every frame side by side (a strip), or
// "name_0.png", "name_1.png" ... one frame each. Frame count and origin come from the layout the
// game lists for the name, when it lists one (a strip is cut into that many frames); otherwise a
// strip of square frames is cut into squares and the origin is the top-left corner.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/art.h"

namespace platform {

// The layout the game gives a sprite name: frames, the size it is drawn at and its origin.
struct ArtLayout {
  int frames = 0, width = 0, height = 0, xorigin = 0, yorigin = 0;
};
using ArtLayoutLookup = std::function<std::optional<ArtLayout>(const std::string& name)>;

class FileArtSource : public ArtSource {
 public:
  explicit FileArtSource(std::string directory, ArtLayoutLookup layout = {});
  std::optional<SpriteInfo> describe(const std::string& name) override;
  std::optional<SpriteArt> make(const std::string& name) override;

 private:
  struct Found {
    bool strip = false;
    int files = 0;           // per-frame files found
    int width = 0, height = 0;  // of the strip, or of frame 0
  };
  const std::optional<Found>& find(const std::string& name);
  std::string directory_;
  ArtLayoutLookup layout_;
  std::unordered_map<std::string, std::optional<Found>> found_;
};

}  // namespace platform
