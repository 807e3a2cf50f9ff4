#pragma once
// `--battle FILE`: the run starts in a room of its own where the start-up controller builds its
// tables, takes the saved game when the data directory has one (else a new game's state, not
// saved), writes the set-up into the globals and enters the battle room.
#include "battle/battle_setup.h"

namespace platform {
class Engine;
}

namespace game {

inline constexpr const char* kBattleStartRoom = "sala_battle_start";

void setupBattleHarness(platform::Engine& engine, const battle::BattleSetup& setup);

}  // namespace game
