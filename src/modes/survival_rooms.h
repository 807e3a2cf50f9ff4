#pragma once
// The survival mode's room and screens.
#include <string>

namespace platform {
class Engine;
}

namespace modes {

// Registers the three survival screens and room sala_survival, and the "survival" section of
// --dump-state.
void setupSurvivalRooms(platform::Engine& engine);

// The run under way, the best waves and the wave battle's set-up, as JSON.
std::string survivalStateJson();

}  // namespace modes
