#pragma once
// The stage selection's room and the battle room it leads to.
#include "modes/mode_rooms.h"
#include "platform/engine.h"

namespace modes {

// Registers the stage selection.
void setupStageRooms(platform::Engine& engine);

}  // namespace modes
