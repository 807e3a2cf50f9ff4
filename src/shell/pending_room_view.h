#pragma once
// Stands in a room whose screen is not built yet: shows the room's name and goes back to the
// main menu on Escape.
#include "platform/instance.h"

namespace shell {

class PendingRoomView : public platform::Instance {
  GAME_OBJECT(PendingRoomView, platform::Instance)

 public:
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;
};

}  // namespace shell
