#pragma once
// What the game hands each engine it makes: its title, data folder and GUI size, and its content.
#include <memory>

#include "platform/engine.h"

namespace game {

std::shared_ptr<const platform::GameDescription> description();
// `config` with the game's description: the engine it makes runs this game (tests, tools and
// benchmarks make theirs with it; engine tests make bare ones).
platform::EngineConfig engineConfig(platform::EngineConfig config = {});

}  // namespace game
