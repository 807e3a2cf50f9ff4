#pragma once
// The story battle's controller (room battle_scenary_history): the battle controller with the
// chapter's fixed enemy stats in place of level scaling, and the hazard's first attack re-timed
// to the start of the fight.
#include <optional>

#include "battle/battle_control.h"
#include "roster/character_record.h"
#include "shell/stat_override.h"

namespace battle {

// A copy of the stats with every field the override sets written over it.
roster::CharacterStats overriddenStats(const roster::CharacterStats& stats, const shell::StatOverride& override_);

class HistoryBattleControl : public obj_battle_control {
  GAME_OBJECT(HistoryBattleControl, obj_battle_control)
 public:
  // The hazard's first attack cycle starts this long after the fight begins.
  static constexpr int kBossFirstAttack = 10;

  // The environment item made at set-up, or noone.
  int boss() const { return env_item; }

  void onEnemyCreated(combat::PlayerBase& enemy, int slot) override;
  void initBattleBase() override;
  // The chapter's override for an opponent slot; none outside a story battle.
  std::optional<shell::StatOverride> _getHistoryEnemyStats(int slot) const;
  void _applyHistoryEnemyStats(combat::PlayerBase& enemy, int slot);
};

}  // namespace battle
