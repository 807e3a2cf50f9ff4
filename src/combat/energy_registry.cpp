// The fighter's list of released energies and the operations over it. Entries are never removed
// one by one: an entry whose instance ended is skipped, and only emptying the list clears it.
#include <vector>

#include "combat/energy_base.h"
#include "combat/ki_big.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "platform/world.h"

namespace combat {

void PlayerBase::activeAllEnergys() {
  const std::vector<int> live = energy_list;
  for (int id : live)
    if (auto* energy = world().get<EnergyBase>(id)) energy->active = true;
}

void PlayerBase::destroyEnergy() {
  // The list is emptied first: a ball's end may return this fighter to neutral, whose state
  // change empties the list again.
  const std::vector<int> live = std::move(energy_list);
  energy_list.clear();
  for (int id : live)
    if (platform::Instance* inst = world().find(id)) inst->destroy();
}

void PlayerBase::pauseAllEnergy() {
  const std::vector<int> live = energy_list;
  for (int id : live) pauseEnergy(world(), id);
}

void PlayerBase::despauseAllEnergy() {
  const std::vector<int> live = energy_list;
  for (int id : live) despauseEnergy(world(), id);
}

void PlayerBase::redirectAllKiToEnemy(double speed) {
  activeAllEnergys();
  const std::vector<int> live = energy_list;
  for (int id : live)
    if (auto* ball = world().get<KiBig>(id)) ball->moveToEnemy(speed);
}

void PlayerBase::redirectKiBigToEnemy(PlayerBase& fighter, bool enter_state) {
  const std::vector<int> live = energy_list;
  for (int id : live)
    if (auto* ball = world().get<KiBig>(id)) ball->irAEnemigo(fighter, 20, enter_state);
}

double PlayerBase::angleToEnemyWithSpread(double spread) const {
  return directionForHit() + platform::engine().random().real(-spread, spread);
}

}  // namespace combat
