#pragma once
// What the soaks share: entering the battle room afresh for the next fight, and the watch on a
// fighter that holds one state far longer than any fight does.
#include <cstdint>
#include <string>

#include "combat/control_cpu.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace testing_battle {

// Enters the battle room seeded with `seed`; `first` when the engine has not started yet, else by
// way of the main menu, so the battle room is built anew. The seed goes in last, so what the room
// left behind and the menu draw does not shift the battle's own numbers.
inline void enterBattleRoom(platform::Engine& engine, bool first, uint64_t seed) {
  if (first) {
    engine.random().seed(seed);
    engine.start(shell::rooms::kBattle);
    return;
  }
  engine.gotoRoom(shell::rooms::kMainMenu);
  engine.step();
  engine.random().seed(seed);
  engine.gotoRoom(shell::rooms::kBattle);
  engine.step();
}

// One state held `limit` frames in a row by the fighter of a side: flying counts as going on only
// while the computer keeps deciding (and, when asked, waiting in INTRO counts as going on).
class HeldStateWatch {
 public:
  HeldStateWatch(int limit, bool intro_goes_on) : limit_(limit), intro_goes_on_(intro_goes_on) {}

  // What the fighter of `side` has held too long at `frame`, or nothing.
  std::string look(int side, const combat::PlayerBase& f, int frame) {
    const auto* cpu = dynamic_cast<const combat::obj_control_cpu*>(&f);
    const int decided = cpu ? cpu->ia_decisions : 0;
    const bool moving_on = (intro_goes_on_ && f.state == combat::FighterState::INTRO) ||
                           (f.state == combat::FighterState::VOLANDO && decided != decisions_[side]);
    decisions_[side] = decided;
    if (f.state != held_state_[side] || moving_on) {
      held_state_[side] = f.state;
      held_for_[side] = 0;
      return {};
    }
    if (++held_for_[side] < limit_) return {};
    return "side " + std::to_string(side) + " held " + f.getState() + (f.is_paused ? " (paused)" : "") + " for " +
           std::to_string(held_for_[side]) + " frames at frame " + std::to_string(frame);
  }

 private:
  int limit_;
  bool intro_goes_on_;
  int held_state_[2] = {-1, -1}, held_for_[2] = {0, 0}, decisions_[2] = {-1, -1};
};

}  // namespace testing_battle
