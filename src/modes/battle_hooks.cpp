/*
 * Registers, for each battle type, the callbacks that link a battle to the mode it belongs to: on
 * creating the fighters, on creating an enemy and at the end. Each callback is a lambda without
 * captures that takes what it needs from the battle control or the shell globals and hands it to
 * the mode's own function, so no state is kept here. The missions and the tower share one battle
 * type and are told apart only when the battle ends.
 */
#include "modes/battle_hooks.h"

#include "battle/battle_control.h"
#include "battle/mode_hooks.h"
#include "combat/player_base.h"
#include "modes/mision1000_result.h"
#include "modes/nexol_tournament.h"
#include "modes/selvu_tower.h"
#include "modes/survival_run.h"
#include "modes/tournament_result.h"
#include "platform/world.h"
#include "shell/battle_data.h"
#include "shell/challenge_data.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"

namespace modes {
namespace {

using battle::obj_battle_control;

// Looks the stored id up in the world on each call instead of keeping a pointer. The result can be
// null, which the Nexol end hook counts as 0 health.
combat::PlayerBase* player1(const obj_battle_control& control) {
  return control.world().get<combat::PlayerBase>(control.player1);
}

// Also false when no challenge holder exists, which sends the end of the battle down the tower
// branch.
bool missionsChallenge() {
  const shell::ChallengeHolder* control = shell::controlGame();
  return control && control->challenge_mode == shell::ChallengeMode::MISSION_1000;
}

}  // namespace

void setupBattleHooks() {
  namespace bt = shell::BattleType;
  // The missions and the tower share the challenge type; the tower's routine goes to the main
  // menu, with a log line, when no tower runs.
  battle::setModeHooks(bt::CHALLENGE, {.battle_ended = [](obj_battle_control&, bool won) {
                         // The mission needs only the win flag, while the tower reads the outcome
                         // from the global battle result, which must therefore be filled in before
                         // this hook runs.
                         if (missionsChallenge()) mission1000BattleEnd(won);
                         else selvuTowerBattleEnded(shell::global().battle_result->result_battle);
                       }});
  battle::setModeHooks(bt::SURVIVAL,
                       {.fighters_created =
                            [](obj_battle_control& control) {
                              survivalRestoreTeamHp(control._players_in_battle, control.actual_index, player1(control));
                            },
                        .enemy_created =
                            [](obj_battle_control& control, combat::PlayerBase& enemy, int slot) {
                              // An empty result for a slot leaves that enemy's stats as they were
                              // created.
                              if (auto buffs = survivalBossBuffs(slot)) control._applyStatMultipliers(enemy, *buffs);
                            },
                        .battle_ended =
                            [](obj_battle_control& control, bool won) {
                              survivalBattleEnded(won, control._players_in_battle, control.actual_index,
                                                  player1(control));
                            }});
  battle::setModeHooks(bt::MARTIAL_TOURNAMENT,
                       {.battle_ended = [](obj_battle_control&, bool won) { martialTournamentBattleEnded(won); }});
  battle::setModeHooks(bt::NEXOL_TOURNAMENT, {.fighters_created =
                                                  [](obj_battle_control& control) {
                                                    // The starting health is worked out from max_hp, so
                                                    // max_hp must be final by the time this hook runs.
                                                    combat::PlayerBase* p1 = player1(control);
                                                    p1->hp = nexolTournamentStartHp(p1->max_hp);
                                                  },
                                              .battle_ended =
                                                  [](obj_battle_control& control, bool) {
                                                    // The win flag is ignored here: the tournament gets
                                                    // the whole battle result, plus the health player
                                                    // one has left.
                                                    const combat::PlayerBase* p1 = player1(control);
                                                    nexolTournamentBattleEnd(*shell::global().battle_result,
                                                                             p1 ? p1->hp : 0);
                                                  }});
}

}  // namespace modes
