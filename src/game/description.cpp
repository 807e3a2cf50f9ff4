#include "game/description.h"

#include "content/content.h"

namespace game {

std::shared_ptr<const platform::GameDescription> description() {
  auto game = std::make_shared<platform::GameDescription>();
  game->title = "Ki Fighters";
  game->data_folder = "ki-fighters";
  game->gui_width = 1920;
  game->gui_height = 1080;
  content::describeContent(*game);
  return game;
}

platform::EngineConfig engineConfig(platform::EngineConfig config) {
  config.game = description();
  return config;
}

}  // namespace game
