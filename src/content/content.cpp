#include "content/content.h"

#include "content/art_generator.h"
#include "content/sequence_assets.h"
#include "content/sound_catalogue.h"

namespace content {

void installContent(platform::Engine& engine, const std::string& sprite_dir) {
  installArtSources(engine.art(), sprite_dir);
  // The detail texts of menus, boxes and cards: wrapped at 1500 px with 40 px lines.
  engine.fonts().define({"font_map_detail", 32, false, ""});
  installSequenceAssets(engine);
}

void describeContent(platform::GameDescription& game) {
  game.install = &installContent;
  game.sounds = &gameSounds();
}

platform::EngineConfig contentConfig(platform::EngineConfig config) {
  auto game = std::make_shared<platform::GameDescription>();
  describeContent(*game);
  config.game = std::move(game);
  return config;
}

}  // namespace content
