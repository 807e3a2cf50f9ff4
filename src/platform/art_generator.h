#pragma once
// The art sources of a run: PNG files under assets/sprites/ first, then the generator that draws
// every name of the manifest (and the poses of every fighter the game registered) from its name.
// Anything else stays unknown, so the sprite registry gives it a labelled placeholder.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/art.h"
#include "platform/art_fighter.h"
#include "platform/art_manifest.h"

namespace platform {

class GlyphSource;

// Sprites from PNG files: "name.png" holds every frame side by side (a strip), or
// "name_0.png", "name_1.png" ... one frame each. Frame count and origin come from the manifest
// when it lists the name (a strip is cut into that many frames); otherwise a strip of square
// frames is cut into squares and the origin is the top-left corner.
class FileArtSource : public ArtSource {
 public:
  explicit FileArtSource(std::string directory);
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
  std::unordered_map<std::string, std::optional<Found>> found_;
};

class GeneratedArt : public ArtSource {
 public:
  GeneratedArt();
  ~GeneratedArt() override;

  // Looks of the fighters by sprite stem ("spr_" + stem + "_stand" ...), set by the game.
  FighterLooks& looks() { return looks_; }
  const FighterLooks& looks() const { return looks_; }

  // What this generator draws for a name: a manifest row, or a pose of a registered fighter.
  std::optional<ArtSpec> spec(const std::string& name) const;
  std::optional<SpriteInfo> describe(const std::string& name) override;
  std::optional<SpriteArt> make(const std::string& name) override;
  // The frames of a spec, drawn now (tests, tools and benchmarks call this directly).
  std::vector<Image> draw(const ArtSpec& spec);

  static SpriteInfo infoFor(const ArtSpec& spec);

 private:
  FighterLooks looks_;
  std::unique_ptr<GlyphSource> glyphs_;
};

// Adds the file source for `sprite_dir` and then the generator to a library; returns the
// generator, through which the game registers its fighters' looks.
GeneratedArt& installArtSources(ArtLibrary& library, const std::string& sprite_dir);

// Makes the pixels of these sprites now (at load or room start), so that no frame stalls on
// them later; names no source knows are skipped. Returns how many were made.
int prepareArt(ArtLibrary& library, const std::vector<std::string>& names);

}  // namespace platform
