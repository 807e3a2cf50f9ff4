#pragma once
// A fighter's status conditions: a stun or a confusion holds the fighter in IN_CONDITION for a
// number of frames and shows its icon over the fighter's head.
#include "platform/instance.h"

namespace combat {

class PlayerBase;

class ConditionPlayerManager : public platform::Instance {
  GAME_OBJECT(ConditionPlayerManager, platform::Instance)
 public:
  int delegate = platform::noone;
  int state = 0;  // the running ConditionType
  int sub_image = 0;
  int condition_sprite = -1;

  // A knocked-out or winning fighter is left alone: a condition must not pull it out of its
  // final state.
  void startCondition(int kind, int frames = 60);
  void resetState();

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
};

// Made once by the fighter's create event, one depth in front of it.
ConditionPlayerManager* createConditionPlayerManager(PlayerBase& fighter);

}  // namespace combat
