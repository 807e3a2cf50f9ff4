// Abilities that react to the fight (ids 4, 13, 14, 17, 18): landed hits counted into stacks, and
// state changes made through changeState. Their buffs are timed and run out by themselves.
#include <string>

#include "combat/fighter_state.h"
#include "combat/hability_catalogue.h"
#include "combat/player_base.h"
#include "platform/engine.h"

namespace combat {
namespace S = FighterState;

void HitStackHability::onStartBattle() {
  const PlayerBase* fighter = userFighter();
  last_seen_hits = fighter ? fighter->getTotalHits() : 0;
  accumulated_hits = 0;
}

void HitStackHability::onBattle() {
  PlayerBase* fighter = userFighter();
  if (!fighter) return;
  // The streak counter falls to 0 after a pause in the hits: a fall adds nothing and loses nothing.
  const int hits = fighter->getTotalHits();
  if (hits > last_seen_hits) accumulated_hits += hits - last_seen_hits;
  last_seen_hits = hits;
  if (accumulated_hits < hits_per_stack) return;
  accumulated_hits -= hits_per_stack;
  grantHabilityBuff(*fighter, bonus, buff_duration);
  onStack();
}

void HitStackHability::onBattleEnd() {
  active = false;
  last_seen_hits = 0;
  accumulated_hits = 0;
}

void ConfianzaKrovalHability::onStack() {
  platform::engine().log().write("[ConfianzaKrovalHability] Stack ganado — golpes acumulados: " +
                                 std::to_string(accumulated_hits) + "/" + std::to_string(hits_per_stack) +
                                 " para el proximo");
}

// Reaches the ability whether it runs or not, as every state change does.
void StateChangeHability::onChange(int old_state, int new_state) {
  const bool fires = on_leaving ? old_state == watched_state && new_state != watched_state
                                : new_state == watched_state && old_state != watched_state;
  if (!fires) return;
  if (PlayerBase* fighter = userFighter()) grantHabilityBuff(*fighter, bonus, buff_duration);
}

ColmilloDeLoboHability::ColmilloDeLoboHability() {
  watched_state = S::PINGPONG_RUSH;
  bonus = {BuffStat::ATK_SPD, 1};
  buff_duration = 90;
}

SacrificioDelPranvelHability::SacrificioDelPranvelHability() {
  watched_state = S::ULTIMATE;
  bonus = {BuffStat::ATK, 3};
  buff_duration = 150;
}

OrgulloHeridoHability::OrgulloHeridoHability() {
  watched_state = S::HIPERDAMAGED;
  on_leaving = false;
  bonus = {BuffStat::ATK, 2};
  buff_duration = 120;
}

}  // namespace combat
