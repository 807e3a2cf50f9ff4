/*
 * Leaves three effect hooks empty and settles a power clash at once by sending both fighters,
 * starter first, through toNormalstate(), with no winner picked.
 */
#include "combat/stand_ins.h"

#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/world.h"
#include "roster/sound.h"
#include "shell/globals.h"

namespace combat {
namespace S = FighterState;

void createCinematicDrawer(PlayerBase& /*fighter*/) {}
void createFlashEffect(platform::World& /*world*/) {}


void destroyArenaEnergies(platform::World& /*world*/) {}

void startPowerClash(PlayerBase& starter, PlayerBase& other) {
  starter.toNormalstate();
  other.toNormalstate();
}

}  // namespace combat
