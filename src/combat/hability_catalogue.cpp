#include "combat/hability_catalogue.h"

#include <algorithm>

#include "combat/hability_info.h"
#include "combat/player_base.h"
#include "platform/world.h"

namespace combat {

void TelequinesisHability::onBattle() {
  PlayerBase* fighter = userFighter();
  if (!fighter) return;
  if (fighter->ki >= 100) {
    regen_counter = 0;
    return;
  }
  if (++regen_counter < kRegenInterval) return;
  regen_counter = 0;
  fighter->ki = std::min(100.0, fighter->ki + 1);
}

void TelequinesisHability::onBattleEnd() {
  active = false;
  regen_counter = 0;
}

HabilityBase* createHabilityObject(platform::World& world, int id, double x, double y, int depth) {
  if (id < 0 || id >= kHabilityCount) return nullptr;
  switch (id) {
    case AbilityId::TELEQUINESIS:
      return world.createDepth<TelequinesisHability>(x, y, depth);
    default:
      // Stand-in: the other abilities come with their own pieces; until then the id makes the
      // base, which runs the life cycle and reacts to nothing.
      return world.createDepth<HabilityBase>(x, y, depth);
  }
}

}  // namespace combat
