// Team-composition abilities (ids 7, 9, 10, 20): read the global team once, when the ability
// starts, and hold permanent buffs until it ends. Members not yet sent in and members already
// knocked out count alike.
#include <algorithm>

#include "combat/hability_catalogue.h"
#include "combat/player_base.h"
#include "shell/globals.h"

namespace combat {

bool TeamBondHability::rivalTeamHasAnyCharacter(const std::vector<int>& ids) const {
  const PlayerBase* fighter = userFighter();
  if (!fighter || fighter->index_team < 0 || fighter->index_team > 1) return false;
  for (int member : shell::global().team[1 - fighter->index_team]) {
    if (member == -1) continue;
    if (std::find(ids.begin(), ids.end(), member) != ids.end()) return true;
  }
  return false;
}

void TeamBondHability::onStartBattle() {
  applied_buffs.clear();
  PlayerBase* fighter = userFighter();
  if (!fighter) return;
  if (!(rival_team ? rivalTeamHasAnyCharacter(character_ids) : teamHasAnyCharacter(character_ids))) return;
  for (const HabilityBuff& bonus : bonuses)
    if (BuffHandle handle = grantHabilityBuff(*fighter, bonus, -1)) applied_buffs.push_back(handle);
}

void TeamBondHability::onBattleEnd() {
  active = false;
  for (const BuffHandle& handle : applied_buffs) takeBackHabilityBuff(*this, handle);
  applied_buffs.clear();
}

namespace {
// The Tarquo forms.
const std::vector<int> kTarquoForms{0, 9, 10, 17, 18, 19, 20, 42, 69, 120};
}  // namespace

LazoKrovalHability::LazoKrovalHability() {
  character_ids = kTarquoForms;
  character_ids.insert(character_ids.end(), {109, 110});  // the Zimbrel forms
  bonuses = {{BuffStat::ATK, 2}};
}

VinculoConPelloqHability::VinculoConPelloqHability() {
  character_ids = {108, 122};
  bonuses = {{BuffStat::ATK, 1}};
}

OdioAUlvarekHability::OdioAUlvarekHability() {
  character_ids = kTarquoForms;
  rival_team = true;
  bonuses = {{BuffStat::ATK, 2}, {BuffStat::DEF, 2}};
}

CazadorDeAndroidesHability::CazadorDeAndroidesHability() {
  for (int id = 51; id <= 61; ++id) character_ids.push_back(id);  // the androids, then the Nexol records
  rival_team = true;
  bonuses = {{BuffStat::ATK, 2}, {BuffStat::DEF, 2}};
}

}  // namespace combat
