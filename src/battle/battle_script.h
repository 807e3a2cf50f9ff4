#pragma once
// The scripted actions of a test battle (`actions` of a --battle set-up), played on the arena's
// fighters at their frames: flights, boosts, charges, dashes, teleports, hit masks and numbered
// moves, so that a headless run can drive a fight exactly.
#include <array>
#include <vector>

#include "battle/battle_setup.h"

namespace platform {
class World;
}

namespace battle {

class BattleScript {
 public:
  explicit BattleScript(std::vector<shell::BattleAction> actions) : actions_(std::move(actions)) {}
  // Runs the actions of `frame` and steers the fighters flying at their opponents.
  void step(platform::World& world, const int (&fighters)[2], int frame);

 private:
  struct Steering {
    bool active = false;
    double speed = 0, distance = 0;
  };
  void run(platform::World& world, const shell::BattleAction& action, int fighter, int frame);

  std::vector<shell::BattleAction> actions_;
  size_t next_ = 0;
  std::array<Steering, 2> steering_{};
  std::array<int, 2> charge_until_{-1, -1};
};

}  // namespace battle
