#pragma once
// Registers the fighter selection and stands placeholders in the rooms it leads to that no
// screen holds yet.
#include <string>

namespace platform {
class Engine;
}

namespace modes {

void setupSelectionRooms(platform::Engine& engine);

// The picks the fighter selection stored in the modes' records, for --dump-state.
std::string selectionStateJson();

}  // namespace modes
