#pragma once
// What the battle controller creates and calls of the martial tournament's commentator and the
// combat dialogue, ahead of the pieces that fill them in.
#include <string>

#include "platform/instance.h"

namespace battle {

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
