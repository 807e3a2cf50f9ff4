#pragma once
#include <functional>

#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/options.h"
#include "platform/script.h"

namespace platform {

// Runs the game: makes the engine (with the game's description) and its front end, lets `setup`
// register the game's objects, rooms and timelines, enters the first room and loops until the game
// ends; `finished`, when given, sees the engine before it ends. Returns the exit status.
int runGame(const Options& options, std::shared_ptr<const GameDescription> game,
            const std::function<void(Engine&)>& setup, const std::function<void(Engine&)>& finished = {});

// The loop of runGame until the game ends, the frame limit or the script's quit: the steps the
// front end asks for, then a picture; of the steps before a picture only the last is composed
// (and those a screenshot follows), though every step runs its draw events. Returns how many of
// the script's screenshots could not be written.
int runFrames(Engine& engine, Frontend& frontend, const Options& options, Script* script);

// The --dump-state text: frame, room, live instances by object, sounds playing, game sections.
std::string dumpState(Engine& engine);

}  // namespace platform
