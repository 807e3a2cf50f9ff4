#pragma once
// The battle room while the battle controller is still to come: a floor and the first fighter of
// each team, loaded from its record, facing each other. It stands in for the controller's set-up,
// its go signal, its knock-out hand-off and the camera's framing; the controller replaces it and
// keeps the room.
#include <optional>

#include "battle/battle_script.h"
#include "platform/instance.h"

namespace platform {
class Engine;
}

namespace battle {

class BattleArena : public platform::Instance {
  GAME_OBJECT(BattleArena, platform::Instance)
 public:
  static constexpr int kRoomWidth = 3840, kRoomHeight = 1720;
  static constexpr double kFloorTop = 1540;
  static constexpr int kGoFrame = 60;  // frames of intro before the fighters take flight

  int fighters[2] = {platform::noone, platform::noone};
  int frames = 0;
  std::optional<BattleScript> script;  // a test run's scripted actions

  void onCreate() override;
  void onStep() override;
  void onEndStep() override;
  void onDraw() override;

 private:
  int createFighter(int side, int fighter_id);
};

// Registers the fighter objects and the battle rooms.
void setupBattleRooms(platform::Engine& engine);

}  // namespace battle
