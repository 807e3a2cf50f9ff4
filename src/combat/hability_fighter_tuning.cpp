// Abilities that tune the fighter itself (ids 3, 5, 6, 8): the two ramps that follow the missing
// health, and the hit-stun factors. What they set is put back when they end, if the user lives.
#include "combat/hability_catalogue.h"
#include "combat/player_base.h"
#include "combat/stats_manager.h"
#include "platform/world.h"

namespace combat {
namespace {

// 2 % of the way a frame toward top x the missing share of max_hp.
double ramped(double current, double top, double ramp_speed, const PlayerBase& fighter) {
  const double missing = 1 - fighter.hpFraction();
  return current + (top * missing - current) * ramp_speed;
}

}  // namespace

void GuardianDivinoSpeedHability::onStartBattle() {
  current_bonus = 0;
  if (PlayerBase* fighter = userFighter()) fighter->state_movement_data.speed_bonus = 0;
}

void GuardianDivinoSpeedHability::onBattle() {
  PlayerBase* fighter = userFighter();
  if (!fighter) return;
  current_bonus = ramped(current_bonus, max_speed_bonus, ramp_speed, *fighter);
  fighter->state_movement_data.speed_bonus = current_bonus;
}

void GuardianDivinoSpeedHability::onBattleEnd() {
  active = false;
  if (PlayerBase* fighter = userFighter()) fighter->state_movement_data.speed_bonus = 0;
  current_bonus = 0;
}

void KrovalFuryHability::onStartBattle() {
  current_bonus = 0;
  if (PlayerBase* fighter = userFighter()) applied_buff = grantHabilityBuff(*fighter, {BuffStat::ATK, 0}, -1);
}

void KrovalFuryHability::onBattle() {
  PlayerBase* fighter = userFighter();
  if (!fighter || !applied_buff) return;
  current_bonus = ramped(current_bonus, max_attack_bonus, ramp_speed, *fighter);
  if (auto* manager = world().get<StatsManager>(fighter->stats_manager))
    manager->setBuffValue(applied_buff, current_bonus);
}

void KrovalFuryHability::onBattleEnd() {
  active = false;
  takeBackHabilityBuff(*this, applied_buff);
  applied_buff = nullptr;
  current_bonus = 0;
}

void PainResistanceHability::onStartBattle() {
  if (PlayerBase* fighter = userFighter())
    fighter->state_hit_stun_data.grave_time_multiplier = 1 - grave_stun_reduction_pct;
}

void PainResistanceHability::onBattleEnd() {
  active = false;
  if (PlayerBase* fighter = userFighter()) fighter->state_hit_stun_data.grave_time_multiplier = 1;
}

void ReflejosNinoHability::onStartBattle() {
  if (PlayerBase* fighter = userFighter()) fighter->state_hit_stun_data.leve_time_multiplier = leve_stun_multiplier;
}

void ReflejosNinoHability::onBattleEnd() {
  active = false;
  if (PlayerBase* fighter = userFighter()) fighter->state_hit_stun_data.leve_time_multiplier = 1;
}

}  // namespace combat
