#pragma once
// Registers the fighter selection's room and objects, and its --dump-state section.
#include <string>

namespace platform {
class Engine;
}

namespace modes {

void setupSelectionRooms(platform::Engine& engine);

// The picks the fighter selection stored in the modes' records, for --dump-state.
std::string selectionStateJson();

}  // namespace modes
