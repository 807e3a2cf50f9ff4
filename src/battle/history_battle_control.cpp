/*
 * Replaces a newly created enemy's stats with the chapter's override for its slot, and resets the
 * hazard's alarm when the fight begins. onEnemyCreated leads to the lookup, which yields nothing
 * outside story mode, and then to the merge; the result goes to the fighter, its stats manager and
 * its hit points.
 */
#include "battle/history_battle_control.h"

#include "battle/env_item.h"
#include "combat/player_base.h"
#include "combat/stats_manager.h"
#include "platform/engine.h"
#include "shell/battle_data.h"
#include "shell/globals.h"

namespace battle {

roster::CharacterStats overriddenStats(const roster::CharacterStats& stats, const shell::StatOverride& o) {
  roster::CharacterStats out = stats;
  auto over = [](int& field, const std::optional<int>& value) {
    // Tests whether a value is present, not whether it is nonzero: an override of 0 is written, an
    // absent one keeps the record's number.
    if (value) field = *value;
  };
  over(out.hp, o.hp);
  over(out.attack, o.attack);
  over(out.defense, o.defense);
  over(out.ki_attack, o.ki_attack);
  over(out.speed, o.speed);
  over(out.ki_defense, o.ki_defense);
  over(out.ki_charge_speed, o.ki_charge_speed);
  over(out.valoration_point, o.valoration_point);
  // The optional fields are added when the record lacks them.
  if (o.attack_speed) out.attack_speed = o.attack_speed;
  if (o.size) out.size = o.size;
  if (o.scale) out.scale = o.scale;
  return out;
}

std::optional<shell::StatOverride> HistoryBattleControl::_getHistoryEnemyStats(int slot) const {
  const shell::Globals& g = shell::global();
  // Both checks come before the dereference below, as enemy_stats may be empty even in a story
  // battle.
  if (g.battle_type != shell::BattleType::STORY || !g.battle_data.enemy_stats) return std::nullopt;
  return shell::statOverrideAt(*g.battle_data.enemy_stats, slot);
}

void HistoryBattleControl::_applyHistoryEnemyStats(combat::PlayerBase& enemy, int slot) {
  const std::optional<shell::StatOverride> override_ = _getHistoryEnemyStats(slot);
  if (!override_) return;
  // A copy: the fighter table's record stays as it is.
  enemy.stats = overriddenStats(enemy.stats, *override_);
  // The manager holds stats of its own, so it has to be given the merged ones too.
  if (auto* manager = world().get<combat::StatsManager>(enemy.stats_manager)) manager->stats = enemy.stats;
  // Must come after the merge: the enemy starts with full health at the new maximum.
  enemy.hp = enemy.max_hp = enemy.stats.hp;
  if (enemy.stats.attack_speed) enemy.attack_speed = *enemy.stats.attack_speed;
}

// The chapter's stats stand in for level scaling: enemy_levels is not read here.
void HistoryBattleControl::onEnemyCreated(combat::PlayerBase& enemy, int slot) { _applyHistoryEnemyStats(enemy, slot); }

void HistoryBattleControl::initBattleBase() {
  // Overwrites whatever countdown is left from init. With the target out of its intro, the bloom
  // comes after 10 frames and the first rays 10 later.
  if (auto* item = world().get<EnvItemBase>(boss())) item->alarm[QuarroxCoreBoss::kAlarmBloom] = kBossFirstAttack;
}

}  // namespace battle
