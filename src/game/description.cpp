#include "game/description.h"

#include "content/content.h"

namespace game {

std::shared_ptr<const platform::GameDescription> description() {
  auto game = std::make_shared<platform::GameDescription>();
  game->title = "Ki Fighters";
  game->data_folder = "ki-fighters";
  game->credits_link = "https://www.libsdl.org/";
  game->gui_width = 1920;
  game->gui_height = 1080;
  // A run that starts in a battle set up by a file (battle/battle_setup.h).
  game->options.push_back({.name = "--battle", .needs = "a file", .usage = "[--battle FILE]"});
  content::describeContent(*game);
  return game;
}

platform::EngineConfig engineConfig(platform::EngineConfig config) {
  config.game = description();
  return config;
}

}  // namespace game
