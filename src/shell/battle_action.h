#pragma once
// A scripted action of a `--battle` set-up, kept in the globals for the battle it belongs to.
#include <string>

namespace shell {

// A scripted action of a test run on one side's fighter, at a step of the battle room (1 is its
// first; the fighters take flight at 120), so that a headless run drives a fight as a player would.
struct BattleAction {
  int frame = 0;
  int side = 0;
  std::string op;  // fly, fly_to, boost, charge, chase, teleport, mask, move
  double hspeed = 0, vspeed = 0;       // fly
  double speed = 10, distance = 120;   // fly_to: at that speed until that close; mask: knock speed
  int frames = 30;                     // charge: how long the charge input is held
  std::string kind = "heavy";          // mask: light or heavy, placed on the opponent
  double damage = 0, direction = 0;    // mask; damage is never negative
  int power = 2;                       // mask: a heavy mask's power
  int number = -1;                     // move: the timeline number, played with its slot's starter
};

}  // namespace shell
