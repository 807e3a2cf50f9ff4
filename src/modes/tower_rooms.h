#pragma once
// The tower challenge's two rooms: its options and the tower screen.
#include <string>

namespace platform {
class Engine;
}

namespace modes {

// Registers the screens and their rooms, and the "tower" section of --dump-state.
void setupTowerRooms(platform::Engine& engine);

// The running tower run as JSON (null when none runs).
std::string towerStateJson();

}  // namespace modes
