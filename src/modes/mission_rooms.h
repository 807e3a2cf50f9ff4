#pragma once
// The thousand missions: registers the list screen and its room, and adds the "missions"
// section of --dump-state.
#include <string>

namespace platform {
class Engine;
}

namespace modes {

void setupMissionRooms(platform::Engine& engine);

// The entry being fought, the last battle's result, the running mission and the saved state of
// the listed entries and the one after them.
std::string missionsStateJson();

}  // namespace modes
