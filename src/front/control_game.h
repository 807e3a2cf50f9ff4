#pragma once
// Start-up: the start-up controller, which builds the tables and the start-up globals and holds
// the running challenge (shell/challenge_holder.h). One instance lives for the whole run.
#include "shell/challenge_holder.h"

namespace front {

class obj_control_game : public shell::ChallengeHolder {
  GAME_OBJECT(obj_control_game, shell::ChallengeHolder)

 public:
  static constexpr int kDepth = -100;

  void onCreate() override;
  void onGameStart() override;
  void onStep() override;
  void onRoomStart() override;
  void onKeyPressed(int vk) override;
  void onDraw() override {}
};

// The controller's instance; nullptr before start-up.
obj_control_game* controlGame();

}  // namespace front
