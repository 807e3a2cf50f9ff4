#pragma once
// The game's content as the engine takes it: the art sources, fonts, sounds and sequence assets
// that each engine the game makes is handed as it starts.
#include <memory>
#include <string>

#include "platform/engine.h"

namespace content {

// Adds the art sources (the sprite files under `sprite_dir`, then the game's own art), the fonts
// and the sequence assets to `engine`.
void installContent(platform::Engine& engine, const std::string& sprite_dir);
// Fills in the content's part of a game description: its installer and its sounds.
void describeContent(platform::GameDescription& game);
// A configuration whose engine holds the game's content and nothing else of the game.
platform::EngineConfig contentConfig(platform::EngineConfig config = {});

}  // namespace content
