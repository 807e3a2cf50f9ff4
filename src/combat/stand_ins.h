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
// The stage backdrop's white flash over the stage (the stages bring it).
void createFlashEffect(platform::World& world);
// Every beam and decoration in the arena (a win clears them; the beams bring them).
void destroyArenaEnergies(platform::World& world);
// The punch-clash minigame (PowerClashManager): until it exists a clash ends at once as a draw,
// both fighters back to neutral and neither hurt.
void startPowerClash(PlayerBase& starter, PlayerBase& other);

}  // namespace combat
