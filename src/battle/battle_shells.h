#pragma once
// What the battle controller creates and calls of the stage backdrop, the martial tournament's
// commentator and the combat dialogue, ahead of the pieces that fill them in.
#include "platform/instance.h"
#include "shell/battle_helpers.h"

namespace battle {

class obj_background : public platform::Instance, public shell::BackdropCircle {
  GAME_OBJECT(obj_background, platform::Instance)
 public:
  void onDraw() override;
};

class obj_commentator_martial : public platform::Instance {
  GAME_OBJECT(obj_commentator_martial, platform::Instance)
 public:
  std::string message;  // the last line asked for; the commentator's piece shows it (or not)
  void showMessage(const std::string& text, int /*frames*/ = 180) { message = text; }
  void onDraw() override {}
};

class CombatDialogueController : public platform::Instance {
  GAME_OBJECT(CombatDialogueController, platform::Instance)
 public:
  void onDraw() override {}
};

}  // namespace battle
