#pragma once
// Every record as the computer against a player who presses nothing: the computer must knock the
// player out. A computer that stops fighting (flies for good at a point it never reaches, stands
// in a pose nothing ends) leaves the battle undecided for ever.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_control.h"
#include "combat/player_base.h"
#include "platform/engine.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "soak_watch.h"

namespace testing_battle {

// The player's fighter: a plain one, 500 hp and no passive ability that could heal it.
inline constexpr int kWaitingPlayer = 90;
inline constexpr int kRecordCount = 130;
inline constexpr int kRecordFrameLimit = 60000;
inline constexpr int kRecordStallFrames = 1200;  // the computer holding one state, other than deciding flight

struct RecordBattle {
  int record, player, stage, difficulty;
  uint64_t seed;
};

struct RecordOutcome {
  bool decided = false;
  int frames = 0;
  std::string note;  // a stall, when there was one
};

// Record r on stage r mod 25 at difficulty r mod 3, seed 1000 + r.
inline RecordBattle recordBattle(int record) {
  return {record, kWaitingPlayer, record % 25, record % 3, static_cast<uint64_t>(1000 + record)};
}

inline std::string describe(const RecordBattle& b) {
  return "record " + std::to_string(b.record) + " against " + std::to_string(b.player) + ", stage " +
         std::to_string(b.stage) + ", difficulty " + std::to_string(b.difficulty) + ", seed " + std::to_string(b.seed);
}

inline RecordOutcome runRecordBattle(platform::Engine& engine, shell::Globals& g, const RecordBattle& b, bool first) {
  RecordOutcome r;
  g.battle_control_cpu = {false, true};
  g.battle_type = shell::BattleType::VS_CPU;
  g.background_selected = b.stage;
  g.battle_data.dificult = b.difficulty;
  g.battle_data.intro_enabled = false;
  g.battle_data.max_time = 9999;
  g.team = {std::vector<int>{b.player}, std::vector<int>{b.record}};
  enterBattleRoom(engine, first, b.seed);
  HeldStateWatch watch(kRecordStallFrames, /*intro_goes_on=*/true);
  for (r.frames = 1; r.frames <= kRecordFrameLimit; ++r.frames) {
    engine.step();
    const battle::obj_battle_control* control = battle::battleControl();
    if (!control) break;
    if (control->battle_decided) {
      r.decided = true;
      return r;
    }
    // Only the computer is watched: the player, pressing nothing, flies the whole battle.
    if (const auto* cpu = engine.world().get<combat::PlayerBase>(control->player2)) {
      r.note = watch.look(1, *cpu, r.frames);
      if (!r.note.empty()) return r;
    }
  }
  return r;
}

}  // namespace testing_battle
