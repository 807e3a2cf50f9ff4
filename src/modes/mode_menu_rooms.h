#pragma once
// The rooms of the three mode sub-menus.
#include "platform/engine.h"

namespace modes {

// Registers the challenge, duel and tournament menus' rooms and their objects; the rooms they
// lead to are registered by the modes that own them.
void setupModeMenuRooms(platform::Engine& engine);

}  // namespace modes
