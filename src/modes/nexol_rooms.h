#pragma once
// The Nexol tournament's rooms: its options screen and its bracket screen.
#include <string>

namespace platform {
class Engine;
}

namespace modes {

// Registers the two screens and their rooms, and the "nexol" section of --dump-state.
void setupNexolRooms(platform::Engine& engine);

// The tournament record, the teams and the stage, as JSON (null record when none was made).
std::string nexolStateJson();

}  // namespace modes
