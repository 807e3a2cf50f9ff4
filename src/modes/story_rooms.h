#pragma once
// The rooms of the story mode's road: carousel, saga map and the rooms a chapter leads to.
#include "shell/rooms.h"

namespace platform {
class Engine;
}

namespace modes {

namespace rooms {
using namespace shell::rooms;
}  // namespace rooms

// Registers the story screens and their rooms. Also adds the "story" section of
// --dump-state: the selection, the teams, the stage and the battle rules a chapter wrote.
void setupStoryRooms(platform::Engine& engine);

}  // namespace modes
