// One-time threshold abilities (ids 2, 11, 16): the first frame the user's health is above 0 and
// at most its share of max_hp grants the buffs, once per start; healing neither removes them nor
// re-arms the trigger.
#include "combat/hability_catalogue.h"
#include "combat/player_base.h"

namespace combat {

void ThresholdHability::onStartBattle() {
  has_triggered = false;
  applied_buffs.clear();
}

void ThresholdHability::onBattle() {
  PlayerBase* fighter = userFighter();
  if (!fighter || has_triggered || fighter->hp <= 0 || fighter->hp > fighter->max_hp * hp_threshold_pct) return;
  has_triggered = true;
  for (const HabilityBuff& bonus : bonuses) {
    BuffHandle handle = grantHabilityBuff(*fighter, bonus, buff_duration);
    // A timed buff runs out by itself; only permanent ones are kept to take back.
    if (handle && buff_duration < 0) applied_buffs.push_back(handle);
  }
}

void ThresholdHability::onBattleEnd() {
  active = false;
  for (const BuffHandle& handle : applied_buffs) takeBackHabilityBuff(*this, handle);
  applied_buffs.clear();
  has_triggered = false;
}

}  // namespace combat
