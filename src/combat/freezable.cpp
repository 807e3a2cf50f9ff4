/*
 * Passes a freeze or resume to an instance found by id; dynamic_cast yields null both for a
 * missing instance and for one that is not Freezable, so one test covers both.
 */
#include "combat/freezable.h"

#include "platform/world.h"

namespace combat {

void pauseEnergy(platform::World& world, int id) {
  if (auto* energy = dynamic_cast<Freezable*>(world.find(id))) energy->pause();
}

void despauseEnergy(platform::World& world, int id) {
  if (auto* energy = dynamic_cast<Freezable*>(world.find(id))) energy->despause();
}

}  // namespace combat
