// Regeneration abilities (ids 0, 1, 12, 15, 19): a resource grows by a point every so many frames
// while it is not full. The resource is written on the user directly, not through the damage routine.
#include <algorithm>

#include "combat/fighter_state.h"
#include "combat/hability_catalogue.h"
#include "combat/player_base.h"

namespace combat {

void RegenerationHability::onBattle() {
  PlayerBase* fighter = userFighter();
  if (!fighter) return;
  if (isFull(*fighter)) {
    regen_counter = 0;
    return;
  }
  if (++regen_counter < regen_interval) return;
  regen_counter = 0;
  regenerate(*fighter);
}

void RegenerationHability::onBattleEnd() {
  active = false;
  regen_counter = 0;
}

// Ki, up to 100.
bool RegenerationHability::isFull(const PlayerBase& fighter) const { return fighter.ki >= 100; }
void RegenerationHability::regenerate(PlayerBase& fighter) { fighter.ki = std::min(100.0, fighter.ki + regen_amount); }

// A knocked-out fighter (hp 0 still runs the ability while it is carried out) is never healed.
bool VesharRegenerationHability::isFull(const PlayerBase& fighter) const {
  return fighter.hp <= 0 || fighter.hp >= regen_threshold || fighter.hp >= fighter.max_hp;
}
void VesharRegenerationHability::regenerate(PlayerBase& fighter) {
  fighter.hp = std::min(fighter.max_hp, fighter.hp + regen_amount);
}

bool WobbinRegenerationHability::isFull(const PlayerBase& fighter) const {
  return fighter.hp <= 0 || fighter.hp >= fighter.max_hp;
}
void WobbinRegenerationHability::regenerate(PlayerBase& fighter) {
  fighter.hp = std::min(fighter.max_hp, fighter.hp + regen_amount);
}

// Only a held block counts; anything else starts the count again.
bool PacienciaInfinitaHability::isFull(const PlayerBase& fighter) const {
  return fighter.state != FighterState::BLOCK || fighter.ki >= max_ki;
}

}  // namespace combat
