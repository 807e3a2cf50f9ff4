/*
 * Takes a survival run from wave to wave through the global `survival_data`.
 * survivalStartWaveBattle fills both teams and the rules and enters the battle room; while the
 * battle is set up, survivalRestoreSlots puts the carried hit points into side 0's slots and
 * survivalBossBuffs answers which slot is powered up. survivalBattleEnded stores the result, saves
 * the hit points and advances the wave on a win, then returns to the survival room. A member has
 * the same index in `players`, `team_hp_remaining` and `team_hp_max`, so the three lists have to
 * change together.
 */
#include "modes/survival_run.h"

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace modes {
namespace {

constexpr int kSurvivalStage = 9;  // USTAROS_PALACE
constexpr int kWaveClock = 300;

bool validSlot(int slot) { return slot >= 0 && slot < battle::kTeamSlots; }

int floorHp(double hp) { return static_cast<int>(std::floor(hp)); }

// The full hit points of a fighter id, for a member the carried lists know nothing of.
int recordHp(int fighter) {
  // An id outside the table counts as 1 hit point. The result is never below 1, so dropKnockedOut
  // cannot take a member without an entry for a knocked-out one.
  const auto& table = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(table.size())) return 1;
  return std::max(1, table[fighter].stats.hp);
}

// Drops the members carried out of the last wave, keeping the three lists aligned.
void dropKnockedOut(shell::SurvivalData& run) {
  // Reads the optional without a check: the caller has to make sure `team_hp_remaining` is set.
  // New lists are filled and moved in at the end, so indexes stay valid during the loop. Players
  // {4, 7, 9} with {120, 0, 35} left become {4, 9} with {120, 35}.
  std::vector<int>& remaining = *run.team_hp_remaining;
  std::vector<int> players, hp, max_hp;
  for (size_t i = 0; i < run.players.size(); ++i) {
    // A member the lists have no entry for has not fought yet: it comes in at full hit points.
    const int carried = i < remaining.size() ? remaining[i] : recordHp(run.players[i]);
    if (carried <= 0) continue;
    players.push_back(run.players[i]);
    hp.push_back(carried);
    if (run.team_hp_max) {
      const std::vector<int>& maxima = *run.team_hp_max;
      max_hp.push_back(i < maxima.size() ? maxima[i] : recordHp(run.players[i]));
    }
  }
  run.players = std::move(players);
  remaining = std::move(hp);
  if (run.team_hp_max) *run.team_hp_max = std::move(max_hp);
}

}  // namespace

shell::BattleData survivalBattleRules(int max_player_to_select) {
  return shell::BattleData{.dificult = shell::Difficulty::NORMAL,
                            .max_player_to_select = max_player_to_select,
                            .play_mode = 0,
                            .initial_position = 0,
                            .intro_enabled = false,
                            .env_item = -1,
                            .selection_mode = 0,
                            .max_points = 0,
                            .max_time = kWaveClock,
                            .victory_conditions = 0};
}

bool survivalStartWaveBattle() {
  shell::Globals& g = shell::global();
  if (!g.survival_data) return false;
  shell::SurvivalData& run = *g.survival_data;
  // This also stops a finished run: after the last of four waves is won `current_wave` is 4, and
  // there is no wave 4.
  if (run.current_wave < 0 || run.current_wave >= static_cast<int>(run.waves.size())) {
    platform::debugLog("Survival: no wave " + std::to_string(run.current_wave) + " to fight");
    return false;
  }
  // Before the first win there are no carried lists and the whole team goes in. Dropping comes
  // ahead of the check for an empty team, since it can empty it.
  if (run.team_hp_remaining) dropKnockedOut(run);
  if (run.players.empty()) {
    platform::debugLog("Survival: no fighter left for the wave");
    return false;
  }
  const shell::SurvivalWave& wave = run.waves[run.current_wave];
  // A side holds five fighters at most: the team and the wave are cut there.
  g.team[0].assign(run.players.begin(), run.players.begin() + std::min<size_t>(run.players.size(), battle::kTeamSlots));
  g.team[1] = wave.enemies;
  g.team[1].push_back(wave.boss_id);
  // The boss was added last, so its slot is the number of enemies before it: after four enemies it
  // is slot 4. survivalBossBuffs compares against this value.
  run.boss_slot = static_cast<int>(wave.enemies.size());
  g.battle_type = shell::BattleType::SURVIVAL;
  g.battle_data = survivalBattleRules(1);
  g.background_selected = kSurvivalStage;
  platform::engine().gotoRoom(shell::rooms::kBattle);
  return true;
}

