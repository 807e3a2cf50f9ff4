/*
 * Runs an ability's life cycle around the hooks its children replace: createHability builds and
 * binds the object, startBattle makes it active, onStep calls onBattle while it runs, and
 * onLeaveBattle ends it. The user is held by id and looked up anew each time, so an ability whose
 * fighter has gone destroys itself.
 */
#include "combat/hability_base.h"

#include <algorithm>

#include "combat/fighter_state.h"
#include "combat/hability_catalogue.h"
#include "combat/hability_info.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace combat {

void HabilityBase::initHability(PlayerBase& fighter) {
  user = fighter.id();
  onInit();
}

void HabilityBase::startBattle() {
  active = true;
  onStartBattle();
}

void HabilityBase::onEnterBattle(PlayerBase& fighter) {
  user = fighter.id();
  startBattle();
}

void HabilityBase::onLeaveBattle() {
  onBattleEnd();
  active = false;  // whatever a child's hook did, a left ability runs no more
}

// Leaving first clears `active`, so onDestroy does not run onBattleEnd a second time.
void HabilityBase::eliminate() {
  onLeaveBattle();
  destroy();
}

PlayerBase* HabilityBase::userFighter() const { return world().get<PlayerBase>(user); }

bool HabilityBase::teamHasAnyCharacter(const std::vector<int>& ids) const {
  const PlayerBase* fighter = userFighter();
  if (!fighter) return false;
  const int side = fighter->index_team;
  if (side < 0 || side > 1) return false;
  for (int member : shell::global().team[side]) {
    // The comparison is by character id, not by slot, so a second slot holding the user's own id
    // is skipped too.
    if (member == -1 || member == fighter->index) continue;
    if (std::find(ids.begin(), ids.end(), member) != ids.end()) return true;
  }
  return false;
}

void HabilityBase::onStep() {
  const PlayerBase* fighter = userFighter();
  if (!fighter) {
    destroy();
    return;
  }
  if (!active) return;
  // Frames spent paused or defeated do not reach onBattle, so counters kept there stand still
  // meanwhile.
  if (!fighter->is_paused && fighter->state != FighterState::DEFEAT) onBattle();
}

void HabilityBase::onDestroy() {
  if (active) onLeaveBattle();
}

int createHability(PlayerBase& fighter, int id) {
  HabilityBase* ability = createHabilityObject(fighter.world(), id, fighter.x, fighter.y, fighter.depth);
  if (!ability) return platform::noone;
  ability->hability_id = id;
  const HabilityInfo info = getHabilityInfo(id);
  ability->hability_name = info.name;
  ability->hability_description = info.description;
  // Binding comes last, so that onInit already finds the id and the texts filled in.
  ability->initHability(fighter);
  return ability->id();
}

void eliminateHability(PlayerBase& fighter) {
  if (auto* ability = fighter.world().get<HabilityBase>(fighter.hability)) ability->destroy();
  fighter.hability = platform::noone;
}

}  // namespace combat
