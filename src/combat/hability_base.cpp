#include "combat/hability_base.h"

#include <algorithm>

#include "combat/fighter_state.h"
#include "combat/hability_info.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace combat {

void HabilityBase::initHability(PlayerBase& fighter) {
  user = fighter.id();
  onInit();
}

void HabilityBase::onEnterBattle(PlayerBase& fighter) {
  user = fighter.id();
  active = true;
  onStartBattle();
}

void HabilityBase::eliminate() {
  onBattleEnd();
  destroy();
}

bool HabilityBase::teamHasAnyCharacter(const std::vector<int>& ids) const {
  auto* fighter = world().get<PlayerBase>(user);
  if (!fighter) return false;
  const auto& team = shell::global().team;
  const int side = fighter->index_team;
  if (side < 0 || side > 1) return false;
  for (int member : team[side]) {
    if (member < 0 || member == fighter->index) continue;
    if (std::find(ids.begin(), ids.end(), member) != ids.end()) return true;
  }
  return false;
}

void HabilityBase::onStep() {
  auto* fighter = world().get<PlayerBase>(user);
  if (!fighter) {
    destroy();
    return;
  }
  if (active && !fighter->is_paused && fighter->state != FighterState::DEFEAT) onBattle();
}

void HabilityBase::onDestroy() {
  if (active) onBattleEnd();
}

int createHability(PlayerBase& fighter, int id) {
  if (id < 0 || id >= kHabilityCount) return platform::noone;
  auto* ability = fighter.world().create<HabilityBase>(fighter.x, fighter.y);
  ability->hability_id = id;
  const HabilityInfo info = getHabilityInfo(id);
  ability->hability_name = info.name;
  ability->hability_description = info.description;
  ability->initHability(fighter);
  return ability->id();
}

void eliminateHability(PlayerBase& fighter) {
  if (auto* ability = fighter.world().get<HabilityBase>(fighter.hability)) ability->destroy();
  fighter.hability = platform::noone;
}

void AddonBase::initAddon(PlayerBase& fighter) { delegate = fighter.id(); }

int createAddon(PlayerBase& fighter, int id) {
  if (id != 0) return platform::noone;
  return fighter.world().createDepth<ThunderAddon>(fighter.x, fighter.y, fighter.depth - 1)->id();
}

void eliminateAddons(PlayerBase& fighter) {
  for (int addon : fighter.addons)
    if (auto* inst = fighter.world().get<AddonBase>(addon)) inst->eliminate();
  fighter.addons.clear();
}

}  // namespace combat
