// The game's content hands the engine its art, fonts, sounds and sequence assets before main
// runs, so every engine (the game's, each tool's and each test's) draws and plays the same.
#include "content/art_generator.h"
#include "content/sequence_assets.h"
#include "content/sound_catalogue.h"
#include "platform/engine.h"
#include "platform/sequence.h"
#include "platform/sound_library.h"

namespace content {
namespace {

void installInEngine(platform::Engine& engine, const std::string& sprite_dir) {
  installArtSources(engine.art(), sprite_dir);
  // The detail texts of menus, boxes and cards: wrapped at 1500 px with 40 px lines.
  engine.fonts().define({"font_map_detail", 32, false, ""});
}

[[maybe_unused]] const bool kInstalled = [] {
  platform::setContentInstaller(&installInEngine);
  platform::setSoundCatalogue(&gameSounds());
  platform::setSequenceAssetSource(&gameSequenceAsset);
  return true;
}();

}  // namespace
}  // namespace content
