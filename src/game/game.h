#pragma once

namespace platform {
class Engine;
}

namespace game {
// Registers every object, room and timeline of the game with the engine.
void setup(platform::Engine& engine);
}  // namespace game
