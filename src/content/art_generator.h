#pragma once
// The game's art: the generator that draws every name of the manifest (and the poses of every
// fighter the game registered) from its name, behind the sprite files under assets/sprites/.
// Anything else stays unknown, so the sprite registry gives it a labelled placeholder.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "content/art_fighter.h"
#include "content/art_manifest.h"
#include "platform/art.h"
#include "platform/glyphs.h"

namespace platform {
class Engine;
}

namespace content {

class GeneratedArt : public platform::ArtSource {
 public:
  GeneratedArt();
  ~GeneratedArt() override;

  // Looks of the fighters by sprite stem ("spr_" + stem + "_stand" ...), set by the game.
  FighterLooks& looks() { return looks_; }
  const FighterLooks& looks() const { return looks_; }

  // What this generator draws for a name: a manifest row, or a pose of a registered fighter.
  std::optional<ArtSpec> spec(const std::string& name) const;
  std::optional<platform::SpriteInfo> describe(const std::string& name) override;
  std::optional<platform::SpriteArt> make(const std::string& name) override;
  // The frames of a spec, drawn now (tests, tools and benchmarks call this directly).
  std::vector<platform::Image> draw(const ArtSpec& spec);

  static platform::SpriteInfo infoFor(const ArtSpec& spec);

 private:
  FighterLooks looks_;
  std::unique_ptr<platform::GlyphSource> glyphs_;
};

// Adds the file source for `sprite_dir` and then the generator to a library; returns the
// generator, through which the game registers its fighters' looks.
GeneratedArt& installArtSources(platform::ArtLibrary& library, const std::string& sprite_dir);

// The generator of an engine's art library (the game registers its fighters' looks there).
GeneratedArt& artGenerator(platform::Engine& engine);

}  // namespace content
