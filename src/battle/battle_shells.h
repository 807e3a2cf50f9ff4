#pragma once
// What the battle controller creates and calls of the stage backdrop, ahead of the piece that
// fills it in.
#include "platform/instance.h"
#include "shell/battle_helpers.h"

namespace battle {

class obj_background : public platform::Instance, public shell::BackdropCircle {
  GAME_OBJECT(obj_background, platform::Instance)
 public:
  void onDraw() override;
};

}  // namespace battle
