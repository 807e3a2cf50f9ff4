#pragma once
// What the cameras read of the battle controller (`obj_battle_control`): whether one stands in the
// room, and its `player1` and `player2`. The controller plugs its own answers into its engine
// when it is built; until then (and after `setControllerQueries({})`) there is no controller.
namespace battle {

struct ControllerQueries {
  bool (*exists)() = nullptr;
  int (*player)(int side) = nullptr;  // side 0 `player1`, side 1 `player2`: an instance id
};

void setControllerQueries(ControllerQueries queries);
// The current engine's queries once any were set (they stay for the engine's life), else nullptr.
const ControllerQueries* controllerQueries();

bool battleControllerExists();
bool battleControllerExists(const ControllerQueries* queries);
// The controller's `player1` (side 0) or `player2` (side 1); noone without a controller.
int battleControllerPlayer(int side);

}  // namespace battle
