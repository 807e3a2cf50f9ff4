#pragma once
// The rooms of the three mode sub-menus.
#include "platform/engine.h"

namespace modes {

// Registers the challenge, duel and tournament menus and their objects. A room they lead to
// that nothing has registered yet gets a placeholder, so every road can be walked; a screen
// registered later under the same name replaces it.
void setupModeMenuRooms(platform::Engine& engine);

}  // namespace modes
