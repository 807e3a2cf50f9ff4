#pragma once
// One computer-against-computer fight run to its end, for the soak test and its long run in the
// benchmarks. The engine has the game's rooms and objects and the roster loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_control.h"
#include "battle/battle_data.h"
#include "combat/control_cpu.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace testing_battle {

struct SoakFight {
  uint64_t seed;
  int fighter0, fighter1;
  int difficulty;
};

struct SoakResult {
  bool knocked_out = false;
  bool damage_dealt = false;
  bool stalled = false;
  std::string stall_note;
  int frames = 0;
};

// Ten minutes of play: the 200-fight run's longest took some 29,000 frames. The battle itself
// has no time-out (its clock only counts down), so every fight must end by a knock-out.
inline constexpr int kSoakFrameLimit = 36000;
inline constexpr int kSoakStallFrames = 1200;  // one fighter state, other than flight, held this long

// `n` fights: seeds 1..n, pairs of roster fighters, the three difficulties in turn.
inline std::vector<SoakFight> soakFights(int n) {
  static constexpr int kIds[] = {0, 60, 61, 1, 2, 3, 62};
  std::vector<SoakFight> fights;
  for (int i = 0; i < n; ++i)
    fights.push_back({static_cast<uint64_t>(i + 1), kIds[i % 7], kIds[(i * 3 + 1) % 7], i % 3});
  return fights;
}

inline std::string describe(const SoakFight& f) {
  return "seed " + std::to_string(f.seed) + ", fighters " + std::to_string(f.fighter0) + " and " +
         std::to_string(f.fighter1) + ", difficulty " + std::to_string(f.difficulty);
}

// Plays the fight from the battle room's entry; `first` when the engine has not started yet.
inline SoakResult runSoakFight(platform::Engine& engine, shell::Globals& g, const SoakFight& fight, bool first,
                               int frame_limit = kSoakFrameLimit) {
  SoakResult r;
  g.battle_control_cpu = {true, true};
  g.battle_type = battle::BattleType::VS_CPU;
  g.battle_data.dificult = fight.difficulty;
  g.battle_data.intro_enabled = false;
  g.team = {std::vector<int>{fight.fighter0}, std::vector<int>{fight.fighter1}};
  engine.random().seed(fight.seed);
  if (first) {
    engine.start(shell::rooms::kBattle);
  } else {
    engine.gotoRoom(shell::rooms::kMainMenu);
    engine.step();
    engine.gotoRoom(shell::rooms::kBattle);
    engine.step();
  }
  int held_state[2] = {-1, -1}, held_for[2] = {0, 0}, decisions[2] = {-1, -1};
  for (r.frames = 0; r.frames < frame_limit; ++r.frames) {
    engine.step();
    battle::obj_battle_control* control = battle::battleControl();
    if (!control) break;
    if (control->battle_decided) {
      r.knocked_out = true;
      break;
    }
    combat::PlayerBase* fighters[2] = {engine.world().get<combat::PlayerBase>(control->player1),
                                       engine.world().get<combat::PlayerBase>(control->player2)};
    for (int side = 0; side < 2; ++side) {
      combat::PlayerBase* f = fighters[side];
      if (!f) continue;
      if (f->hp < f->max_hp) r.damage_dealt = true;
      // Flying counts as going on only while the computer keeps deciding.
      auto* cpu = dynamic_cast<combat::obj_control_cpu*>(f);
      const int decided = cpu ? cpu->ia_decisions : 0;
      const bool moving_on = f->state == combat::FighterState::INTRO ||
                             (f->state == combat::FighterState::VOLANDO && decided != decisions[side]);
      decisions[side] = decided;
      if (f->state == held_state[side] && !moving_on) {
        if (++held_for[side] >= kSoakStallFrames) {
          r.stalled = true;
          r.stall_note = "side " + std::to_string(side) + " held " + f->getState() + " for " +
                         std::to_string(held_for[side]) + " frames at frame " + std::to_string(r.frames);
          return r;
        }
      } else {
        held_state[side] = f->state;
        held_for[side] = 0;
      }
    }
  }
  return r;
}

}  // namespace testing_battle
