/*
 * Creates, moves and removes the sparks a fighter carries, holding the link between them as
 * instance ids, so that one side can vanish without leaving the other a dangling pointer.
 */
#include "combat/addons.h"

#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/world.h"

namespace combat {

void AddonBase::initAddon(PlayerBase& fighter) { delegate = fighter.id(); }

void ThunderAddon::onCreate() {
  sprite_index = platform::spriteIndex("spr_gfx_sparks");
  image_speed = 0.2;
}

void ThunderAddon::onEndStep() {
  // Until initAddon has stored an owner, the sparks stay where they were created.
  if (delegate == platform::noone) return;
  const platform::Instance* fighter = world().find(delegate);
  if (!fighter) {
    // Nothing to decorate any more: no sparks left hanging in the air.
    destroy();
    return;
  }
  x = fighter->x;
  y = fighter->y;
}

int createAddon(PlayerBase& fighter, int id) {
  if (id != AddonId::THUNDER) return platform::noone;
  return fighter.world().createDepth<ThunderAddon>(fighter.x, fighter.y, fighter.depth - 5)->id();
}

void eliminateAddons(PlayerBase& fighter) {
  // The list is emptied before the first destroy, and ids that no longer resolve are skipped.
  const std::vector<int> addons = std::move(fighter.addons);
  fighter.addons.clear();
  for (int addon : addons)
    if (platform::Instance* inst = fighter.world().find(addon)) inst->destroy();
}

}  // namespace combat
