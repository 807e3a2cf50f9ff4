#pragma once
// The fighter the player drives: the fighter's own step first, then the keyboard and gamepad 0
// read into the moves of each state. The punch and ki keys and the combo teleport are the combo
// manager's (combo_keys.cpp); everything else is read here.
#include "combat/player_base.h"

namespace combat {

class obj_control_player : public PlayerBase {
  GAME_OBJECT(obj_control_player, PlayerBase)
 public:
  static constexpr double kDeadZone = 0.2;
  static constexpr int kAnswerWindow = 5;

  bool derecha = false, arriba = false, izquierda = false, abajo = false;
  // Set while a --battle action flies this fighter: the arrows then do not set its speed.
  bool scripted_flight = false;

  void estadoBlock() override;
  void canRespondPingPong() override;
  // A joystick angle as simulated arrow keys (the touch joystick).
  void moveToDirection(double angle);
  void stopMovement();

  void onStep() override;
  void onAlarm(int index) override;

 private:
  void readDirections();
  void readFree();
  bool readByState();
  void readChord();
  void answerPingPong();
};

}  // namespace combat
