#pragma once
// Stand-ins for what the battle's later pieces own (the effects).
// Each is named as the real routine and does the least that keeps a fight going; the piece that
// brings the real one deletes its stand-in here.
#include "combat/battle_link.h"

namespace platform {
class World;
}

namespace combat {

class PlayerBase;

// The fighter's frame player, `_cinematic_controller` (the moves bring it).
void createCinematicDrawer(PlayerBase& fighter);

}  // namespace combat