std::optional<int> survivalRestoreSlots(battle::PlayersInBattle& players_in_battle, int active_slot) {
  const shell::Globals& g = shell::global();
  // With nothing carried, as in a run's first wave, the slots keep the hit points they came with.
  if (!g.survival_data || !g.survival_data->team_hp_remaining) return std::nullopt;
  const std::vector<int>& carried = *g.survival_data->team_hp_remaining;
  auto& side = players_in_battle[0];
  // The list and the side can differ in length; only indexes that both have are touched.
  const size_t n = std::min(carried.size(), side.size());
  for (size_t i = 0; i < n; ++i) {
    if (carried[i] <= 0) {
      side[i].out_of_battle = true;
      side[i].hp_actual = 0;
    } else {
      side[i].hp_actual = carried[i];
    }
  }
  // No value is returned for an active slot that is out of range, has no carried entry or is
  // knocked out. survivalRestoreTeamHp then leaves the fighter in the ring as it is.
  if (!validSlot(active_slot) || static_cast<size_t>(active_slot) >= n || carried[active_slot] <= 0)
    return std::nullopt;
  return carried[active_slot];
}

void survivalSaveSlots(const battle::PlayersInBattle& players_in_battle, int active_slot,
                       const std::optional<RingHp>& player1) {
  shell::Globals& g = shell::global();
  if (!g.survival_data) return;
  shell::SurvivalData& run = *g.survival_data;
  const size_t n = run.players.size();
  // The first save of a run creates the lists. Later ones overwrite each entry below, so the zeros
  // are only a start value.
  if (!run.team_hp_remaining) run.team_hp_remaining.emplace(n, 0);
  if (!run.team_hp_max) run.team_hp_max.emplace(n, 0);
  // Kept aligned with the team whatever they held before.
  run.team_hp_remaining->resize(n, 0);
  run.team_hp_max->resize(n, 0);
  const auto& side = players_in_battle[0];
  for (size_t i = 0; i < n; ++i) {
    if (i >= side.size()) {
      (*run.team_hp_remaining)[i] = 0;  // a member past the side's slots never fought
      continue;
    }
    const battle::PlayerInBattleData& slot = side[i];
    // The fighter in the ring holds the current values, so they are taken over those in its slot.
    // Without one the slot is used like the others.
    const bool active = static_cast<int>(i) == active_slot && player1;
    // Being out of the battle comes first, even for the active slot. A winner in the ring keeps at
    // least 1: 0.4 hit points floor to 0, which would drop it before the next wave. A member on
    // the bench has no such minimum.
    if (slot.out_of_battle) {
      (*run.team_hp_remaining)[i] = 0;
    } else if (active) {
      (*run.team_hp_remaining)[i] = std::max(1, floorHp(player1->hp));
    } else {
      (*run.team_hp_remaining)[i] = std::max(0, floorHp(slot.hp_actual));
    }
    (*run.team_hp_max)[i] = active ? floorHp(player1->max_hp) : slot.max_hp;
  }
}

void survivalBattleEnded(bool player_won, battle::PlayersInBattle& players_in_battle,
                         const battle::ActiveSlots& actual_index, const std::optional<RingHp>& player1) {
  shell::Globals& g = shell::global();
  if (g.survival_data) {
    shell::SurvivalData& run = *g.survival_data;
    run.result = player_won ? shell::SurvivalResult::WON : shell::SurvivalResult::LOST;
    // A loss changes neither the wave number nor the carried lists; only the result is recorded.
    if (player_won) {
      const int active = actual_index[0];
      // The slot gets the exact value from the ring, while the carried list below stores it
      // floored.
      if (player1 && validSlot(active)) players_in_battle[0][active].hp_actual = player1->hp;
      survivalSaveSlots(players_in_battle, active, player1);
      ++run.current_wave;
    }
  }
  // SurvivalView::onCreate reads and clears this flag, and opens the wave screen over the list
  // when it is set. It is set even without a run.
  g.survival_pending_wave_view = true;
  platform::engine().gotoRoom(shell::rooms::kSurvival);
}

std::optional<shell::BossBuffs> survivalBossBuffs(int slot) {
  const shell::Globals& g = shell::global();
  if (g.battle_type != shell::BattleType::SURVIVAL || !g.survival_data) return std::nullopt;
  const shell::SurvivalData& run = *g.survival_data;
  // `current_wave` still names the wave being fought here, as it moves on only once the battle has
  // ended. The range check covers a run that is already past its last wave.
  if (slot != run.boss_slot || run.current_wave < 0 || run.current_wave >= static_cast<int>(run.waves.size()))
    return std::nullopt;
  return run.waves[run.current_wave].boss_buffs;
}

}  // namespace modes
