#pragma once
#include <functional>

#include "platform/engine.h"
#include "platform/options.h"

namespace platform {

// Runs the game: makes the engine and its front end, lets `setup` register the game's objects,
// rooms and timelines, enters the first room and loops until the game ends. Returns the exit status.
int runGame(const Options& options, const std::function<void(Engine&)>& setup);

// The --dump-state text: frame, room, live instances by object, sounds playing, game sections.
std::string dumpState(Engine& engine);

}  // namespace platform
