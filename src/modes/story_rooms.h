#pragma once
// The rooms of the story mode's road: carousel, saga map and the rooms a chapter leads to.
#include "modes/mode_rooms.h"

namespace platform {
class Engine;
}

namespace modes {

// Registers the story screens and their rooms. Also adds the "story" section of
// --dump-state: the saga and chapter chosen (what a chapter wrote for its battle is in "battle").
void setupStoryRooms(platform::Engine& engine);

}  // namespace modes
